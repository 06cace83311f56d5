#pragma once
// Shared helpers of the game's tests: a Harness running the game, and the walk to each screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/AppEntry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/testing/Harness.h"

namespace gametest {

/// Starts the game in a fresh Harness (one per test) and runs its first frame.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    /// (Re)starts the app with `options`; the previous Harness goes first.
    void start(gk::HarnessOptions options = {})
    {
        h.reset();
        h = std::make_unique<gk::Harness>(glimmerkinEntryPoints(), options);
        h->launch();
        h->frames(1);
    }

    /// The running screen's layer as its game class, or null when another screen runs.
    template <class T>
    T* screen() const
    {
        return dynamic_cast<T*>(h->getRunningLayer());
    }

    // Each walk fails the test when the screen it leads to did not open, so a test that walks to a
    // screen cannot pass on whatever screen navigation left running.

    /// Taps the splash play button: the home screen opens.
    void toHome()
    {
        h->tap(398, 177);
        h->frames(1);
        ASSERT_EQ(h->getRunningLayerName(), "HelloWorld") << "the play button did not open the home screen";
    }
    /// From the splash, through home, to the select screen.
    void toSelect()
    {
        toHome();
        if (HasFatalFailure()) return;
        h->tap(554, 545);
        h->frames(1);
        ASSERT_EQ(h->getRunningLayerName(), "viewselect") << "the start button did not open the select screen";
    }
    /// From the splash to the activity on select-screen page `page` (1 spa .. 4 dress-up), after the
    /// whole slide-in.
    void toActivity(int page)
    {
        static constexpr const char* kRoomOnPage[] = {"SpaView", "HairSalon", "makeup", "dressup"};
        ASSERT_TRUE(page >= 1 && page <= 4) << "no select-screen page " << page;
        toSelect();
        if (HasFatalFailure()) return;
        for (int i = 1; i < page; ++i) {
            h->tap(700, 401);
        }
        // The picture stands at (384, 390) in a layer squashed about (384, 512).
        h->tap(384, 512 + (390 - 512) * 0.85f);
        h->wait(1.2);
        ASSERT_EQ(h->getRunningLayerName(), kRoomOnPage[page - 1]) << "page " << page << " did not open its room";
    }

    /// Java calls (found methods) named `method`, in order.
    std::vector<gk::TraceEvent> javaCalls(const std::string& method) const
    {
        std::vector<gk::TraceEvent> out;
        for (const gk::TraceEvent& e : h->events("java")) {
            if (e.has("method", method) && found(e)) {
                out.push_back(e);
            }
        }
        return out;
    }
    /// Log lines equal to `text`.
    int logCount(const std::string& text) const
    {
        int n = 0;
        for (const gk::TraceEvent& e : h->events("log")) {
            n += e.has("text", text) ? 1 : 0;
        }
        return n;
    }
    /// Audio events with op `op` (and `file`, when given).
    std::vector<gk::TraceEvent> audioOps(const std::string& op, const std::string& file = {}) const
    {
        std::vector<gk::TraceEvent> out;
        for (const gk::TraceEvent& e : h->events("audio")) {
            if (e.has("op", op) && (file.empty() || e.has("file", file))) {
                out.push_back(e);
            }
        }
        return out;
    }
    /// A button's normal and selected pictures as "normal | selected".
    static std::string bothImages(const gk::MenuItemImage* item)
    {
        const gk::Node* normal = item->getNormalImage();
        const gk::Node* selected = item->getSelectedImage();
        return (normal ? normal->getTextureName() : "-") + " | " + (selected ? selected->getTextureName() : "-");
    }
    static bool found(const gk::TraceEvent& e)
    {
        const gk::TraceValue* v = e.field("found");
        return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
    }
    static double number(const gk::TraceEvent& e, const char* name)
    {
        const gk::TraceValue* v = e.field(name);
        if (!v) return -1e30;
        if (std::holds_alternative<double>(*v)) return std::get<double>(*v);
        if (std::holds_alternative<int64_t>(*v)) return static_cast<double>(std::get<int64_t>(*v));
        if (std::holds_alternative<bool>(*v)) return std::get<bool>(*v) ? 1 : 0;
        return -1e30;
    }

    std::unique_ptr<gk::Harness> h;
};

}  // namespace gametest
