/*
 * Implements the scene tree: ownership, placement, life cycle and drawing order of nodes. A parent
 * holds references to its children in a list sorted by z, while the child's link back is a plain
 * pointer that must be cleared when the two part. Placement setters only mark cached matrices as
 * stale, and the getters rebuild them on demand. Entering and leaving the running scene passes
 * down the tree and resumes or pauses each node's actions, while actions and timers themselves
 * live in the director's managers, filed under the node.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionManager.h"
#include "engine/base/Fail.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace gk {

namespace {
// Arrival stamps order siblings of equal z; one counter for the process keeps them unique.
uint32_t g_nextArrival = 0;

// Walks a snapshot of the children so that a callback that adds or removes siblings cannot make the
// walk skip or repeat one; children that left this parent meanwhile are skipped.
template <class Fn>
void forEachChildSafely(const Node* parent, const std::vector<RefPtr<Node>>& children, Fn fn)
{
    if (children.empty()) return;
    const std::vector<RefPtr<Node>> snapshot = children;
    for (const RefPtr<Node>& child : snapshot) {
        if (child->getParent() == parent) fn(child.get());
    }
}
}  // namespace

Node* Node::create()
{
    auto node = RefPtr<Node>::adopt(new Node());
    if (!node->init()) return nullptr;
    return autoreleased(std::move(node));
}

bool Node::init() { return true; }

Node::Node() = default;

Node::~Node()
{
    std::vector<RefPtr<Node>> children;  // out of the node before the references go
    children.swap(m_children);
    // Children held elsewhere outlive this node, so their parent pointers must not be left
    // dangling, and their world transforms no longer include it.
    for (const RefPtr<Node>& child : children) {
        child->setParent(nullptr);
        child->invalidateWorldTransform();
    }
    children.clear();
    // A node removed without cleanup may still own timers or actions; they must not outlive it.
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
}

// --- transform -----------------------------------------------------------------------------------

void Node::setPosition(Vec2 position)
{
    if (position == m_position) return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    if (anchor == m_anchor) return;
    m_anchor = anchor;
    markTransformDirty();
}

// Turns the anchor fraction into content units: (0.5, 0.5) of a 100 by 40 node is (50, 20).
Vec2 Node::getAnchorPointInPoints() const
{
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setContentSize(Size size)
{
    if (size == m_contentSize) return;
    m_contentSize = size;
    // The size enters the transform through the anchor, which is a fraction of it.
    markTransformDirty();
}

void Node::setScale(float scale)
{
    m_scaleX = scale;
    m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float sx)
{
    m_scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy)
{
    m_scaleY = sy;
    markTransformDirty();
}

float Node::getScale() const
{
    if (m_scaleX != m_scaleY) GK_MISUSE("x and y scales differ (%g, %g); the x scale is given", m_scaleX, m_scaleY);
    return m_scaleX;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_ignoreAnchorForPosition) return;
    m_ignoreAnchorForPosition = ignore;
    markTransformDirty();
}

// Children's local matrices do not depend on this node and stay valid; only their world matrices
// go stale.
void Node::markTransformDirty()
{
    m_localDirty = true;
    invalidateWorldTransform();
}

// The early stop is sound because worldTransformRef refreshes the parent chain before it clears a
// node's own flag, so no up-to-date node sits below a stale one. Code that changes a parent link
// has to call this as well.
void Node::invalidateWorldTransform() const
{
    // A dirty node's descendants are all dirty already, so the walk stops there.
    if (m_worldDirty) return;
    m_worldDirty = true;
    m_inverseDirty = true;
    for (const RefPtr<Node>& child : m_children) child->invalidateWorldTransform();
}

const AffineTransform& Node::getNodeToParentTransform() const
{
    if (m_localDirty) {
        const Vec2 anchor = getAnchorPointInPoints();
        Vec2 origin = m_position;
        // Layers and scenes: the position is where the content's origin goes, so the anchor only
        // picks the point they scale and rotate about.
        if (m_ignoreAnchorForPosition) origin += anchor;
        AffineTransform t = AffineTransform::rotationDegrees(m_rotation);
        // Multiplying a and b by the x scale and c and d by the y scale means points are scaled
        // first and rotated afterwards, so a stretched node keeps its shape as it turns.
        t = {t.a * m_scaleX, t.b * m_scaleX, t.c * m_scaleY, t.d * m_scaleY, origin.x, origin.y};
        if (anchor.x != 0.f || anchor.y != 0.f) {
            // Shifts the matrix so that the anchor, not the content's corner, lands on origin. For
            // position (100, 100), size 40 by 20, a centred anchor and scale 2, the anchor is (20,
            // 10) and the translation becomes (60, 80).
            t.tx += -(t.a * anchor.x + t.c * anchor.y);
            t.ty += -(t.b * anchor.x + t.d * anchor.y);
        }
        m_localTransform = t;
        m_localDirty = false;
    }
    return m_localTransform;
}

const AffineTransform& Node::worldTransformRef() const
{
    if (m_worldDirty) {
        const AffineTransform& local = getNodeToParentTransform();
        // Recurses up to the root or the first ancestor whose cache is current. The local matrix
        // applies first and the parent's after it.
        m_worldTransform = m_parent ? m_parent->worldTransformRef().concat(local) : local;
        m_worldDirty = false;
        m_inverseDirty = true;
    }
    return m_worldTransform;
}

const AffineTransform& Node::worldInverseRef() const
{
    // Must come before the test below, since rebuilding the world matrix is what marks the inverse
    // as stale.
    const AffineTransform& world = worldTransformRef();
    if (m_inverseDirty) {
        if (world.a * world.d - world.b * world.c == 0.f) {
            // A node squashed to nothing (a zero scale) has no inside: every point maps to NaN, so no
            // hit test against its content can pass.
            const float nan = std::numeric_limits<float>::quiet_NaN();
            m_worldInverse = {nan, nan, nan, nan, nan, nan};
        } else {
            m_worldInverse = world.inverse();
        }
        m_inverseDirty = false;
    }
    return m_worldInverse;
}

AffineTransform Node::getNodeToWorldTransform() const { return worldTransformRef(); }

AffineTransform Node::getWorldToNodeTransform() const { return worldInverseRef(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldInverseRef().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return worldTransformRef().apply(nodePoint); }

// Gives the point relative to the anchor: in a 100 by 40 node with a centred anchor, node point
// (60, 25) becomes (10, 5).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    // The box is in the parent's space, as only the local transform is applied.
    return getNodeToParentTransform().applyToRect(Rect{0.f, 0.f, m_contentSize.width, m_contentSize.height});
}

// --- hierarchy -----------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : -1); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : -1); }

void Node::addChild(Node* child, int z, int tag)
{
    if (!child) GK_MISUSE_RETURN(void(), "a null child");
    if (child == this) GK_MISUSE_RETURN(void(), "a node cannot be its own child");
    if (child->m_parent) GK_MISUSE_RETURN(void(), "the child has a parent already");

    child->m_tag = tag;
    // The list takes its reference and the parent link is set before any callback, so the child's
    // onEnter already finds itself in the tree.
    insertChild(RefPtr<Node>(child), z);
    child->setParent(this);
    child->invalidateWorldTransform();
    // A child added to a running parent enters at once; under a stopped parent it waits for that
    // parent's onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Relies on the list being sorted by z and keeps it so. Among siblings at z 0, 0 and 2, a new 0
// goes to index 2 and a new -1 to index 0.
void Node::insertChild(RefPtr<Node>&& child, int z)
{
    child->m_zOrder = z;
    child->m_arrival = ++g_nextArrival;
    // After every sibling whose z is not greater: ties keep arrival order.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), z,
                                [](int zz, const RefPtr<Node>& n) { return zz < n->m_zOrder; });
    m_children.insert(pos, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child) return;
    // A node that is not a child here is ignored without a report.
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Keep the child alive through its exit callbacks, which may remove other nodes.
    RefPtr<Node> keep(child);
    // The exit callbacks and cleanup run while the child is still linked, so they can reach its
    // parent.
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, which suits a node that will be
    // added again.
    if (cleanup) child->cleanup();
    // The callbacks above may already have moved it.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->setParent(nullptr);
    child->invalidateWorldTransform();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Looks at the list afresh for each removal, because exit callbacks may themselves add or remove
// children.
void Node::removeAllChildren(bool cleanup)
{
    while (!m_children.empty()) detachChild(m_children.back().get(), cleanup);
}

// The parent may have held the last reference, so a caller must not count on the node existing
// after this returns.
void Node::removeFromParent(bool cleanup)
{
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) GK_MISUSE_RETURN(void(), "the node is not a child");
    // Moving the reference out keeps the node alive while its old slot is erased.
    RefPtr<Node> moving = std::move(*it);
    m_children.erase(it);
    // Inserting gives a new arrival stamp, so even an unchanged z moves the child behind its
    // equals in the list, and it is drawn after them.
    insertChild(std::move(moving), z);
}

Node* Node::getChildByTag(int tag) const
{
    // With duplicate tags the first in drawing order wins.
    for (const RefPtr<Node>& child : m_children) {
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const { return m_children; }

void Node::setZOrder(int z)
{
    // The parent has to make the change, since writing m_zOrder directly would break the sorting
    // its list depends on.
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_zOrder = z;
    }
}

// --- life in the running scene -------------------------------------------------------------------

void Node::onEnter()
{
    // Set before the children enter: a child added by one of their callbacks then enters through
    // addChild, and as the snapshot lacks it, it does not enter twice.
    m_running = true;
    forEachChildSafely(this, m_children, [](Node* child) { child->onEnter(); });
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

void Node::onEnterTransitionDidFinish()
{
    forEachChildSafely(this, m_children, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart()
{
    forEachChildSafely(this, m_children, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit()
{
    // Actions are paused, not dropped, so a node taken out without cleanup carries on at its next
    // onEnter.
    Director::getInstance()->getActionManager()->pauseTarget(this);
    m_running = false;
    forEachChildSafely(this, m_children, [](Node* child) { child->onExit(); });
}

void Node::cleanup()
{
    // Unlike onExit this is final: the actions and timers of the whole subtree are thrown away.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSafely(this, m_children, [](Node* child) { child->cleanup(); });
}

// --- actions -------------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) GK_MISUSE_RETURN(nullptr, "a null action");
    // On a node outside the running scene the action starts paused, and onEnter resumes it.
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action)
{
    if (action) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- timers --------------------------------------------------------------------------------------

void Node::schedule(TimerCallback callback, float interval, const std::string& key)
{
    // Differs from scheduleOnce only in the last flag. Both file the timer under this node and
    // key, the pair by which unschedule and isScheduled find it.
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), interval, true);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), delay, false);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

// --- drawing -------------------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToTarget)
{
    // An invisible node hides its whole subtree, whatever the children's own flags say.
    if (!m_visible) return;
    // Built from the matrix passed in rather than the cached world matrix, so the caller decides
    // which space the tree is drawn into.
    const AffineTransform nodeToTarget = parentToTarget.concat(getNodeToParentTransform());
    // One index serves both loops: children with negative z are drawn first, then the node, then
    // the rest on top. This depends on the list being sorted by z.
    size_t i = 0;
    // Drawing changes no tree, so the children can be walked in place.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(list, nodeToTarget);
    draw(list, nodeToTarget);
    for (; i < m_children.size(); ++i) m_children[i]->visit(list, nodeToTarget);
}

void Node::draw(DrawList& list, const AffineTransform& nodeToTarget) {}

}  // namespace gk
