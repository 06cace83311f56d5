/*
 * Records what was done to a target as steps over an optional base picture, so that the draws can
 * be replayed. Steps index into m_runs, and runs into m_quads, so the three are filled and emptied
 * together.
 */
#include "engine/render/TargetHistory.h"

#include <utility>

namespace gk {

void TargetHistory::recordClear(Color4F color, ColorMask mask)
{
    // A clear of every channel hides all that came before, so steps and base go; the swap frees
    // the base's memory, which clear() would keep. A partial clear is only appended.
    if (mask == ColorMask::all()) {
        forgetSteps();
        std::vector<uint8_t>().swap(m_base);
    }
    m_steps.push_back({.isClear = true, .color = color, .mask = mask});
}

void TargetHistory::recordDraw(const DrawList& list, ColorMask mask)
{
    if (list.empty()) return;
    if (m_quads.capacity() == 0) {
        // Once for the target's life: whatever fits the limit, so strokes never allocate.
        m_quads.reserve(m_limit / sizeof(Quad) + 1);
        m_runs.reserve(m_limit / sizeof(DrawRun) + 1);
        m_steps.reserve(64);
    }
    Step& step = m_steps.emplace_back();
    step.mask = mask;
    step.firstRun = static_cast<uint32_t>(m_runs.size());
    step.runCount = static_cast<uint32_t>(list.runs().size());
    for (const DrawRun& run : list.runs()) {
        DrawRun& kept = m_runs.emplace_back(run);
        // Re-aimed from the list's quads to m_quads: with 10 quads already kept, the next run
        // starts at 10.
        kept.first = static_cast<uint32_t>(m_quads.size());
        const std::span<const Quad> quads = list.quadsOf(run);
        m_quads.insert(m_quads.end(), quads.begin(), quads.end());
    }
}

void TargetHistory::rebase(std::vector<uint8_t>&& pixels)
{
    forgetSteps();
    m_base = std::move(pixels);
}

void TargetHistory::appendRuns(const Step& step, DrawList& list) const
{
    for (uint32_t i = step.firstRun; i < step.firstRun + step.runCount; ++i) {
        const DrawRun& run = m_runs[i];
        list.addQuads(run.texture.get(), run.blend, m_quads.data() + run.first, run.count);
    }
}

size_t TargetHistory::bytes() const
{
    return m_steps.size() * sizeof(Step) + m_runs.size() * sizeof(DrawRun) + m_quads.size() * sizeof(Quad);
}

void TargetHistory::forgetSteps()
{
    // Clearing keeps capacity, so recordDraw() need not reserve again.
    m_steps.clear();
    m_runs.clear();  // lets go of the pictures
    m_quads.clear();
}

}  // namespace gk
