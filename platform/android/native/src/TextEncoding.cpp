/*
 * Runs the shared conversion templates on std::uint16_t units; malformed input becomes U+FFFD
 * instead of failing.
 */
#include "engine/android/TextEncoding.h"

#include "textcodec/Utf8Utf16.h"

namespace engine {

std::vector<std::uint16_t> utf8ToUtf16(std::string_view utf8) {
    return textcodec::utf8ToUtf16<std::vector<std::uint16_t>>(utf8);
}

std::string utf16ToUtf8(const std::uint16_t* units, std::size_t count) {
    return textcodec::utf16ToUtf8(units, count);
}

} // namespace engine
