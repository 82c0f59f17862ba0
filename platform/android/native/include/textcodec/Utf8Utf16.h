#pragma once
// The pieces of UTF-8 <-> UTF-16 conversion that the engine's and the SDK's JNI layers share:
// encoding one code point either way, surrogate tests, and the decoding of standard UTF-8 into
// UTF-16 code units. Header-only and free of the engine and of the SDK, so that both can use it
// (Java strings are UTF-16; JNI's own "UTF" functions speak modified UTF-8 instead).
#include <cstddef>
#include <string>
#include <string_view>

namespace textcodec {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

[[nodiscard]] constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
[[nodiscard]] constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point of a high and a low surrogate.
[[nodiscard]] constexpr char32_t combineSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Appends the UTF-16 code units of one code point (a surrogate pair above U+FFFF) to a
// container of 16-bit units (std::u16string, std::vector<std::uint16_t>).
template <typename Units> void appendUtf16(Units& out, char32_t c) {
    using Unit = typename Units::value_type;
    if (c < 0x10000) {
        out.push_back(static_cast<Unit>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<Unit>(0xD800 + (c >> 10)));
        out.push_back(static_cast<Unit>(0xDC00 + (c & 0x3FF)));
    }
}

// Standard UTF-8 to UTF-16 code units. Each invalid stretch (a stray continuation byte, a
// truncated or overlong sequence, an encoded surrogate, a value above U+10FFFF) becomes one
// U+FFFD, following the Unicode "maximal subpart" practice: the valid start of a sequence that
// breaks off counts as one bad character and decoding resumes at the byte that broke it. NUL
// bytes are ordinary characters.
template <typename Units> [[nodiscard]] Units utf8ToUtf16(std::string_view utf8) {
    Units out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            appendUtf16(out, lead);
            ++i;
            continue;
        }
        // The number of continuation bytes, and the allowed range of the first of them: the
        // narrow ranges rule out overlong forms, encoded surrogates and values above U+10FFFF.
        // Later continuation bytes are always 80..BF.
        std::size_t continuation = 0;
        char32_t c = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            c = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            c = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            appendUtf16(out, kReplacementCharacter);
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        std::size_t taken = 0;
        for (; taken < continuation && next < utf8.size(); ++taken, ++next) {
            const auto byte = static_cast<unsigned char>(utf8[next]);
            if (byte < low || byte > high) {
                break;
            }
            c = (c << 6) | (byte & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        appendUtf16(out, taken == continuation ? c : kReplacementCharacter);
        i = next;
    }
    return out;
}

// UTF-16 code units to UTF-8. A surrogate pair becomes one four-byte character; an unpaired
// surrogate becomes U+FFFD.
template <typename Unit> [[nodiscard]] std::string utf16ToUtf8(const Unit* units, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            appendUtf8(out, combineSurrogates(unit, units[i + 1]));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacementCharacter);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace textcodec
