// Steady-state frames and touches allocate nothing: the global allocator is replaced by one that
// counts, and a busy scene (sprites, actions, timers, menus, a touch layer) runs while it counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Menu.h"
#include "engine/testing/CountingAllocator.h"

namespace gk::test {
namespace {

using SteadyState = SceneTest;

TEST_F(SteadyState, FramesAndTouchesAllocateNothing)
{
    NullRenderer renderer;
    director()->setRenderer(&renderer);
    Texture2D* texture = makeTexture("strand.png", 8, 64);
    RecordingLayer* layer = RecordingLayer::create();
    int ticks = 0;
    for (int i = 0; i < 300; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i % 30) * 25.f, static_cast<float>(i / 30) * 90.f);
        sprite->setRotation(static_cast<float>(i));
        layer->addChild(sprite, i % 3);
        if (i % 2 == 0) {
            sprite->runAction(
                RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}))));
        }
        if (i % 30 == 0) sprite->schedule([&ticks](float) { ++ticks; }, 0.1f, "tick");
    }
    int presses = 0;
    for (int m = 0; m < 30; ++m) {
        // As big as a bound member function (object and member pointer), too big to be copied for free.
        MenuItemImage* item = MenuItemImage::create(
            "strand.png", "strand.png", [&presses, layer, m](MenuItem*) { presses += layer && m >= 0 ? 1 : 0; });
        Menu* menu = Menu::create(item, nullptr);
        menu->setPosition(20.f + static_cast<float>(m) * 25.f, 980.f);
        layer->addChild(menu);
    }
    makeTexture("track.png", 200, 20);
    makeTexture("thumb.png", 20, 20);
    ControlSlider* slider = ControlSlider::create("track.png", "track.png", "thumb.png");
    slider->setPosition(600, 100);
    int slides = 0;
    slider->setValueChangedCallback([&slides, layer, texture](ControlSlider*) { slides += layer && texture ? 1 : 0; });
    layer->addChild(slider);
    runScene(layer);

    auto oneRound = [&] {
        touch("down", {20, 980});  // lands on the first menu's item
        touch("move", {300, 500});
        touch("up", {300, 500});
        touch("down", {400, 400});  // misses every menu: the layer gets it
        touch("move", {410, 410});
        touch("up", {410, 410});
        touch("down", {520, 100});  // on the slider: its thumb follows the finger
        touch("move", {600, 100});
        touch("up", {600, 100});
        frames(10);
    };
    // Warm up: every list reaches its working size.
    for (int i = 0; i < 5; ++i) oneRound();
    layer->events.clear();
    layer->events.reserve(64);
    const int pressesBefore = presses;
    const int ticksBefore = ticks;
    const int slidesBefore = slides;

    // The counter itself works: a direct call of the allocator cannot be optimised away.
    allocations::start();
    ::operator delete(::operator new(8));
    ASSERT_EQ(allocations::stop(), 1);

    allocations::start();
    for (int i = 0; i < 5; ++i) oneRound();
    EXPECT_EQ(allocations::stop(), 0);
    // The work really happened while counting.
    EXPECT_EQ(presses - pressesBefore, 5);
    EXPECT_EQ(slides - slidesBefore, 10);
    EXPECT_GT(ticks, ticksBefore);
    EXPECT_GT(renderer.getCounts().quads, 300u);
    EXPECT_EQ(layer->events.size(), 15u);
}

// Short-lived effects kept for reuse: each sprite with its own actions, re-aimed and re-timed before it
// is shown again, taken off the scene at its end. Targets that get their first action again and again
// cost nothing once warm, and a re-aimed action ends where it was last aimed.
TEST_F(SteadyState, EffectsShownAgainWithTheirOwnReaimedActionsAllocateNothing)
{
    NullRenderer renderer;
    director()->setRenderer(&renderer);
    Texture2D* texture = makeTexture("piece.png", 8, 32);
    RecordingLayer* layer = RecordingLayer::create();
    runScene(layer);
    struct Effect {
        RefPtr<Sprite> sprite;
        RefPtr<Action> action;
        RotateTo* spin = nullptr;
        ScaleTo* grow = nullptr;
        Spawn* fall = nullptr;
        Sequence* steps = nullptr;
        float endedAt = -1.f;  // the rotation its end found
    };
    constexpr int kEffects = 40;
    std::vector<Effect> effects(kEffects);
    for (Effect& e : effects) {
        e.sprite = RefPtr(Sprite::createWithTexture(texture));
        e.spin = RotateTo::create(0, 0);
        e.grow = ScaleTo::create(0, 1);
        e.fall = Spawn::create(FadeOut::create(0.2f), e.spin);
        e.steps = Sequence::create(e.grow, e.fall, CallFuncN::create([&e, layer](Node* node) {
                                       e.endedAt = node->getRotation();
                                       layer->removeChild(node, false);
                                   }));
        e.action = RefPtr<Action>(e.steps);
    }
    int round = 0;
    auto showAll = [&] {
        ++round;
        for (int i = 0; i < kEffects; ++i) {
            Effect& e = effects[static_cast<size_t>(i)];
            e.spin->reset(0.1f + 0.01f * static_cast<float>(i), static_cast<float>(round * 7 + i));
            e.grow->reset(0.05f * static_cast<float>(round % 3), 2.f, 2.f);
            e.fall->retime();
            e.steps->retime();
            e.sprite->setRotation(0);
            layer->addChild(e.sprite.get(), i % 3);
            e.sprite->runAction(e.action.get());
        }
        frames(40);  // every effect ends and leaves the scene
    };
    for (int i = 0; i < 3; ++i) showAll();

    allocations::start();
    for (int i = 0; i < 3; ++i) showAll();
    EXPECT_EQ(allocations::stop(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "every effect ended and left";
    for (int i = 0; i < kEffects; ++i) {
        const Effect& e = effects[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(e.endedAt, static_cast<float>(round * 7 + i)) << "effect " << i << " ends where last aimed";
        EXPECT_FLOAT_EQ(e.steps->getDuration(),
                        0.05f * static_cast<float>(round % 3) + std::max(0.2f, 0.1f + 0.01f * static_cast<float>(i)))
            << "the sequence lasts its re-timed children";
        EXPECT_FLOAT_EQ(e.sprite->getScaleX(), 2.f);
    }
}

}  // namespace
}  // namespace gk::test
