// Particle systems: loading a description, emission, lifetimes, auto-removal, reproducibility,
// clean failures and the quads they draw.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/DrawList.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace gk {
namespace {

// The tests write a property list into a temporary asset folder, create an emitter from it,
// advance it in steps of one sixtieth of a second and compare its state, its log lines or its
// quads with worked-out values. Emitters are either stepped by hand or added to a running scene
// and driven by the director's main loop. The asset root, texture cache, director, random
// generator and log sink are shared by the whole process, so the fixture sets them up before a
// test and puts them back or clears them afterwards. A test that counts errors must have its
// collector in place before the emitter is created.
constexpr float kFrame = 1.f / 60.f;  // seconds

/// Collects error lines.
class ErrorLines : public LogSink {
public:
    // Construction installs the sink and destruction sets it to null, not to an earlier one. Two
    // collectors must therefore not overlap: the end of one would also cut off the other.
    ErrorLines() { setLogSink(this); }
    ~ErrorLines() override { setLogSink(nullptr); }
    void onLog(LogLevel level, const char*, const char* text) override
    {
        // Other levels are dropped, so a test that expects one line counts errors alone. The text
        // is copied into a string, so it stays readable after the call.
        if (level == LogLevel::Error) lines.emplace_back(text);
    }
    std::vector<std::string> lines;
};

/// A snow-like description; `overrides` replaces or adds keys (the value is the XML element).
std::string description(const std::map<std::string, std::string>& overrides = {})
{
    // These defaults fit together: at most 20 particles living 2 seconds give 10 a second when no
    // rate is stated. Several tests rely on that figure, so a change to either number changes what
    // they must expect.
    std::map<std::string, std::string> keys = {
        {"maxParticles", "<real>20</real>"},
        {"duration", "<real>-1</real>"},
        {"emitterType", "<real>0</real>"},
        {"angle", "<real>270</real>"},
        {"angleVariance", "<real>10</real>"},
        {"speed", "<real>100</real>"},
        {"speedVariance", "<real>20</real>"},
        {"gravityx", "<real>0</real>"},
        {"gravityy", "<real>-50</real>"},
        {"particleLifespan", "<real>2</real>"},
        {"particleLifespanVariance", "<real>0</real>"},
        {"startParticleSize", "<real>16</real>"},
        {"startParticleSizeVariance", "<real>4</real>"},
        {"finishParticleSize", "<real>-1</real>"},
        {"startColorRed", "<real>1</real>"},
        {"startColorGreen", "<real>0.5</real>"},
        {"startColorBlue", "<real>0.25</real>"},
        {"startColorAlpha", "<real>1</real>"},
        {"finishColorRed", "<real>1</real>"},
        {"finishColorGreen", "<real>1</real>"},
        {"finishColorBlue", "<real>1</real>"},
        {"finishColorAlpha", "<real>0</real>"},
        {"sourcePositionx", "<real>384</real>"},
        {"sourcePositiony", "<real>1050</real>"},
        {"sourcePositionVariancex", "<real>300</real>"},
        {"sourcePositionVariancey", "<real>0</real>"},
        {"rotationStart", "<real>0</real>"},
        {"rotationEnd", "<real>180</real>"},
        {"blendFuncSource", "<integer>770</integer>"},
        {"blendFuncDestination", "<integer>1</integer>"},
        {"textureFileName", "<string>flake.png</string>"},
    };
    for (const auto& [k, v] : overrides) {
        // An empty value erases the key, which is how a test describes an absent entry. A key
        // missing from the table, such as emissionRate, is added.
        if (v.empty())
            keys.erase(k);
        else
            keys[k] = v;
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    // Values are pasted in without escaping, so an override must be a complete element such as
    // <real>5</real>. The map is sorted, so equal overrides give the same text each time.
    for (const auto& [k, v] : keys) xml += "  <key>" + k + "</key>" + v + "\n";
    return xml + "</dict>\n</plist>\n";
}

class Particles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal. The unique name keeps test runs apart.
        char pattern[] = "/tmp/gk-particles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previousRoot = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(dir);
        // Four by four pixels at four bytes each make the 64 bytes, all 255. The file must exist
        // before a description is loaded, because the default table names it and its absence would
        // log an error.
        Image* flake = Image::createWithPixels(4, 4, std::vector<uint8_t>(64, 255));
        ASSERT_TRUE(flake->saveToPng(dir + "/flake.png"));
        // The defaults have variances, so a fixed seed makes each run draw the same numbers.
        Random::seed(1234);
    }
    void TearDown() override
    {
        // The director and the cache let go of their objects first and the pool is drained after
        // them, so references they leave in the pool are dropped too. The asset root is put back
        // before the folder it pointed to is deleted.
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::getCurrent().drain();
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        std::filesystem::remove_all(dir);
    }

