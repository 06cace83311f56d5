/*
 * Turns mono samples into a constant-bit-rate MP3 held in memory and reads MP3 bytes back, through
 * libmp3lame and its hip decoder. Each call creates its own handle inside a small owning class, so
 * early returns release it and no state carries over between calls. Encoding rounds to 16 bits,
 * feeds fixed chunks, flushes, and then overwrites the reserved first frame with the finished tag;
 * the tag comes last because it describes the complete stream. Decoding feeds small slices and
 * drains the frames they complete before feeding more.
 */
#include "core/Mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace gk::assetgen {

namespace {

// Owns one lame encoder handle.
class Encoder {
public:
    Encoder() : m_flags(lame_init()) {}
    ~Encoder() {
        if (m_flags != nullptr) {
            lame_close(m_flags);
        }
    }
    // A copy would close the same handle a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    [[nodiscard]] lame_global_flags* get() const { return m_flags; }

private:
    lame_global_flags* m_flags;
};

// Owns one hip decoder handle; it is released only if creation succeeded.
class Decoder {
public:
    Decoder() : m_hip(hip_decode_init()) {}
    ~Decoder() {
        if (m_hip != nullptr) {
            hip_decode_exit(m_hip);
        }
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    [[nodiscard]] hip_t get() const { return m_hip; }

private:
    hip_t m_hip;
};

// Swallows the library's own printed reports; failures reach the caller through return codes and
// `error`.
void silentLameReports(const char*, va_list) {}

}  // namespace

bool encodeMp3(const Pcm& pcm, int kbps, std::vector<std::uint8_t>& out, std::string& error) {
    Encoder encoder;
    lame_global_flags* lame = encoder.get();
    if (lame == nullptr) {
        error = "MP3 encoder could not start";
        return false;
    }
    lame_set_errorf(lame, silentLameReports);
    lame_set_debugf(lame, silentLameReports);
    lame_set_msgf(lame, silentLameReports);
    lame_set_num_channels(lame, 1);
    // Equal input and output rates keep LAME from resampling, which it may otherwise choose to do
    // at low bit rates.
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);
    // Has to follow all the setters above, since it fixes the encoder's configuration.
    if (lame_init_params(lame) < 0) {
        error = "MP3 encoder rejected its settings";
        return false;
    }
    std::vector<short> pcm16(pcm.samples.size());
    for (std::size_t i = 0; i < pcm16.size(); ++i) {
        // Without the clamp a sample of 1.2 would become 39320, beyond what a short holds. Full
        // scale maps to 32767 and -1.0 to -32767.
        const double s = std::clamp(static_cast<double>(pcm.samples[i]), -1.0, 1.0);
        pcm16[i] = static_cast<short>(std::lround(s * 32767.0));
    }
    out.clear();
    constexpr int kChunk = 8192;
    // LAME's worst-case output for n samples is 1.25 * n + 7200 bytes, here 10240 + 7200 = 17440.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(kChunk * 5 / 4 + 7200));
    for (std::size_t start = 0; start < pcm16.size(); start += kChunk) {
        const int n = static_cast<int>(std::min<std::size_t>(kChunk, pcm16.size() - start));
        const int written =
            lame_encode_buffer(lame, pcm16.data() + start, nullptr, n, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            error = "MP3 encoding failed (" + std::to_string(written) + ")";
            return false;
        }
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    // The encoder still holds samples of unfinished frames; without the flush the end of the sound
    // would be missing.
    const int flushed = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) {
        error = "MP3 encoding failed at the end";
        return false;
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);
    // The first frame was reserved for the tag; now that the stream is complete, fill it in.
    std::vector<unsigned char> tag(buffer.size());
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size()) {
        std::memcpy(out.data(), tag.data(), tagSize);
    }
    return true;
}

bool decodeMp3(const std::vector<std::uint8_t>& bytes, Pcm& out, std::string& error) {
    Decoder decoder;
    if (decoder.get() == nullptr) {
        error = "MP3 decoder could not start";
        return false;
    }
    hip_set_errorf(decoder.get(), silentLameReports);
    hip_set_debugf(decoder.get(), silentLameReports);
    hip_set_msgf(decoder.get(), silentLameReports);
    out.samples.clear();
    // One frame at a time (hip_decode1): the all-frames call writes as many frames as the input holds.
    std::vector<short> left(1152 * 4);
    // Gives the decoder room for a second channel, whose samples are not used.
    std::vector<short> right(1152 * 4);
    std::vector<unsigned char> input(bytes.begin(), bytes.end());
    constexpr std::size_t kFeed = 512;
    for (std::size_t start = 0; start < input.size(); start += kFeed) {
        const std::size_t n = std::min(kFeed, input.size() - start);
        int got = hip_decode1(decoder.get(), input.data() + start, n, left.data(), right.data());
        // Calls with no new input drain frames the decoder already holds.
        while (got > 0) {
            for (int i = 0; i < got; ++i) {
                // The divisor is 32768 while encoding multiplies by 32767, so full scale comes
                // back as about 0.99997.
                out.samples.push_back(static_cast<float>(left[static_cast<std::size_t>(i)] / 32768.0));
            }
            got = hip_decode1(decoder.get(), input.data(), 0, left.data(), right.data());
        }
        if (got < 0) {
            error = "MP3 stream is damaged";
            return false;
        }
    }
    // Empty input also ends here, because the feeding loop never runs.
    if (out.samples.empty()) {
        error = "no MP3 frame decoded";
        return false;
    }
    return true;
}

}  // namespace gk::assetgen
