#pragma once
// Shared fixtures of the scene and input suites: a director with a 768 x 1024 view, textures made in
// memory, a renderer that records quads, a log sink that records lines, and touch helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace gk::test {

inline constexpr float kFrame = 1.f / 60.f;

/// A texture of `w` x `h` pixels made in memory and cached under `name` (so Sprite::create(name) works).
inline Texture2D* makeTexture(const std::string& name, int w, int h)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 255);
    Image* image = Image::createWithPixels(w, h, std::move(pixels));
    Texture2D* texture = Texture2D::createWithImage(image, name);
    TextureCache::getInstance()->addTexture(name, texture);
    return texture;
}

/// Records every line logged while it is installed.
class RecordingLogSink : public LogSink {
public:
    RecordingLogSink() { setLogSink(this); }
    ~RecordingLogSink() override { setLogSink(nullptr); }
    void onLog(LogLevel level, const char* tag, const char* text) override
    {
        (level == LogLevel::Error ? errors : lines).emplace_back(text);
    }
    std::vector<std::string> errors;
    std::vector<std::string> lines;
};

/// Records the quads drawn in each frame, one entry per run of the draw list; everything else goes to a
/// null renderer.
class RecordingRenderer : public Renderer {
public:
    struct Call {
        Texture2D* texture;
        BlendFunc blend;
        std::vector<Quad> quads;
    };
    void beginFrame(Size canvas) override
    {
        calls.clear();
        ++frames;
        lastCanvas = canvas;
        m_null.beginFrame(canvas);
    }
    void flush() override
    {
        for (const DrawRun& run : getDrawList().runs()) {
            const auto quads = getDrawList().quadsOf(run);
            calls.push_back({run.texture.get(), run.blend, std::vector<Quad>(quads.begin(), quads.end())});
        }
        getDrawList().clear();
    }
    void endFrame() override
    {
        flush();
        m_null.endFrame();
    }
    void setColorMask(ColorMask mask) override { m_null.setColorMask(mask); }
    [[nodiscard]] ColorMask getColorMask() const override { return m_null.getColorMask(); }
    RefPtr<RenderTarget> createTarget(int width, int height) override { return m_null.createTarget(width, height); }
    void pushTarget(RenderTarget* target) override { m_null.pushTarget(target); }
    void popTarget() override { m_null.popTarget(); }
    void clear(Color4F color) override { m_null.clear(color); }
    RefPtr<Image> readTarget(RenderTarget* target) override { return m_null.readTarget(target); }
    RefPtr<Image> readFramebuffer() override { return m_null.readFramebuffer(); }
    void setSurfaceSize(int width, int height) override { m_null.setSurfaceSize(width, height); }
    [[nodiscard]] int getSurfaceWidth() const override { return m_null.getSurfaceWidth(); }
    [[nodiscard]] int getSurfaceHeight() const override { return m_null.getSurfaceHeight(); }
    void saveTargetsForBackground() override {}
    void recreateContext() override {}
    [[nodiscard]] uint32_t getDrawCallCount() const override { return static_cast<uint32_t>(calls.size()); }
    [[nodiscard]] RenderStats getStats() const override { return m_null.getStats(); }

    std::vector<Call> calls;
    int frames = 0;
    Size lastCanvas;

private:
    NullRenderer m_null;
};

/// A director on a 768 x 1024 canvas shown on a frame of the same size; reset after each test.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::getInstance()->reset();
        GLView* view = GLView::getInstance();
        view->setFrameSize(768.f, 1024.f);
        view->setDesignResolutionSize(768.f, 1024.f, ResolutionPolicy::ExactFit);
        Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override
    {
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::getCurrent().drain();
    }

    static Director* director() { return Director::getInstance(); }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    /// A scene holding `layer`, made the running one (one frame runs).
    static Scene* runScene(Node* child)
    {
        Scene* scene = Scene::create();
        scene->addChild(child);
        Director::getInstance()->runWithScene(scene);
        frames(1);
        return scene;
    }

    /// Touch `id` at a canvas point (converted to view pixels of the view).
    static void touch(const char* phase, Vec2 canvas, int id = 0)
    {
        GLView* view = GLView::getInstance();
        const Vec2 p = view->canvasToView(canvas);
        const int ids[] = {id};
        const float xs[] = {p.x};
        const float ys[] = {p.y};
        const std::string ph = phase;
        if (ph == "down") view->handleTouchesBegin(1, ids, xs, ys);
        if (ph == "move") view->handleTouchesMove(1, ids, xs, ys);
        if (ph == "up") view->handleTouchesEnd(1, ids, xs, ys);
        if (ph == "cancel") view->handleTouchesCancel(1, ids, xs, ys);
    }
};

/// A layer that records what its all-at-once handlers see (canvas points of the first touch).
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create()
    {
        auto layer = RefPtr<RecordingLayer>::adopt(new RecordingLayer());
        layer->init();
        layer->setTouchEnabled(true);
        return autoreleased(std::move(layer));
    }
    void onTouchesBegan(const std::vector<Touch*>& touches) override { record("began", touches); }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { record("moved", touches); }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { record("ended", touches); }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { record("cancelled", touches); }
    void keyBackClicked() override { ++backKeys; }

    std::vector<std::string> events;
    int backKeys = 0;
    std::function<void(const std::string&)> onEvent;

private:
    void record(const char* what, const std::vector<Touch*>& touches)
    {
        events.push_back(std::string(what) + ":" + std::to_string(touches.size()));
        if (onEvent) onEvent(what);
    }
};

}  // namespace gk::test
