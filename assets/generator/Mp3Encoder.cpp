#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>

namespace assetgen {
namespace {

struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LameEncoder = std::unique_ptr<lame_global_flags, LameClose>;

// At 22050 Hz a frame of a lower bitrate is too small to hold the Info tag, and without the tag a
// decoder cannot tell the encoder's padding from the tone.
constexpr int kBitrateKbps = 64;
// LAME's speed and quality trade-off: 0 is the slowest search, 9 the fastest.
constexpr int kQuality = 5;

} // namespace

std::vector<uint8_t> encodeMp3(const std::vector<int16_t>& samples, int sampleRate) {
    LameEncoder encoder(lame_init());
    if (!encoder || samples.empty()) {
        return {};
    }
    lame_global_flags* flags = encoder.get();
    lame_set_num_channels(flags, 1);
    lame_set_mode(flags, MONO);
    lame_set_in_samplerate(flags, sampleRate);
    lame_set_out_samplerate(flags, sampleRate);
    lame_set_VBR(flags, vbr_off);
    lame_set_brate(flags, kBitrateKbps);
    lame_set_quality(flags, kQuality);
    lame_set_write_id3tag_automatic(flags, 0);
    lame_set_bWriteVbrTag(flags, 1);
    if (lame_init_params(flags) < 0) {
        return {};
    }
    // The largest stream the library says a buffer of samples can give: 1.25 bytes a sample and
    // 7200 more, and the flush fits in the same margin.
    std::vector<uint8_t> stream(samples.size() * 5 / 4 + 2 * 7200);
    const int count = static_cast<int>(samples.size());
    const int encoded = lame_encode_buffer(flags, samples.data(), samples.data(), count, stream.data(),
                                           static_cast<int>(stream.size()));
    if (encoded < 0) {
        return {};
    }
    const int flushed =
        lame_encode_flush(flags, stream.data() + encoded, static_cast<int>(stream.size()) - encoded);
    if (flushed < 0) {
        return {};
    }
    stream.resize(static_cast<size_t>(encoded) + static_cast<size_t>(flushed));
    // The stream opens with a blank frame of the tag's size; the tag, complete only once every frame
    // is counted, takes its place.
    const size_t tagBytes = lame_get_lametag_frame(flags, stream.data(), stream.size());
    if (tagBytes == 0 || tagBytes > stream.size()) {
        return {};
    }
    return stream;
}

} // namespace assetgen
