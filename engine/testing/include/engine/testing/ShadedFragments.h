#pragma once
// What a GPU with an early depth test shades of a frame plan, for benchmarks: the plan's covered area
// (FramePlan::fragments) counts every fragment rasterised, also those a depth test throws away before
// the fragment shader runs, which on a phone cost a small part of a shaded one.

#include "engine/render/FramePlan.h"
#include "engine/render/FramePlanner.h"

namespace gk {

/// The fragments of `plan` on `target` that pass the depth test (every fragment of a draw without
/// one): the plan drawn in its order, a fragment at each pixel centre its triangle covers (top-left
/// rule), depth cleared to the far end where a draw asks, tested LESS and written by the opaque
/// pass, as the GLES backend draws it.
[[nodiscard]] double shadedFragments(const FramePlan& plan, const PlanTarget& target);

}  // namespace gk