    /// Writes `text` as `name` in the test's folder and returns its full path.
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = dir + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. A subfolder in the name has to exist already.
        std::ofstream(path) << text;
        return path;
    }
    RefPtr<ParticleSystemQuad> load(const std::map<std::string, std::string>& overrides = {})
    {
        // Each call overwrites the same effect.plist, which is fine for tests with two emitters
        // because the first is already created by then. The pointer is null when creation fails,
        // hence the checks in the tests.
        return RefPtr(ParticleSystemQuad::create(write("effect.plist", description(overrides))));
    }
    static void run(ParticleSystemQuad* system, int frames, float dt = kFrame)
    {
        // The emitter is stepped directly, so it needs neither a scene nor the director, and 60
        // frames of the default length make one second.
        for (int i = 0; i < frames; ++i) system->update(dt);
    }

    std::string dir;
    std::string previousRoot;
};

TEST_F(Particles, ADescriptionSetsUpTheEmitter)
{
    RefPtr<ParticleSystemQuad> system = load();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getTotalParticles(), 20u);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 10.f);  // no "emissionRate": maximum / lifespan
    EXPECT_EQ(system->getDuration(), kParticleDurationInfinity);
    EXPECT_EQ(system->getEmitterMode(), ParticleEmitterMode::Gravity);
    EXPECT_EQ(system->getPosition(), (Vec2{384.f, 1050.f}));
    EXPECT_EQ(system->getPosVar(), (Vec2{300.f, 0.f}));
    EXPECT_EQ(system->getGravity(), (Vec2{0.f, -50.f}));
    EXPECT_EQ(system->getStartSize(), 16.f);
    // The file's -1 is a marker, not a size: it reads back as the constant for an end size equal
    // to the start size. The -1 given as duration is likewise read as endless.
    EXPECT_EQ(system->getEndSize(), kParticleStartSizeEqualToEndSize);
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}));
    ASSERT_NE(system->getTexture(), nullptr);
    // Searching for the file name leaves the test independent of any folder in front of it.
    EXPECT_NE(system->getTextureName().find("flake.png"), std::string::npos);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(Particles, AnExplicitRateAndOrdinaryAlphaBlendingAreTakenAsPremultiplied)
{
    RefPtr<ParticleSystemQuad> system =
        load({{"emissionRate", "<real>33</real>"}, {"blendFuncDestination", "<integer>771</integer>"}});
    ASSERT_TRUE(system);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 33.f);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::alphaPremultiplied());
}

