#pragma once
// Conversions between standard UTF-8 (the native side's texts) and UTF-16 (Java's strings).
// JNI's own "UTF" functions speak modified UTF-8, which differs for NUL and for characters
// outside the Basic Multilingual Plane, so the JNI helper converts with these instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 to UTF-16 code units. Each invalid stretch (a stray continuation byte, a truncated or
// overlong sequence, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD, following
// the Unicode "maximal subpart" practice; the rest of the text is kept.
std::vector<std::uint16_t> utf8ToUtf16(std::string_view utf8);

// UTF-16 code units to UTF-8. A surrogate pair becomes one four-byte character; an unpaired
// surrogate becomes U+FFFD.
std::string utf16ToUtf8(const std::uint16_t* units, std::size_t count);

} // namespace engine
