#include "core/Voice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gk::assetgen {

std::string wordsFromFileName(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    const std::size_t dot = fileName.find_last_of('.');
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

// The speech engine carries state from one utterance into the next (its pitch flutter, its output
// buffering): the same words spoken second come out as different bytes than spoken first. A voice's
// bytes must depend on its words alone, whichever worker speaks it after whatever line, so each line is
// spoken by a fresh engine in a child process of its own that writes the samples into a pipe. This
// process never starts the engine itself.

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

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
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

// What the child sends back, in order: a status byte, the sample rate, then the samples.
enum class SpeechStatus : std::uint8_t { Spoken, NoEngine, NoVoice, NotSpoken };

[[noreturn]] void speakInChild(int fd, const std::string& text, const VoiceStyle& style) {
    std::vector<short> raw;
    SpeechStatus status = SpeechStatus::Spoken;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        status = SpeechStatus::NoEngine;
    } else if (espeak_ng_SetVoiceByName(style.voice.c_str()) != ENS_OK) {
        status = SpeechStatus::NoVoice;
    } else {
        espeak_SetSynthCallback(collectSamples);
        espeak_ng_SetParameter(espeakRATE, style.wordsPerMinute, 0);
        espeak_ng_SetParameter(espeakPITCH, style.pitch, 0);
        espeak_ng_SetParameter(espeakRANGE, style.range, 0);
        if (espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                 &raw) != ENS_OK) {
            status = SpeechStatus::NotSpoken;
        }
        espeak_ng_Synchronize();
    }
    const std::int32_t rate = status == SpeechStatus::Spoken ? espeak_ng_GetSampleRate() : 0;
    const bool sent = writeAll(fd, &status, sizeof status) && writeAll(fd, &rate, sizeof rate) &&
                      writeAll(fd, raw.data(), raw.size() * sizeof(short));
    ::_exit(sent ? 0 : 1);
}

// Everything the child wrote until it closed the pipe.
std::vector<char> readAll(int fd) {
    std::vector<char> bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

}  // namespace

bool speak(const std::string& text, const VoiceStyle& style, Pcm& out, std::string& error) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe for the speech engine";
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        error = "could not start the speech engine's process";
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        speakInChild(fds[1], text, style);
    }
    ::close(fds[1]);
    const std::vector<char> bytes = readAll(fds[0]);
    ::close(fds[0]);
    int childStatus = 0;
    while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
    }
    const std::size_t header = sizeof(SpeechStatus) + sizeof(std::int32_t);
    if (bytes.size() < header || !WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) {
        error = "espeak-ng stopped while speaking \"" + text + "\"";
        return false;
    }
    SpeechStatus status{};
    std::int32_t rate = 0;
    std::memcpy(&status, bytes.data(), sizeof status);
    std::memcpy(&rate, bytes.data() + sizeof status, sizeof rate);
    switch (status) {
        case SpeechStatus::NoEngine:
            error = "espeak-ng could not start (is espeak-ng-data installed?)";
            return false;
        case SpeechStatus::NoVoice:
            error = "espeak-ng has no voice " + style.voice;
            return false;
        case SpeechStatus::NotSpoken:
            error = "espeak-ng could not speak \"" + text + "\"";
            return false;
        case SpeechStatus::Spoken:
            break;
    }
    std::vector<short> raw((bytes.size() - header) / sizeof(short));
    std::memcpy(raw.data(), bytes.data() + header, raw.size() * sizeof(short));
    if (raw.empty() || rate <= 0) {
        error = "espeak-ng said nothing for \"" + text + "\"";
        return false;
    }
    // Linear interpolation up to the generator's rate; the MP3 encoder's low-pass removes what it images.
    const double step = static_cast<double>(rate) / kSampleRate;
    const auto n = static_cast<std::size_t>(static_cast<double>(raw.size()) / step);
    out.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto k = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(k);
        const double a = raw[k] / 32768.0;
        const double b = k + 1 < raw.size() ? raw[k + 1] / 32768.0 : 0.0;
        out.samples[i] = static_cast<float>(a + (b - a) * frac);
    }
    return true;
}

}  // namespace gk::assetgen
