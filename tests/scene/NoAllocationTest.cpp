// Steady-state frames and touches allocate nothing: the global allocator is replaced by one that
// counts, and a busy scene (sprites, actions, timers, menus, a touch layer) runs while it counts.

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/actions/CompositeActions.h"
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

}  // namespace
}  // namespace gk::test
