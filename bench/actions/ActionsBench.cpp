// How long one frame of actions and particles takes, and how many heap allocations it makes.
//
// Every operator new in this program goes through the counter (gk_counting_allocator); each benchmark reports the
// allocations per frame measured over its timed loop as "allocs/frame" (0 in steady state).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/testing/CountingAllocator.h"

namespace gk {
namespace {

constexpr float kFrame = 1.f / 60.f;  // seconds

/// Runs `setUp` once, then times `frame` and reports allocations per frame.
template <class Frame>
void timeFrames(benchmark::State& state, Frame&& frame)
{
    for (int i = 0; i < 120; ++i) frame();  // reach steady state (pools and buffers at size)
    gk::allocations::start();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long allocations = gk::allocations::stop();
    state.counters["allocs/frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}

/// 300 running actions on 300 nodes, a mix like a busy screen: wobbling and pulsing icons (repeat-forever
/// sequences of rotate-to and scale-to), drifting sparkles (move-by spawns with fades) and blinking hints.
void BM_ActionManagerFrame300(benchmark::State& state)
{
    ActionManager manager;
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 300; ++i) {
        RefPtr<Node> node(Node::create());
        Action* action = nullptr;
        switch (i % 4) {
        case 0:
            action = RepeatForever::create(
                Sequence::create(RotateTo::create(1.f, -10.f), RotateTo::create(1.f, 10.f), nullptr));
            break;
        case 1:
            action =
                RepeatForever::create(Sequence::create(ScaleTo::create(1.f, 1.f), ScaleTo::create(1.f, 1.1f), nullptr));
            break;
        case 2:
            action = RepeatForever::create(
                Sequence::create(Spawn::create(MoveBy::create(0.7f, {0.f, -30.f}), FadeTo::create(0.7f, 40), nullptr),
                                 MoveBy::create(0.3f, {0.f, 30.f}), FadeIn::create(0.1f), nullptr));
            break;
        default:
            action = RepeatForever::create(Sequence::create(Show::create(), Blink::create(0.8f, 3),
                                                            DelayTime::create(0.5f), Hide::create(), nullptr));
            break;
        }
        manager.addAction(action, node.get(), false);
        nodes.push_back(node);
    }
    AutoreleasePool::getCurrent().drain();
    timeFrames(state, [&] { manager.update(kFrame); });
    manager.removeAllActions();
}
BENCHMARK(BM_ActionManagerFrame300);

/// Actions that finish and are replaced: the cost of the manager's bookkeeping when actions come and go
/// (this one allocates: every new action is a new object).
void BM_ActionManagerShortLivedActions(benchmark::State& state)
{
    ActionManager manager;
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 100; ++i) nodes.emplace_back(Node::create());
    int frame = 0;
    timeFrames(state, [&] {
        Node* node = nodes[static_cast<size_t>(frame++ % 100)].get();
        manager.addAction(MoveBy::create(0.1f, {1.f, 0.f}), node, false);
        manager.update(kFrame);
        AutoreleasePool::getCurrent().drain();
    });
    manager.removeAllActions();
}
BENCHMARK(BM_ActionManagerShortLivedActions);

/// A full snow emitter (200 particles) stepped and turned into quads once per frame.
void BM_ParticleFrame200(benchmark::State& state)
{
    Random::seed(7);
    RefPtr<ParticleSystemQuad> snow(ParticleSystemQuad::createWithTotalParticles(200));
    snow->setLife(3.f);
    snow->setLifeVar(1.f);
    snow->setEmissionRate(80.f);
    snow->setAngle(270.f);
    snow->setAngleVar(20.f);
    snow->setSpeed(60.f);
    snow->setSpeedVar(20.f);
    snow->setGravity({0.f, -10.f});
    snow->setPosVar({384.f, 0.f});
    snow->setStartSize(12.f);
    snow->setStartSizeVar(4.f);
    snow->setEndSize(4.f);
    snow->setStartSpinVar(180.f);
    snow->setEndSpinVar(180.f);
    snow->setPosition(384.f, 1050.f);
    const AffineTransform toCanvas = snow->getNodeToParentTransform();
    timeFrames(state, [&] {
        snow->update(kFrame);
        benchmark::DoNotOptimize(snow->buildQuads(toCanvas));
    });
    state.counters["particles"] = static_cast<double>(snow->getParticleCount());
}
BENCHMARK(BM_ParticleFrame200);

}  // namespace
}  // namespace gk

BENCHMARK_MAIN();