TEST_F(Particles, TheCountGrowsWithTheEmissionRateAndNeverPassesTheMaximum)
{
    // A life of 100 seconds means nothing dies during the test, so the count depends on the rate
    // and the maximum alone. After 60 frames 10 particles are due, and the tolerance of one allows
    // for rounding in the summed frame times.
    RefPtr<ParticleSystemQuad> system =
        load({{"particleLifespan", "<real>100</real>"}, {"emissionRate", "<real>10</real>"}});
    ASSERT_TRUE(system);
    run(system.get(), 60);
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 10.0, 1.0);
    // By the end of this loop 11 seconds have passed and 110 particles would have been due, so the
    // maximum of 20 is what holds the count. It is checked after each step, since a brief
    // overshoot would not show at the end.
    for (int i = 0; i < 600; ++i) {
        system->update(kFrame);
        ASSERT_LE(system->getParticleCount(), 20u);
    }
    EXPECT_EQ(system->getParticleCount(), 20u);
    EXPECT_TRUE(system->isFull());

    // Lowering the maximum drops the surplus at once, before any update, and a further second of
    // emission must not refill it.
    system->setTotalParticles(5);
    EXPECT_EQ(system->getParticleCount(), 5u);
    run(system.get(), 60);
    EXPECT_EQ(system->getParticleCount(), 5u);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLives)
{
    // Ten a second living two seconds: the population settles at about twenty.
    RefPtr<ParticleSystemQuad> system =
        load({{"maxParticles", "<real>100</real>"}, {"emissionRate", "<real>10</real>"}});
    ASSERT_TRUE(system);
    // Ten seconds are five lifetimes, long enough for births and deaths to balance at 10 a second
    // times 2 seconds. The maximum of 100 is set well above 20 so that it cannot be what limits
    // the count.
    run(system.get(), 600);
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 20.0, 1.0);
}

