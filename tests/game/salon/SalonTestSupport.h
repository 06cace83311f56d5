#pragma once
// The hair salon's tests: a game opened straight into the salon, touches given in the salon layer's
// own coordinates, and a small fixture of strands (every other strand moved far out of reach).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "GameTestSupport.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonHairdo.h"
#include "shell/SceneChange.h"
#include "engine/scene/Sprite.h"

namespace salontest {

class SalonTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        openSalon();
    }

    /// Replaces the splash with a fresh salon and runs its first frame.
    void openSalon()
    {
        replaceSceneWith(HairSalon::scene());
        h->frames(1);
        ASSERT_NE(salon(), nullptr) << "the salon could not be built: are its assets generated?";
    }
    HairSalon* salon() const { return screen<HairSalon>(); }
    /// The opening line comes 1 s after creation and touches 3.1 s after it.
    void untilTouchesWork() { h->wait(4.2); }

    /// The salon layer is squashed to 0.85 about canvas y 512.
    static float canvasY(float layerY) { return 512 + (layerY - 512) * 0.85f; }
    void down(gk::Vec2 p) { h->down(p.x, canvasY(p.y)); }
    void move(gk::Vec2 p) { h->move(p.x, canvasY(p.y)); }
    void up(gk::Vec2 p) { h->up(p.x, canvasY(p.y)); }
    void tap(gk::Vec2 p)
    {
        down(p);
        h->frames(1);
        up(p);
        h->frames(1);
    }
    /// Down at `from`, one processed move to each point of `path`, up at the last one, one frame.
    void stroke(gk::Vec2 from, std::initializer_list<gk::Vec2> path)
    {
        down(from);
        gk::Vec2 last = from;
        for (gk::Vec2 p : path) {
            move(p);
            last = p;
        }
        up(last);
        h->frames(1);
    }
    /// Taps the item's middle (layer space).
    void tapItem(const gk::Node* item)
    {
        const gk::Rect box = item->getBoundingBox();
        tap({box.getMidX(), box.getMidY()});
    }

    /// Keeps only the listed strands within reach of the tools: every other strand's root goes far off
    /// the canvas (its sprite and its entry of the root list alike).
    void isolate(std::initializer_list<int> front, std::initializer_list<int> back)
    {
        HairSalon* s = salon();
        const auto keep = [](std::initializer_list<int> list, int i) {
            for (int k : list) {
                if (k == i) return true;
            }
            return false;
        };
        for (int i = 0; i < kFrontStrandCount; ++i) {
            if (!keep(front, i)) park(s->FrontHair[i], s->PositionsFrontHair[static_cast<size_t>(i)], i);
        }
        for (int i = 0; i < kBackStrandCount; ++i) {
            if (!keep(back, i)) park(s->BackHair[i], s->PositionsBackHair[static_cast<size_t>(i)], 300 + i);
        }
    }
    /// Puts a strand's root at `root`, pointing at `rotation`, length `length`, full width, visible.
    void place(gk::Sprite* strand, gk::Vec2& rootEntry, gk::Vec2 root, float rotation, float length = 1.f)
    {
        rootEntry = root;
        strand->setPosition(root);
        strand->setRotation(rotation);
        strand->setScaleX(1);
        strand->setScaleY(length);
        strand->setVisible(true);
        salon()->SetPreviousRotation();
    }
    void placeFront(int i, gk::Vec2 root, float rotation, float length = 1.f)
    {
        place(salon()->FrontHair[i], salon()->PositionsFrontHair[static_cast<size_t>(i)], root, rotation, length);
    }
    void placeBack(int i, gk::Vec2 root, float rotation, float length = 1.f)
    {
        place(salon()->BackHair[i], salon()->PositionsBackHair[static_cast<size_t>(i)], root, rotation, length);
    }
    /// A point on the strand's picture, `along` its length (0 root end, 1 tip), in layer space.
    static gk::Vec2 middleOf(const gk::Sprite* strand, float along = 0.5f)
    {
        const gk::Size size = strand->getContentSize();
        return strand->getNodeToParentTransform().apply({size.width / 2, size.height * along});
    }
    /// The strand picture's content height: the unit of a cut length.
    float strandHeight() const { return salon()->FrontHair[0]->getContentSize().height; }

    /// Only `tool` (a SalonTool) active, as if picked, without touching the shelf.
    void use(SalonTool tool)
    {
        for (bool& flag : salon()->toolFlags) flag = false;
        salon()->toolFlags[tool] = true;
    }

    /// Effects played of `file` since the trace was last cleared.
    size_t played(const std::string& file) const { return audioOps("playEffect", file).size(); }

private:
    static void park(gk::Sprite* strand, gk::Vec2& rootEntry, int i)
    {
        // Far apart from each other too, so that no two parked strands meet.
        const gk::Vec2 far{100000.f + 5000.f * static_cast<float>(i), 100000.f};
        rootEntry = far;
        strand->setPosition(far);
    }
};

}  // namespace salontest
