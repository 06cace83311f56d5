// glimmerkin-speaker: speaks one line with a fresh espeak-ng engine and writes the samples to stdout.
//
//   glimmerkin-speaker VOICE WORDS_PER_MINUTE PITCH RANGE TEXT
//
// The engine carries state from one utterance into the next (its pitch flutter, its output buffering),
// so the same words spoken second come out as different samples than spoken first. The asset
// generator therefore starts this program once per line (core/Voice.cpp): a line's samples then depend
// on its words and voice alone. Output: one status byte (0 spoken, 1 no engine, 2 no such voice, 3 not
// spoken), the sample rate as a 32-bit integer, then the 16-bit samples, all in the machine's order.

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The order of core/Voice.cpp's SpeechStatus: the first byte of the output.
enum class Status : std::uint8_t { Spoken, NoEngine, NoVoice, NotSpoken };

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

bool writeAll(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

Status speak(const char* voice, int wordsPerMinute, int pitch, int range, const char* text, std::vector<short>& samples,
             std::int32_t& rate) {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        return Status::NoEngine;
    }
    if (espeak_ng_SetVoiceByName(voice) != ENS_OK) {
        return Status::NoVoice;
    }
    espeak_SetSynthCallback(collectSamples);
    espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_ng_SetParameter(espeakPITCH, pitch, 0);
    espeak_ng_SetParameter(espeakRANGE, range, 0);
    if (espeak_ng_Synthesize(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples) !=
        ENS_OK) {
        return Status::NotSpoken;
    }
    espeak_ng_Synchronize();
    rate = espeak_ng_GetSampleRate();
    return Status::Spoken;
}

}  // namespace

const char* const kHelp =
    "usage: glimmerkin-speaker VOICE WORDS_PER_MINUTE PITCH RANGE TEXT\n"
    "Speaks one line with a fresh espeak-ng engine for the asset generator, which starts it once a line.\n"
    "  VOICE             an espeak-ng voice name (en-us, say)\n"
    "  WORDS_PER_MINUTE  the speed\n"
    "  PITCH             the base pitch, 0 to 100\n"
    "  RANGE             how far the pitch moves, 0 to 100\n"
    "  TEXT              the words\n"
    "Writes to stdout one status byte (0 spoken, 1 no engine, 2 no such voice, 3 not spoken), the sample\n"
    "rate as a 32-bit integer, then the 16-bit samples, in the machine's byte order. Exit status: 0 written,\n"
    "1 stdout refused them, 2 a bad command line.\n";

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc != 6) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    std::vector<short> samples;
    std::int32_t rate = 0;
    const Status status =
        speak(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argv[5], samples, rate);
    const bool sent = writeAll(&status, sizeof status) && writeAll(&rate, sizeof rate) &&
        writeAll(samples.data(), samples.size() * sizeof(short));
    // Straight out: the engine's data stay with the process, which ends here.
    ::_exit(sent ? 0 : 1);
}