TEST_F(Particles, TheDurationEndsEmissionAndTheLastParticlesFade)
{
    RefPtr<ParticleSystemQuad> system = load({{"duration", "<real>0.5</real>"},
                                              {"particleLifespan", "<real>1</real>"},
                                              {"emissionRate", "<real>20</real>"}});
    ASSERT_TRUE(system);
    // Half a second at 20 a second gives about 10 particles. With a life of one second none has
    // died yet, so the count equals the number emitted.
    run(system.get(), 36);  // 0.6 s
    EXPECT_FALSE(system->isActive());
    const size_t emitted = system->getParticleCount();
    EXPECT_NEAR(static_cast<double>(emitted), 10.0, 1.0);
    run(system.get(), 12);
    EXPECT_EQ(system->getParticleCount(), emitted);  // nothing new
    // This brings the time to 1.8 seconds, while a particle born at the very end of emission, at
    // 0.5, is gone by 1.5.
    run(system.get(), 60);
    EXPECT_EQ(system->getParticleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    run(system.get(), 12);
    EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(Particles, AFinishedBurstDrawsNothingAndRestartsAsAFreshEmitterWould)
{
    const std::map<std::string, std::string> burst = {{"duration", "<real>0.25</real>"},
                                                      {"particleLifespan", "<real>0.6</real>"},
                                                      {"particleLifespanVariance", "<real>0.2</real>"},
                                                      {"emissionRate", "<real>88</real>"}};
    // Flattening the particles to plain floats lets two states be compared with one vector
    // comparison. Index order is part of the result, so the same particles in another order would
    // count as different.
    const auto particles = [](const ParticleSystemQuad& system) {
        std::vector<float> values;
        for (size_t i = 0; i < system.getParticleCount(); ++i) {
            const Particle& p = system.getParticle(i);
            values.insert(values.end(), {p.pos.x, p.pos.y, p.size, p.color.a, p.rotation, p.timeToLive});
        }
        return values;
    };
    Random::seed(7);
    RefPtr<ParticleSystemQuad> fresh = load(burst);
    // Twenty frames are 0.33 seconds: emission ended at 0.25 and the shortest life is 0.4, so the
    // snapshot holds the whole burst with none dead.
    run(fresh.get(), 20);
    const std::vector<float> firstBurst = particles(*fresh);
    ASSERT_FALSE(firstBurst.empty());

    RefPtr<ParticleSystemQuad> reused = load(burst);
    run(reused.get(), 15);  // cut short: a restart drops what is still alive
    reused->resetSystem();
    // Seventy frames are about 1.17 seconds. The latest birth is at 0.25 and the longest life is
    // 0.8, so the last particle is gone by 1.05.
    run(reused.get(), 70);
    EXPECT_FALSE(reused->isActive());
    EXPECT_EQ(reused->getParticleCount(), 0u);
    DrawList list;
    reused->draw(list, AffineTransform::identity());
    EXPECT_TRUE(list.empty()) << "a finished burst draws nothing";

    // Reseeding puts the generator back where it stood before the first burst. The exact
    // comparison then fails if the earlier runs left anything behind that alters timing or values.
    // It also needs loading and resetting to use up the same number of random draws.
    Random::seed(7);
    reused->resetSystem();
    run(reused.get(), 20);
    EXPECT_EQ(particles(*reused), firstBurst);
}

TEST_F(Particles, StopSystemEndsEmissionAtOnce)
{
    RefPtr<ParticleSystemQuad> system = load();
    ASSERT_TRUE(system);
    run(system.get(), 30);
    const size_t live = system->getParticleCount();
    system->stopSystem();
    // The emitter is still updated after the stop. Had it kept emitting, this half second would
    // have added about five particles, and a life of 2 seconds means no death could hide them.
    run(system.get(), 30);
    EXPECT_FALSE(system->isActive());
    EXPECT_LE(system->getParticleCount(), live);
}

TEST_F(Particles, AutoRemovalTakesAFinishedEmitterOutOfTheRunningScene)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // A step of zero length lets the scene start running before the emitters are added, without
    // any time passing.
    director->mainLoop(0.f);

    // The two emitters have the same description and differ only in the removal flag, so the
    // second shows that finishing alone does not take a node out of its parent.
    RefPtr<ParticleSystemQuad> removed = load({{"duration", "<real>0.2</real>"},
                                               {"particleLifespan", "<real>0.3</real>"},
                                               {"emissionRate", "<real>50</real>"}});
    RefPtr<ParticleSystemQuad> kept = load({{"duration", "<real>0.2</real>"},
                                            {"particleLifespan", "<real>0.3</real>"},
                                            {"emissionRate", "<real>50</real>"}});
    ASSERT_TRUE(removed && kept);
    removed->setAutoRemoveOnFinish(true);
    scene->addChild(removed.get());
    scene->addChild(kept.get());
    for (int i = 0; i < 12; ++i) director->mainLoop(kFrame);
    EXPECT_GT(removed->getParticleCount(), 0u);  // runs by itself in the scene
    EXPECT_EQ(removed->getParent(), scene);
    // After the first 0.2 seconds some particles are still alive. Another second takes both
    // emitters past their end at about 0.5. The local references keep the removed emitter alive,
    // so its parent can still be asked for.
    for (int i = 0; i < 60; ++i) director->mainLoop(kFrame);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(Particles, AnEmitterInTheRunningSceneStandsStillWhileTheDirectorIsPaused)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0.f);
    RefPtr<ParticleSystemQuad> system = load();
    scene->addChild(system.get());
    for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);
    const size_t live = system->getParticleCount();
    ASSERT_GT(live, 0u);
    // The position is compared as well as the count because speed and gravity move a particle in
    // every running frame. A count alone could stay the same over a few frames even without a
    // pause.
    const Vec2 first = system->getParticle(0).pos;
    director->pause();
    for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);
    EXPECT_EQ(system->getParticleCount(), live);
    EXPECT_EQ(system->getParticle(0).pos, first);
    director->resume();
    // Only one second of running time has passed by the end, less than the life of 2 seconds, so
    // nothing has died and the count must have grown.
    for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);
    EXPECT_GT(system->getParticleCount(), live);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles)
{
    auto snapshot = [this](uint64_t seed) {
        // The seed is set before loading, so any draw made while loading is repeated too.
        Random::seed(seed);
        RefPtr<ParticleSystemQuad> system = load();
        run(system.get(), 45);
        std::vector<float> values;
        for (size_t i = 0; i < system->getParticleCount(); ++i) {
            const Particle& p = system->getParticle(i);
            values.insert(values.end(), {p.pos.x, p.pos.y, p.size, p.color.a, p.rotation, p.timeToLive});
        }
        return values;
    };
    const std::vector<float> first = snapshot(99);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(snapshot(99), first);
    // A different seed must give a different result, otherwise the equality above would also hold
    // for a generator that ignores its seed.
    EXPECT_NE(snapshot(100), first);
}

