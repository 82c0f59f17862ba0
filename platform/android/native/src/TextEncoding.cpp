#include "engine/android/TextEncoding.h"

#include "textcodec/Utf8Utf16.h"

namespace engine {

std::vector<std::uint16_t> utf8ToUtf16(std::string_view utf8) {
    return textcodec::utf8ToUtf16<std::vector<std::uint16_t>>(utf8);
}

std::string utf16ToUtf8(const std::uint16_t* units, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (textcodec::isHighSurrogate(unit) && i + 1 < count && textcodec::isLowSurrogate(units[i + 1])) {
            textcodec::appendUtf8(out, textcodec::combineSurrogates(unit, units[i + 1]));
            ++i;
        } else if (textcodec::isHighSurrogate(unit) || textcodec::isLowSurrogate(unit)) {
            textcodec::appendUtf8(out, textcodec::kReplacementCharacter);
        } else {
            textcodec::appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace engine
