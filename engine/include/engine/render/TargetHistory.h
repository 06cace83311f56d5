#pragma once
// What a render target holds, kept so that its pixels can be made again on a new GL context: a lost
// context (a re-created surface, the phone unlocked) takes every GL object with it, whether or not
// the app went to the background first. The history is a base (pixels the backend read back at its
// last snapshot, or transparent) and every clear and drawing since, in order, each with the colour
// mask it was made under; a clear of every channel starts afresh. A backend replays it on the new
// context. When it grows past `limit` bytes (the backend uses the target's own size) the backend reads
// the pixels back as the new base instead, once in a long while, so the history holds at most about
// twice the target's bytes, plus the pictures its drawing used (held until the next fresh start).
// Storage is reserved on the first drawing and kept, so recording allocates nothing once warm.
// GL-free.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace gk {

class TargetHistory {
public:
    /// One clear or one flushed draw list, under `mask`.
    struct Step {
        bool isClear = false;
        Color4F color;  // a clear's colour (straight alpha, as given to Renderer::clear)
        ColorMask mask;
        uint32_t firstRun = 0, runCount = 0;  // a drawing's runs
    };

    explicit TargetHistory(size_t limit) : m_limit(limit) {}

    /// A clear of the whole target. With every channel written it is all that matters from now on.
    void recordClear(Color4F color, ColorMask mask);
    /// Copies what `list` drew into the target under `mask` (the textures are held).
    void recordDraw(const DrawList& list, ColorMask mask);
    /// True once the recorded steps hold more than the limit: time for a snapshot.
    [[nodiscard]] bool isOverLimit() const { return bytes() > m_limit; }
    /// The base's buffer, handed to the backend to read the pixels back into (the base is empty
    /// until rebase()).
    [[nodiscard]] std::vector<uint8_t> takeBase() { return std::move(m_base); }
    /// The backend read the pixels back: they are the new base, the steps go (their storage kept).
    void rebase(std::vector<uint8_t>&& pixels);

    /// The base's texels as the backend read them (empty: transparent).
    [[nodiscard]] const std::vector<uint8_t>& base() const { return m_base; }
    [[nodiscard]] std::span<const Step> steps() const { return m_steps; }
    /// Adds a drawing step's runs to `list`, to be drawn again.
    void appendRuns(const Step& step, DrawList& list) const;
    /// Bytes the steps hold (quads, runs and steps; the base not counted).
    [[nodiscard]] size_t bytes() const;

private:
    void forgetSteps();

    size_t m_limit;
    std::vector<uint8_t> m_base;
    std::vector<Step> m_steps;
    std::vector<DrawRun> m_runs;  // `first` indexes m_quads
    std::vector<Quad> m_quads;
};

}  // namespace gk
