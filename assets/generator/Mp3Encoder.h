#pragma once
// MP3 encoding of the pack's tones, through LAME.
#include <cstdint>
#include <vector>

namespace assetgen {

// The MP3 stream of the mono 16-bit `samples` at `sampleRate` Hz (an MPEG-2 rate such as 22050 or
// an MPEG-1 rate such as 44100):
//   - first frame: an Info tag (LAME's layout: frame and byte counts, seek table, encoder delay and
//     padding), so a decoder that reads it gives back exactly `samples`, with no silence added at
//     either end;
//   - then Layer III frames of one channel at a constant 64 kbit/s;
//   - no ID3 tag at either end.
// The same samples give the same bytes every time. Empty when there are no samples or the encoder
// refuses the rate.
std::vector<uint8_t> encodeMp3(const std::vector<int16_t>& samples, int sampleRate);

} // namespace assetgen
