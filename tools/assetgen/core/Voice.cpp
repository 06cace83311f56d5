/*
 * Turns a voice asset's file name into words, and speaks text through espeak-ng into float
 * samples. The engine starts on first use and stays up until the process exits; its state is
 * shared, so speak holds one mutex from start-up to the end of synthesis. During that call the
 * engine hands 16-bit chunks to collectSamples, which appends them to speak's local buffer.
 * Resampling to kSampleRate then runs outside the lock.
 */
#include "core/Voice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace gk::assetgen {

std::string wordsFromFileName(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    const std::size_t dot = fileName.find_last_of('.');
    // A dot in first place does not start an extension: ".mp3" becomes "mp3", while "a.b.mp3"
    // becomes "a b".
    if (dot != std::string_view::npos && dot > 0) {
        fileName = fileName.substr(0, dot);
    }
    std::string words;
    for (char c : fileName) {
        const bool separator = c == '_' || c == '-' || c == '.' || std::isspace(static_cast<unsigned char>(c));
        if (separator) {
            if (!words.empty() && words.back() != ' ') {
                words += ' ';
            }
        } else {
            words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words;
}

namespace {

std::mutex g_speechMutex;
// The flags and the rate are read and written with g_speechMutex held.
bool g_speechReady = false;
bool g_speechFailed = false;
int g_speechRate = 22050;

// The events carry the buffer that speak passed to espeak_ng_Synthesize. Returning 0 tells the
// engine to go on; 1 would stop it.
int collectSamples(short* wav, int count, espeak_EVENT* events) {
    if (wav == nullptr || count <= 0 || events == nullptr) {
        return 0;
    }
    auto* sink = static_cast<std::vector<short>*>(events->user_data);
    if (sink != nullptr) {
        sink->insert(sink->end(), wav, wav + count);
    }
    return 0;
}

void shutDownSpeech() { espeak_ng_Terminate(); }

// The caller must hold g_speechMutex. A failed start is remembered, so later calls fail at once
// instead of trying again.
bool startSpeech(std::string& error) {
    if (g_speechReady) {
        return true;
    }
    if (g_speechFailed) {
        error = "espeak-ng is not available";
        return false;
    }
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        g_speechFailed = true;
        error = "espeak-ng could not start (is espeak-ng-data installed?)";
        return false;
    }
    espeak_SetSynthCallback(collectSamples);
    g_speechRate = espeak_ng_GetSampleRate();
    g_speechReady = true;
    std::atexit(shutDownSpeech);
    return true;
}

}  // namespace

bool speak(const std::string& text, const VoiceStyle& style, Pcm& out, std::string& error) {
    std::vector<short> raw;
    int rate = 0;
    {
        const std::lock_guard<std::mutex> lock(g_speechMutex);
        if (!startSpeech(error)) {
            return false;
        }
        if (espeak_ng_SetVoiceByName(style.voice.c_str()) != ENS_OK) {
            error = "espeak-ng has no voice " + style.voice;
            return false;
        }
        // Set for every line because the engine keeps them between calls, and the line before may
        // have used another style.
        espeak_ng_SetParameter(espeakRATE, style.wordsPerMinute, 0);
        espeak_ng_SetParameter(espeakPITCH, style.pitch, 0);
        espeak_ng_SetParameter(espeakRANGE, style.range, 0);
        // The size includes the terminating zero, and &raw reaches collectSamples as user_data.
        const espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                             espeakCHARS_UTF8, nullptr, &raw);
        if (status != ENS_OK) {
            error = "espeak-ng could not speak \"" + text + "\"";
            return false;
        }
        espeak_ng_Synchronize();
        rate = g_speechRate;
    }
    if (raw.empty()) {
        error = "espeak-ng said nothing for \"" + text + "\"";
        return false;
    }
    // Linear interpolation up to the generator's rate; the MP3 encoder's low-pass removes what it images.
    const double step = static_cast<double>(rate) / kSampleRate;
    // A rate of 22050 against an output rate of 44100 would give step 0.5, so 1000 samples become
    // 2000.
    const auto n = static_cast<std::size_t>(static_cast<double>(raw.size()) / step);
    out.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto k = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(k);
        const double a = raw[k] / 32768.0;
        // The last sample has no right neighbour and fades towards zero. With step 0.5, i = 3
        // gives pos 1.5, the midpoint of raw[1] and raw[2].
        const double b = k + 1 < raw.size() ? raw[k + 1] / 32768.0 : 0.0;
        out.samples[i] = static_cast<float>(a + (b - a) * frac);
    }
    return true;
}

}  // namespace gk::assetgen
