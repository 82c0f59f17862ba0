#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting into a std::string.

namespace kavuna {

class StringUtil {
public:
    // Largest text that format() produces, terminating NUL included; longer output is cut.
    static constexpr std::size_t kFormatBufferSize = 102400;

    // The text vsnprintf makes of `format` and its arguments, cut to kFormatBufferSize - 1
    // bytes; empty when the scratch buffer cannot be had.
    [[nodiscard]] static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The same with a va_list.
    [[nodiscard]] static std::string vformat(const char* format, va_list args)
        __attribute__((format(printf, 1, 0)));
};

} // namespace kavuna
