/*
 * Formats printf-style text through a heap buffer made for each call, with the variadic form only
 * wrapping its arguments for the va_list form.
 */
#include "KVStringUtil.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kavuna {

std::string StringUtil::format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string result = vformat(format, args);
    va_end(args);
    return result;
}

std::string StringUtil::vformat(const char* format, va_list args) {
    std::string result;
    // A scratch buffer per call keeps the function reentrant.
    const std::unique_ptr<char, decltype(&std::free)> buffer(
        static_cast<char*>(std::malloc(kFormatBufferSize)), &std::free);
    if (!buffer || format == nullptr) {
        return result;
    }
    const int written = std::vsnprintf(buffer.get(), kFormatBufferSize, format, args);
    if (written < 0) {
        return result;
    }
    // When the text was cut, `written` exceeds what the buffer holds, so the copy stops at the
    // terminating NUL instead of using that count.
    result.assign(buffer.get());
    return result;
}

} // namespace kavuna