TEST_F(Particles, RadiusModeCirclesTheEmitter)
{
    // Equal largest and smallest radii keep the distance at 100 while the angle turns.
    RefPtr<ParticleSystemQuad> system = load({{"emitterType", "<real>1</real>"},
                                              {"maxRadius", "<real>100</real>"},
                                              {"minRadius", "<real>100</real>"},
                                              {"rotatePerSecond", "<real>90</real>"},
                                              {"sourcePositionVariancex", "<real>0</real>"}});
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getEmitterMode(), ParticleEmitterMode::Radius);
    run(system.get(), 30);
    ASSERT_GT(system->getParticleCount(), 0u);
    for (size_t i = 0; i < system->getParticleCount(); ++i) {
        // The length is measured from the origin, although the source position is 384, 1050: in
        // this mode a particle's position is relative to the emitter. The tolerance covers
        // rounding in the trigonometry.
        EXPECT_NEAR(system->getParticle(i).pos.length(), 100.f, 1e-3f);
    }
}

TEST_F(Particles, MissingOrBrokenDescriptionsGiveNullAndOneErrorLineNamingTheFile)
{
    struct Bad {
        const char* what;
        std::string path;
    };
    // The files are written while this array is built, before a collector is installed. The cases
    // cover a path that cannot be opened, text that cannot be parsed, and a well-formed list
    // without usable content.
    const Bad cases[] = {
        {"missing", dir + "/nowhere.plist"},
        {"missing asset", "fx/nowhere-either.plist"},
        {"outside the assets", "../escape.plist"},
        {"malformed XML", write("broken.plist", "<plist><dict><key>maxParticles</key><real>2")},
        {"not a property list", write("garbage.plist", "snow, lots of it")},
        {"empty", write("empty.plist", "")},
        {"no particles", write("none.plist", description({{"maxParticles", ""}}))},
        {"root is an array", write("array.plist", "<plist version=\"1.0\"><array><real>1</real></array></plist>")},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        // A new collector for each case starts the count from zero again.
        ErrorLines errors;
        EXPECT_EQ(ParticleSystemQuad::create(c.path), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        // Only the last part of the path is looked for, so "../escape.plist" is matched as
        // "escape.plist" however the message writes the folder.
        const std::string file = std::filesystem::path(c.path).filename().string();
        EXPECT_NE(errors.lines[0].find(file), std::string::npos) << errors.lines[0];
    }
}

TEST_F(Particles, AHugeParticleCountIsHeldToTheBoundWithOneErrorLineNamingTheFile)
{
    // The first value is one more than a signed 32-bit integer can hold, the second fits but is
    // far too large, and the third is infinite. They are cut to 10000 and still give a working
    // emitter.
    for (const char* count : {"<integer>2147483648</integer>", "<real>1e9</real>", "<real>inf</real>"}) {
        SCOPED_TRACE(count);
        ErrorLines errors;
        RefPtr<ParticleSystemQuad> system(
            ParticleSystemQuad::create(write("heavy.plist", description({{"maxParticles", count}}))));
        ASSERT_TRUE(system);
        EXPECT_EQ(system->getTotalParticles(), 10000u);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("heavy.plist"), std::string::npos) << errors.lines[0];
        run(system.get(), 30);
        EXPECT_GT(system->getParticleCount(), 0u);
    }
    // These are refused instead of adjusted, including 0.5, which is above zero but less than one
    // whole particle.
    for (const char* count : {"<real>nan</real>", "<real>-5</real>", "<real>-inf</real>", "<real>0.5</real>"}) {
        SCOPED_TRACE(count);
        ErrorLines errors;
        EXPECT_EQ(ParticleSystemQuad::create(write("none.plist", description({{"maxParticles", count}}))), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("none.plist"), std::string::npos) << errors.lines[0];
    }
}

