#pragma once
// MP3 encoding (libmp3lame) of the generator's sounds, and a small reader for tests and previews.

#include "core/Pcm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gk::assetgen {

/// Encodes `pcm` as a mono constant-bit-rate MP3 at `kbps` with a LAME/Info tag (which carries the encoder
/// delay and padding for gapless players). False with `error` on failure.
bool encodeMp3(const Pcm& pcm, int kbps, std::vector<std::uint8_t>& out, std::string& error);

/// Decodes an MP3 in memory back to samples (the first channel). False with `error` when no frame decodes.
bool decodeMp3(const std::vector<std::uint8_t>& bytes, Pcm& out, std::string& error);

}  // namespace gk::assetgen
