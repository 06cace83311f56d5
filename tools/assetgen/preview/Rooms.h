#pragma once
// Previews of the makeup table and the dress-up room (see Rooms.cpp for what each shows).

#include <filesystem>
#include <string>

namespace gk::assetgen {

/// Writes "makeup-*.png" and "dressup-*.png" (768 x 1024) into `previewDir` from the assets in `assetDir`.
/// A missing picture leaves a hole and fails the call with `error` naming it; every preview is still written.
bool writeRoomPreviews(const std::filesystem::path& assetDir, const std::filesystem::path& previewDir,
                       std::string& error);

}  // namespace gk::assetgen
