#pragma once

#include <functional>
#include <string>

// The SDK's debug log. By default it writes nothing; a test or a debug build may install a sink
// that receives each formatted line.

namespace kavuna {

class Console {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Formats the line printf-style and hands it to the sink, if one is installed.
    static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Installs the sink for the whole process; an empty sink mutes the log again.
    static void setSink(Sink sink);
};

} // namespace kavuna
