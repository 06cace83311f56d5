#pragma once
// Spoken lines: the words a voice file's name says, spoken by espeak-ng into memory.

#include "core/Pcm.h"

#include <string>
#include <string_view>

namespace gk::assetgen {

/// The words a voice asset's file name says: the extension dropped, underscores, hyphens and dots made
/// spaces, letters lower-cased, runs of spaces collapsed ("NICE SHAMPOO .mp3" -> "nice shampoo").
std::string wordsFromFileName(std::string_view fileName);

/// How a line is spoken: an espeak-ng voice name and variant, words per minute, pitch and pitch range
/// (espeak's 0..100 scales).
struct VoiceStyle {
    std::string voice = "en+f3";  ///< a bright female variant that reads as a cheerful girl
    int wordsPerMinute = 140;  ///< a little slower than espeak's 175, for young players
    int pitch = 78;
    int range = 80;
};

/// Speaks `text` into `out` at kSampleRate, in a fresh speech engine of its own (the speaker program), so the
/// samples depend on the words and style alone and recipes may call it from any runner thread. False
/// with `error` when the speech engine is missing.
bool speak(const std::string& text, const VoiceStyle& style, Pcm& out, std::string& error);

}  // namespace gk::assetgen
