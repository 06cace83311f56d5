#pragma once
// The scene-graph node: transform, tint, children in z order, actions and timers.
//
// Transform: translate(position) * rotate(rotation, clockwise) * scale(scaleX, scaleY)
//            * translate(-anchorPoint * contentSize). The local matrix is cached and rebuilt only when a
// property changes; the world matrix is invalidated down the subtree.
// Children are kept sorted by z order, ties in the order they were added. Removing or reordering
// children while the node's children are being walked (touch, timer or action callbacks) is safe.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace gk {

class Action;
class DrawList;

/// Timer callback; `dt` is the time since the timer last fired, in seconds.
using TimerCallback = std::function<void(float dt)>;

class Node : public Ref {
public:
    static Node* create();
    /// Second construction step of every node type; false when the node cannot be built.
    virtual bool init();

    // --- transform -------------------------------------------------------------------------------
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    [[nodiscard]] Vec2 getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    /// Anchor as a fraction of the content size (0..1 each way); default (0, 0) for a plain node.
    virtual void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 getAnchorPoint() const { return m_anchor; }
    /// The anchor in points: anchorPoint * contentSize.
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const { return m_contentSize; }
    void setScale(float scale);
    void setScaleX(float sx);
    void setScaleY(float sy);
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }
    /// The uniform scale; asserts in debug builds when x and y differ.
    [[nodiscard]] float getScale() const;
    /// Degrees, clockwise positive.
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return m_rotation; }

    // --- appearance ------------------------------------------------------------------------------
    virtual void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    /// 0..255; reads back exactly as set.
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    [[nodiscard]] uint8_t getOpacity() const { return m_opacity; }
    /// Tint; reads back exactly as set.
    virtual void setColor(Color3B color) { m_color = color; }
    [[nodiscard]] Color3B getColor() const { return m_color; }

    // --- hierarchy -------------------------------------------------------------------------------
    /// Adds and retains `child`; z order `z`, ties drawn in arrival order. Starts it running when this
    /// node is running.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// The one overload subclasses override to vet children (the others forward to it).
    virtual void addChild(Node* child, int z, int tag);
    /// Detaches and releases `child`; with `cleanup` its actions and timers (and its subtree's) stop.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Moves `child` to z order `z`, after every sibling that already has that z.
    void reorderChild(Node* child, int z);
    [[nodiscard]] Node* getChildByTag(int tag) const;
    /// The children, sorted by z order then arrival. It changes as children come and go: loop over a
    /// copy to remove children while looping.
    [[nodiscard]] const std::vector<RefPtr<Node>>& getChildren() const;
    [[nodiscard]] size_t getChildrenCount() const { return m_children.size(); }
    [[nodiscard]] Node* getParent() const { return m_parent; }
    void setZOrder(int z);
    [[nodiscard]] int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }

    // --- geometry --------------------------------------------------------------------------------
    /// This node's content rectangle transformed into its parent's space (axis-aligned).
    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    /// Node space to canvas (through every ancestor).
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    /// A canvas point into this node's space (origin at the bottom-left of its content). A node with a
    /// zero scale has no space: the result is NaN and lies inside no rectangle.
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// Like convertToNodeSpace, measured from the anchor point.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    /// True for layers, scenes and menus: the position is the content's origin, not the anchor's place.
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorForPosition; }

    // --- life in the running scene ---------------------------------------------------------------
    /// Called when the node becomes part of the running scene; overrides must call the base.
    virtual void onEnter();
    /// Called when a scene transition that brought this node in has finished.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves the running scene; overrides must call the base.
    virtual void onExit();
    /// Stops every action and timer of this node and its subtree.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return m_running; }

    // --- actions ---------------------------------------------------------------------------------
    /// Starts `action` on this node (retained by the action manager while it runs). Returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------------------
    /// A repeating timer every `interval` seconds (0: every frame), identified by `key`; scheduling the
    /// same key again only changes its interval.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    /// A timer that fires once after `delay` seconds.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    [[nodiscard]] bool isScheduled(const std::string& key) const;

    /// Member-function forms: `scheduleOnce(&MyLayer::enableTouch, 2.0f)`. The member may take the
    /// elapsed time (`void f(float)`) or nothing (`void f()`); the member pointer is the key.
    template <class T, class F>
    void schedule(F T::*member, float interval = 0.f)
    {
        schedule(bindTimer(static_cast<T*>(this), member), interval, memberKey(member));
    }
    template <class T, class F>
    void scheduleOnce(F T::*member, float delay)
    {
        scheduleOnce(bindTimer(static_cast<T*>(this), member), delay, memberKey(member));
    }
    template <class T, class F>
    void unschedule(F T::*member)
    {
        unschedule(memberKey(member));
    }

    // --- drawing ---------------------------------------------------------------------------------
    /// Adds this node and its subtree to `list`: children with z < 0, this node, then the rest.
    /// `parentToTarget` maps the parent's space onto the canvas of the target the list is drawn into.
    virtual void visit(DrawList& list, const AffineTransform& parentToTarget);
    /// Adds this node's own quads to `list`; `nodeToTarget` maps node space onto the target.
    virtual void draw(DrawList& list, const AffineTransform& nodeToTarget);

    /// The engine class name shown in dumps ("Node", "Sprite", "Layer", ...).
    [[nodiscard]] virtual const char* getTypeName() const { return "Node"; }
    /// Name of the texture a node draws, for dumps and tests ("" when none).
    [[nodiscard]] virtual std::string getTextureName() const { return {}; }

protected:
    Node();
    ~Node() override;

    /// Layers and scenes: position stays at the origin, but they still scale and rotate about their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    void markTransformDirty();
    /// Room for `count` children, so that adding up to that many allocates nothing.
    void reserveChildren(size_t count) { m_children.reserve(count); }

    template <class Fn>
    static std::string memberKey(Fn fn)
    {
        std::string key(sizeof(fn) + 1, '\0');
        key[0] = '@';
        __builtin_memcpy(key.data() + 1, &fn, sizeof(fn));
        return key;
    }

private:
    template <class T>
    static TimerCallback bindTimer(T* self, void (T::*member)(float))
    {
        return [self, member](float dt) { (self->*member)(dt); };
    }
    template <class T>
    static TimerCallback bindTimer(T* self, void (T::*member)())
    {
        return [self, member](float) { (self->*member)(); };
    }

    void insertChild(RefPtr<Node>&& child, int z);
    void detachChild(Node* child, bool cleanup);
    void setParent(Node* parent) { m_parent = parent; }
    void invalidateWorldTransform() const;
    const AffineTransform& worldTransformRef() const;
    const AffineTransform& worldInverseRef() const;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::white();
    int m_zOrder = 0;
    int m_tag = -1;
    uint32_t m_arrival = 0;
    bool m_running = false;
    bool m_ignoreAnchorForPosition = false;

    mutable AffineTransform m_localTransform;
    mutable bool m_localDirty = true;
    // World caches: a dirty node has only dirty descendants, so invalidation stops at the first node
    // that is already dirty and repeated changes cost nothing until someone asks again.
    mutable AffineTransform m_worldTransform;
    mutable AffineTransform m_worldInverse;
    mutable bool m_worldDirty = true;
    mutable bool m_inverseDirty = true;

    Node* m_parent = nullptr;  // not owning: the parent owns this node
    std::vector<RefPtr<Node>> m_children;

    friend class Director;
    friend class ActionManager;
    friend class Scheduler;
};

}  // namespace gk
