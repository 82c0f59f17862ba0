#include "engine/android/TextEncoding.h"

namespace engine {
namespace {

constexpr std::uint16_t kReplacement = 0xFFFD;

void appendCodePoint(std::vector<std::uint16_t>& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<std::uint16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<std::uint16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t c) {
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

// The allowed range of the second byte after a lead byte; later bytes are always 80..BF. The
// narrow ranges rule out overlong forms, encoded surrogates and values above U+10FFFF.
struct SecondByteRange {
    unsigned char low;
    unsigned char high;
};
SecondByteRange secondByteRange(unsigned char lead) {
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
    }
}

// The length of the sequence a lead byte starts; 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

std::vector<std::uint16_t> utf8ToUtf16(std::string_view utf8) {
    std::vector<std::uint16_t> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = lead & (0xFF >> (length + 1));
        std::size_t taken = 1;
        for (; taken < static_cast<std::size_t>(length); ++taken) {
            if (i + taken >= utf8.size()) {
                break;
            }
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            const SecondByteRange range =
                taken == 1 ? secondByteRange(lead) : SecondByteRange{0x80, 0xBF};
            if (next < range.low || next > range.high) {
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (taken == static_cast<std::size_t>(length)) {
            appendCodePoint(out, c);
        } else {
            // The valid start of a sequence that breaks off counts as one bad character.
            out.push_back(kReplacement);
        }
        i += taken;
    }
    return out;
}

std::string utf16ToUtf8(const std::uint16_t* units, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace engine
