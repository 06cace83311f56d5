#pragma once
// File helpers: whole-file reads and writes that never leave a half-written file in place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gk::assetgen {

/// Writes `bytes` to `path` through a temporary sibling file and a rename, so a reader sees either the
/// old file or the complete new one. Returns false and fills `error` (naming the file) on failure.
bool writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error);

/// Text overload of writeFileAtomically.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);

/// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

/// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> readFileText(const std::filesystem::path& path);

}  // namespace gk::assetgen
