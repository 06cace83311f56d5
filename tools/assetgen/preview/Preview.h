#pragma once
// Screen previews: the front screens composed from the generated assets at the game's own positions,
// scales and layer squash, so the art can be judged as a player sees it without running the game.

#include <filesystem>
#include <string>

namespace gk::assetgen {

/// Writes "splash.png", "home.png", "select-1.png" .. "select-4.png", "activity-nav.png" and the rooms'
/// previews (preview/Rooms.h), 768 x 1024, into `previewDir`, composed from the assets in `assetDir`. False
/// with `error` naming a missing asset.
bool writePreviews(const std::filesystem::path& assetDir, const std::filesystem::path& previewDir, std::string& error);

/// Writes the hair salon's previews ("salon-*.png", 768 x 1024) into `previewDir` (preview/SalonPreview.cpp).
bool writeSalonPreviews(const std::filesystem::path& assetDir, const std::filesystem::path& previewDir,
                        std::string& error);

/// Writes the makeup table's and the dress-up room's previews ("makeup-*.png", "dressup-*.png", 768 x 1024)
/// into `previewDir` (preview/Rooms.cpp). Every preview is written; false with `error` naming the first
/// that lacks a picture.
bool writeRoomPreviews(const std::filesystem::path& assetDir, const std::filesystem::path& previewDir,
                       std::string& error);

/// Writes the spa's previews ("spa-*.png", 768 x 1024) into `previewDir` (preview/SpaPreview.cpp).
bool writeSpaPreviews(const std::filesystem::path& assetDir, const std::filesystem::path& previewDir,
                      std::string& error);

}  // namespace gk::assetgen