TEST_F(Particles, NumbersThatAreNotFiniteOrNegativeWhereThatMeansNothingReadAsAbsent)
{
    struct Case {
        const char* key;
        const char* value;
        // A plain function pointer is enough because the lambdas below capture nothing. It lets
        // one loop check a different getter for each key.
        float (*read)(const ParticleSystemQuad&);
        float expected;
    };
    // An unusable number reads as 0, as if the key were absent, except for the rate, which falls
    // back to 20 / 2 = 10. The angle of 1e39 is finite as a double but beyond the range of a
    // float. The colour case shows that a number inside a string element is checked as well.
    const Case cases[] = {
        {"speed", "<real>nan</real>", [](const ParticleSystemQuad& s) { return s.getSpeed(); }, 0.f},
        {"gravityy", "<real>-inf</real>", [](const ParticleSystemQuad& s) { return s.getGravity().y; }, 0.f},
        {"angle", "<real>1e39</real>", [](const ParticleSystemQuad& s) { return s.getAngle(); }, 0.f},
        {"startColorRed", "<string>inf</string>", [](const ParticleSystemQuad& s) { return s.getStartColor().r; }, 0.f},
        {"particleLifespan", "<real>-3</real>", [](const ParticleSystemQuad& s) { return s.getLife(); }, 0.f},
        {"startParticleSize", "<real>-16</real>", [](const ParticleSystemQuad& s) { return s.getStartSize(); }, 0.f},
        // A rate that cannot be used is the rate of a description without one: maximum / lifespan.
        {"emissionRate", "<real>-4</real>", [](const ParticleSystemQuad& s) { return s.getEmissionRate(); }, 10.f},
        {"emissionRate", "<real>nan</real>", [](const ParticleSystemQuad& s) { return s.getEmissionRate(); }, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        ErrorLines errors;
        RefPtr<ParticleSystemQuad> system(
            ParticleSystemQuad::create(write("odd.plist", description({{c.key, c.value}}))));
        ASSERT_TRUE(system);
        EXPECT_EQ(c.read(*system), c.expected);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("odd.plist"), std::string::npos) << errors.lines[0];
        EXPECT_NE(errors.lines[0].find(c.key), std::string::npos) << errors.lines[0];
        run(system.get(), 30);
        // The run makes sure that no bad number reaches the particles by another way. The count is
        // not asserted, so a case that leaves no particle alive passes too.
        for (size_t i = 0; i < system->getParticleCount(); ++i) {
            const Particle& p = system->getParticle(i);
            ASSERT_TRUE(std::isfinite(p.pos.x) && std::isfinite(p.pos.y) && std::isfinite(p.size) &&
                        std::isfinite(p.color.r) && std::isfinite(p.rotation));
        }
    }
}

