/*
 * Collects quads in one flat array, described by runs that index into it.
 */
#include "engine/render/DrawList.h"

namespace gk {

void DrawList::addQuads(Texture2D* texture, BlendFunc blend, const Quad* quads, size_t count)
{
    if (count == 0 || !quads) return;
    DrawRun& run = m_runs.emplace_back();
    run.texture = RefPtr(texture);
    run.blend = blend;
    // Taken before the insert: with 10 quads stored, a run of 4 covers 10 to 13.
    run.first = static_cast<uint32_t>(m_quads.size());
    run.count = static_cast<uint32_t>(count);
    m_quads.insert(m_quads.end(), quads, quads + count);
}

void DrawList::clear()
{
    m_runs.clear();
    m_quads.clear();
}

}  // namespace gk
