#pragma once
// The makeup table in a Harness: opened from the select screen, or rebuilt over a look a test sets up.

#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "shell/MenuPanel.h"
#include "shell/SceneChange.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"

namespace gametest {

/// A colour as "r,g,b".
inline std::string rgb(gk::Color3B c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
inline std::string rgb(int r, int g, int b) { return rgb(gk::Color3B{uint8_t(r), uint8_t(g), uint8_t(b)}); }

class MakeupTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        toActivity(3);
        table = screen<makeup>();
        ASSERT_NE(table, nullptr) << "the makeup table did not open";
    }

    /// A fresh table built over the look as it stands now (no select screen in between to reset it).
    void reopen()
    {
        replaceSceneWith(makeup::scene());
        h->frames(1);
        table = screen<makeup>();
        ASSERT_NE(table, nullptr);
    }

    /// The item of strip `which` of category `id` with `tag`.
    gk::MenuItemImage* item(int id, int tag, int which = 0) const { return table->strip_items[id][which][tag]; }
    /// The strip item of category `id` that carries the action.
    gk::MenuItemImage* actionItem(int id, int tag) const
    {
        const bool second = id == kCategoryEyebrow || id == kCategoryLipstick;
        return item(id, tag, second ? 1 : 0);
    }

    /// Runs the item's action as a touch landing on it would.
    static void choose(gk::MenuItem* item) { item->activate(); }

    /// A finger that is already down moves to the layer point `at`; painting works in canvas points
    /// used as layer points, so the layer point is where the finger goes.
    void moveTo(const gk::Node* target) { h->move(target->getPosition().x, target->getPosition().y); }

    makeup* table = nullptr;
};

}  // namespace gametest