TEST_F(Particles, ATextureNameThatReachesOutsideTheAssetsIsRefusedAndNotOpened)
{
    // A picture of the same name one level up, where ".." would find it.
    Image* outside = Image::createWithPixels(2, 2, std::vector<uint8_t>(16, 255));
    // The name includes the test folder's own unique name, so concurrent runs do not share the
    // file. For /tmp/gk-particles-abc it becomes /tmp/gk-outside-gk-particles-abc.png.
    const std::string above = std::filesystem::path(dir).parent_path().string() + "/gk-outside-" +
        std::filesystem::path(dir).filename().string() + ".png";
    ASSERT_TRUE(outside->saveToPng(above));
    const std::string escape = "../" + std::filesystem::path(above).filename().string();
    // Two of these names lead to the real picture just saved, one absolute and one relative, so a
    // null texture cannot be put down to a missing file. The last goes down one folder and up two,
    // ending one level above the assets without starting with "..".
    for (const std::string& name : {std::string("/etc/passwd"), above, escape, std::string("fx/../../x.png")}) {
        SCOPED_TRACE(name);
        ErrorLines errors;
        RefPtr<ParticleSystemQuad> system(ParticleSystemQuad::create(
            write("reach.plist", description({{"textureFileName", "<string>" + name + "</string>"}}))));
        ASSERT_TRUE(system);
        EXPECT_EQ(system->getTexture(), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("reach.plist"), std::string::npos) << errors.lines[0];
        EXPECT_NE(errors.lines[0].find(name), std::string::npos) << errors.lines[0];
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(name), nullptr);
    }
    // This picture lies beside the test folder, not in it, so TearDown would not delete it.
    std::filesystem::remove(above);
}

TEST_F(Particles, ThePictureIsLookedForNextToTheDescriptionFirst)
{
    std::filesystem::create_directories(dir + "/fx");
    // The size of 2 by 3 differs from the 4 by 4 default picture, so the content size checked
    // below shows which file was loaded. The star exists only in the subfolder, so a search of the
    // asset root alone would not find it.
    Image* star = Image::createWithPixels(2, 3, std::vector<uint8_t>(24, 255));
    ASSERT_TRUE(star->saveToPng(dir + "/fx/star.png"));
    const std::string path = dir + "/fx/star.plist";
    std::ofstream(path) << description({{"textureFileName", "<string>star.png</string>"}});
    RefPtr<ParticleSystemQuad> system(ParticleSystemQuad::create(path));
    ASSERT_TRUE(system);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getContentSize(), (Size{2.f, 3.f}));
}

TEST_F(Particles, AMissingPictureStillGivesARunningEmitterThatDrawsNothing)
{
    ErrorLines errors;
    RefPtr<ParticleSystemQuad> system = load({{"textureFileName", "<string>nothing.png</string>"}});
    ASSERT_TRUE(system);
    // One error is logged at loading, and the emitter is created all the same. Without a texture
    // it goes on simulating but adds nothing to the draw list.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("nothing.png"), std::string::npos);
    run(system.get(), 30);
    EXPECT_GT(system->getParticleCount(), 0u);
    DrawList list;
    system->draw(list, AffineTransform::identity());
    EXPECT_TRUE(list.empty());
}

// --- drawing -------------------------------------------------------------------------------------

class ParticleQuads : public Particles {
protected:
    /// One particle at rest: no speed, no gravity, no spread, size 10, half-transparent orange.
    RefPtr<ParticleSystemQuad> still()
    {
        // The end colour repeats the start colour and the end rotation is 0, so the quad looks the
        // same at any age. The default end size of -1 keeps it at 10.
        RefPtr<ParticleSystemQuad> system = load({{"speed", "<real>0</real>"},
                                                  {"speedVariance", "<real>0</real>"},
                                                  {"gravityy", "<real>0</real>"},
                                                  {"sourcePositionVariancex", "<real>0</real>"},
                                                  {"startParticleSize", "<real>10</real>"},
                                                  {"startParticleSizeVariance", "<real>0</real>"},
                                                  {"startColorAlpha", "<real>0.5</real>"},
                                                  {"finishColorAlpha", "<real>0.5</real>"},
                                                  {"finishColorRed", "<real>1</real>"},
                                                  {"finishColorGreen", "<real>0.5</real>"},
                                                  {"finishColorBlue", "<real>0.25</real>"},
                                                  {"rotationEnd", "<real>0</real>"},
                                                  {"particleLifespan", "<real>100</real>"},
                                                  {"emissionRate", "<real>1</real>"}});
        // The position has to be set before the first update, since the particle is born where the
        // emitter stands. At one a second, 70 frames are about 1.17 seconds, so the second
        // particle is still well away.
        system->setPosition(100.f, 200.f);
        run(system.get(), 70);  // one particle, born at 1 s
        return system;
    }
};

