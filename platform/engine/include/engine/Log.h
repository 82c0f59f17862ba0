#pragma once
// The engine's log sink: one line per call, to standard error unless a test captures it.
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// Writes one line through the current sink.
void log(const std::string& line);

// Formats one line printf-style (any length) and writes it through the current sink.
void logFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty function restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace engine
