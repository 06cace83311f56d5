/*
 * Turns a voice file's name into plain words, and has text spoken as float samples at kSampleRate.
 * speak runs the speaker program once per call with the style and text as arguments, and reads its
 * standard output through a pipe. That output is a short header followed by raw 16-bit samples,
 * which are checked and then resampled into `out`. Calls share no state here, and `out` is written
 * only after every check has passed.
 */
#include "core/Voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gk::assetgen {

std::string wordsFromFileName(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    // Folders go first, so a dot in a folder name is not taken for the extension: "a.b/hello"
    // gives "hello".
    if (slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    const std::size_t dot = fileName.find_last_of('.');
    // A name whose only dot comes first keeps its text: ".mp3" gives "mp3".
    if (dot != std::string_view::npos && dot > 0) {
        fileName = fileName.substr(0, dot);
    }
    std::string words;
    for (char c : fileName) {
        const bool separator = c == '_' || c == '-' || c == '.' || std::isspace(static_cast<unsigned char>(c));
        if (separator) {
            // Leading separators add nothing and a run adds one space, so at most one is left at
            // the end to trim.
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

// Each line is spoken by a speech engine of its own, in the speaker program (speaker/main.cpp, which
// says why), so a voice's samples depend on its words and style alone on any worker.

// What the speaker sends back first: a status byte, then the sample rate.
enum class SpeechStatus : std::uint8_t { Spoken, NoEngine, NoVoice, NotSpoken };

// Everything the speaker wrote until it closed its output.
std::vector<char> readAll(int fd) {
    std::vector<char> bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal can interrupt the read before any data arrives; taking that for the end would
        // cut the speech short.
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
    // Close-on-exec keeps these descriptors out of speakers that other threads start meanwhile; a
    // stray write end there would hold off end of file here. The child's copy on standard output
    // does not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe for the speech engine";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string program = GK_SPEAKER_PROGRAM;
    const std::string rate = std::to_string(style.wordsPerMinute);
    const std::string pitch = std::to_string(style.pitch);
    const std::string range = std::to_string(style.range);
    char* const argv[] = {const_cast<char*>(program.c_str()),
                          const_cast<char*>(style.voice.c_str()),
                          const_cast<char*>(rate.c_str()),
                          const_cast<char*>(pitch.c_str()),
                          const_cast<char*>(range.c_str()),
                          const_cast<char*>(text.c_str()),
                          nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        error = "could not start " + program;
        return false;
    }
    // Reading must come before waitpid: a speaker with more output than the pipe holds would block
    // and never exit. End of file can arrive only because our own write end is already closed.
    const std::vector<char> bytes = readAll(fds[0]);
    ::close(fds[0]);
    int childStatus = 0;
    while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {}
    const std::size_t header = sizeof(SpeechStatus) + sizeof(std::int32_t);
    if (bytes.size() < header || !WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) {
        error = "espeak-ng stopped while speaking \"" + text + "\"";
        return false;
    }
    SpeechStatus status{};
    std::int32_t sampleRate = 0;
    std::memcpy(&status, bytes.data(), sizeof status);
    std::memcpy(&sampleRate, bytes.data() + sizeof status, sizeof sampleRate);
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
    // The header is 5 bytes, so the samples start unaligned and are copied out rather than read in
    // place. An odd last byte is dropped.
    std::vector<short> raw((bytes.size() - header) / sizeof(short));
    std::memcpy(raw.data(), bytes.data() + header, raw.size() * sizeof(short));
    if (raw.empty() || sampleRate <= 0) {
        error = "espeak-ng said nothing for \"" + text + "\"";
        return false;
    }
    // Linear interpolation up to the generator's rate; the MP3 encoder's low-pass removes what it images.
    const double step = static_cast<double>(sampleRate) / kSampleRate;
    // At half kSampleRate, step is 0.5 and 100 raw samples become 200.
    const auto n = static_cast<std::size_t>(static_cast<double>(raw.size()) / step);
    out.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto k = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(k);
        const double a = raw[k] / 32768.0;
        // With step 0.5, i = 3 falls at 1.5, halfway between raw[1] and raw[2]. Past the last
        // sample the line runs towards silence.
        const double b = k + 1 < raw.size() ? raw[k + 1] / 32768.0 : 0.0;
        out.samples[i] = static_cast<float>(a + (b - a) * frac);
    }
    return true;
}

}  // namespace gk::assetgen