TEST_F(ParticleQuads, EveryLiveParticleGoesOutInOneDrawCall)
{
    RefPtr<ParticleSystemQuad> system = load();
    run(system.get(), 90);
    ASSERT_GT(system->getParticleCount(), 1u);
    DrawList list;
    system->draw(list, system->getNodeToParentTransform());
    // The particles share one texture and one blend function, so they fit in a single run, whose
    // count is in quads.
    ASSERT_EQ(list.runs().size(), 1u);
    EXPECT_EQ(list.runs()[0].count, system->getParticleCount());
}

TEST_F(ParticleQuads, AQuadIsCentredOnItsParticleWithPremultipliedColourAndTheImageUpright)
{
    RefPtr<ParticleSystemQuad> system = still();
    ASSERT_EQ(system->getParticleCount(), 1u);
    const Quad& q = system->buildQuads(system->getNodeToParentTransform())[0];
    // Half of size 10 is 5, so around 100, 200 the corners lie at 95 and 105 across and at 195 and
    // 205 up.
    EXPECT_EQ(q.bl.pos, (Vec2{95.f, 195.f}));
    EXPECT_EQ(q.br.pos, (Vec2{105.f, 195.f}));
    EXPECT_EQ(q.tl.pos, (Vec2{95.f, 205.f}));
    EXPECT_EQ(q.tr.pos, (Vec2{105.f, 205.f}));
    // Each colour channel is multiplied by the alpha of 0.5 and scaled to 255: 127.5 becomes 128,
    // 63.75 becomes 64 and 31.875 becomes 32.
    EXPECT_EQ(q.bl.color, (Color4B{128, 64, 32, 128}));
    EXPECT_EQ(q.tl.v, 0.f);  // v = 0 is the image's top row
    EXPECT_EQ(q.bl.v, 1.f);
    EXPECT_EQ(q.bl.u, 0.f);
    EXPECT_EQ(q.br.u, 1.f);
}

TEST_F(ParticleQuads, MovingAFreeEmitterLeavesItsLiveParticlesBehind)
{
    RefPtr<ParticleSystemQuad> system = still();
    system->setPosition(10000.f, 10000.f);  // parked
    // The transform passed in already contains the new position, yet the quad stays where the
    // particle was born. Building the quads must therefore cancel the emitter's own movement for
    // this position type, which is the default here.
    const Quad& q = system->buildQuads(system->getNodeToParentTransform())[0];
    EXPECT_EQ(q.bl.pos, (Vec2{95.f, 195.f}));
}

TEST_F(ParticleQuads, ARelativeEmitterTakesItsParticlesAlong)
{
    RefPtr<ParticleSystemQuad> system = still();
    system->setPositionType(ParticlePositionType::Relative);
    system->setPosition(300.f, 200.f);
    system->update(kFrame);
    const Quad& q = system->buildQuads(system->getNodeToParentTransform())[0];
    // The emitter moved from 100 to 300 across, so the left edge goes from 95 to 295 while the
    // height stays the same.
    EXPECT_EQ(q.bl.pos, (Vec2{295.f, 195.f}));
}

TEST_F(ParticleQuads, ScalingTheEmitterScalesItsParticles)
{
    RefPtr<ParticleSystemQuad> system = still();
    system->setScale(2.f);
    const Quad& q = system->buildQuads(system->getNodeToParentTransform())[0];
    // The particle sits exactly on the emitter's position, so scaling does not shift its centre.
    // Only the half size doubles from 5 to 10, giving 90 to 110 and 190 to 210.
    EXPECT_EQ(q.bl.pos, (Vec2{90.f, 190.f}));
    EXPECT_EQ(q.tr.pos, (Vec2{110.f, 210.f}));
}

}  // namespace
}  // namespace gk
