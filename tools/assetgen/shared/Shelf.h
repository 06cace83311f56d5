#pragma once
// The shelf board the hair salon's tools and the makeup table's rows stand on (shared/Shelf.cpp).

namespace gk::assetgen {

/// The board picture's height in pixels; the rooms stretch it vertically where they show it.
inline constexpr int kShelfBoardHeight = 360;

}  // namespace gk::assetgen
