// Scene-graph benchmarks. Targets: a frame's update of 500 nodes with 300 running actions and 20
// timers <= 100 us; one touch-move through 30 menus and a layer <= 10 us; one point converted into
// the space of 246 rotated, scaled strands <= 20 us. Each reports allocations per iteration, counted
// by the replaced global allocator (gk_counting_allocator); steady state must show 0.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/CountingAllocator.h"

namespace {

using namespace gk;

constexpr float kFrame = 1.f / 60.f;

void setUpDirector()
{
    Director::getInstance()->reset();
    GLView* view = GLView::getInstance();
    view->setFrameSize(1080.f, 1920.f);
    view->setDesignResolutionSize(768.f, 1024.f, ResolutionPolicy::ExactFit);
    Director::getInstance()->setOpenGLView(view);
}

Texture2D* texture(int w, int h)
{
    Image* image = Image::createWithPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
    return Texture2D::createWithImage(image, "bench.png");
}

class TouchLayer : public Layer {
public:
    static TouchLayer* create()
    {
        auto layer = RefPtr<TouchLayer>::adopt(new TouchLayer());
        if (!layer->init()) return nullptr;
        layer->setTouchEnabled(true);
        return autoreleased(std::move(layer));
    }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { last = touches.front()->getLocation(); }
    Vec2 last;
};

void runScene(Node* content)
{
    Scene* scene = Scene::create();
    scene->addChild(content);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(kFrame);
}

void reportAllocations(benchmark::State& state, long allocations)
{
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// 500 nodes (two levels under a squashed layer), 300 of them running move/rotate actions forever,
// 20 timers; one director frame, without drawing (draw:0) or also drawn into a null renderer (draw:1).
void BM_FrameUpdate(benchmark::State& state)
{
    setUpDirector();
    NullRenderer renderer;
    if (state.range(0) != 0) Director::getInstance()->setRenderer(&renderer);
    Texture2D* tex = texture(8, 64);
    Layer* layer = Layer::create();
    int ticks = 0;
    for (int g = 0; g < 25; ++g) {
        Node* group = Node::create();
        group->setPosition(static_cast<float>(g * 30), 100.f);
        layer->addChild(group);
        for (int i = 0; i < 19; ++i) {
            const int n = g * 19 + i;
            Sprite* sprite = Sprite::createWithTexture(tex);
            sprite->setPosition(0.f, static_cast<float>(i * 40));
            sprite->setRotation(static_cast<float>(n));
            group->addChild(sprite, i % 4);
            if (n < 300) {
                ActionInterval* step = n % 2 ? static_cast<ActionInterval*>(MoveBy::create(0.5f, {5, 0}))
                                             : static_cast<ActionInterval*>(RotateBy::create(0.5f, 30.f));
                sprite->runAction(RepeatForever::create(Sequence::create(step, step->clone())));
            }
            if (n % 24 == 0) sprite->schedule([&ticks](float) { ++ticks; }, 0.f, "tick");
        }
    }
    // 25 groups + 475 sprites = 500 nodes under the layer.
    layer->setScaleY(0.85f);
    runScene(layer);
    for (int i = 0; i < 120; ++i) Director::getInstance()->mainLoop(kFrame);

    gk::allocations::start();
    for (auto _ : state) Director::getInstance()->mainLoop(kFrame);
    reportAllocations(state, gk::allocations::stop());
    state.counters["timers_fired"] = static_cast<double>(ticks);
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameUpdate)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

// 30 menus of three items each and one all-at-once layer; a touch that began on free canvas moves:
// every menu is skipped (it claimed nothing) and the layer gets the move.
void BM_TouchMove(benchmark::State& state)
{
    setUpDirector();
    Texture2D* tex = texture(60, 40);
    TouchLayer* layer = TouchLayer::create();
    for (int m = 0; m < 30; ++m) {
        Menu* menu =
            Menu::create(MenuItemSprite::create(Sprite::createWithTexture(tex), nullptr, nullptr, {}),
                         MenuItemSprite::create(Sprite::createWithTexture(tex), nullptr, nullptr, {}),
                         MenuItemSprite::create(Sprite::createWithTexture(tex), nullptr, nullptr, {}), nullptr);
        menu->alignItemsHorizontallyWithPadding(5.f);
        menu->setPosition(384.f, 40.f + static_cast<float>(m) * 32.f);
        layer->addChild(menu);
    }
    layer->setScaleY(0.85f);
    runScene(layer);
    GLView* view = GLView::getInstance();
    const int id = 0;
    float x = 20.f, y = 900.f;
    view->handleTouchesBegin(1, &id, &x, &y);
    gk::allocations::start();
    for (auto _ : state) {
        x = x > 1000.f ? 20.f : x + 1.f;
        view->handleTouchesMove(1, &id, &x, &y);
    }
    reportAllocations(state, gk::allocations::stop());
    benchmark::DoNotOptimize(layer->last);
    view->handleTouchesEnd(1, &id, &x, &y);
    Director::getInstance()->reset();
}
BENCHMARK(BM_TouchMove);

// The same scene; a full tap (down, move, up) where the down lands on the last menu's item, so every
// menu hit-tests the touch, one claims it and runs its action.
void BM_TouchTapOnMenu(benchmark::State& state)
{
    setUpDirector();
    Texture2D* tex = texture(60, 40);
    TouchLayer* layer = TouchLayer::create();
    int presses = 0;
    for (int m = 0; m < 30; ++m) {
        Menu* menu = Menu::create(MenuItemSprite::create(Sprite::createWithTexture(tex), nullptr, nullptr,
                                                         [&presses](MenuItem*) { ++presses; }),
                                  nullptr);
        menu->setPosition(384.f, 40.f + static_cast<float>(m) * 32.f);
        layer->addChild(menu);
    }
    runScene(layer);
    GLView* view = GLView::getInstance();
    const Vec2 p = view->canvasToView({384.f, 40.f + 29.f * 32.f});
    const int id = 0;
    gk::allocations::start();
    for (auto _ : state) {
        view->handleTouchesBegin(1, &id, &p.x, &p.y);
        view->handleTouchesMove(1, &id, &p.x, &p.y);
        view->handleTouchesEnd(1, &id, &p.x, &p.y);
    }
    reportAllocations(state, gk::allocations::stop());
    state.counters["presses"] = static_cast<double>(presses);
    Director::getInstance()->reset();
}
BENCHMARK(BM_TouchTapOnMenu);

// 246 strands rotated and scaled under a squashed layer (the salon's hair); one canvas point converted
// into every strand's space. `cold` moves the layer first, so every world matrix is rebuilt.
void BM_ConvertToStrandSpace(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    setUpDirector();
    Texture2D* tex = texture(12, 120);
    Layer* layer = Layer::create();
    std::vector<Sprite*> strands;
    for (int i = 0; i < 246; ++i) {
        Sprite* strand = Sprite::createWithTexture(tex);
        strand->setAnchorPoint({0.5f, 0.05f});
        strand->setPosition(170.f + static_cast<float>(i % 163) * 2.f, 620.f + static_cast<float>(i % 40) * 6.f);
        strand->setRotation(i < 163 ? -140.f + static_cast<float>(i % 13) : 120.f + static_cast<float>(i % 35));
        strand->setScaleX(1.f);
        strand->setScaleY(0.8f + static_cast<float>(i % 7) * 0.1f);
        layer->addChild(strand, i < 163 ? 2 : 0);
        strands.push_back(strand);
    }
    layer->setScaleY(0.85f);
    runScene(layer);
    const Vec2 point{300.f, 600.f};
    float flip = 0.f;
    gk::allocations::start();
    int inside = 0;
    for (auto _ : state) {
        if (cold) layer->setPositionX(flip = flip == 0.f ? 0.5f : 0.f);
        for (Sprite* strand : strands) {
            const Vec2 local = strand->convertToNodeSpace(point);
            inside += Rect{0, 0, 12, 120}.containsPoint(local) ? 1 : 0;
        }
    }
    reportAllocations(state, gk::allocations::stop());
    benchmark::DoNotOptimize(inside);
    Director::getInstance()->reset();
}
BENCHMARK(BM_ConvertToStrandSpace)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
