#pragma once
// Where the Android log shim (android/log.h) writes: standard error unless a test installs a sink.
#include <functional>
#include <string>

namespace engine {

using AndroidLogSink = std::function<void(int priority, const std::string& tag, const std::string& text)>;

// Replaces the sink; an empty function restores standard error. Returns the previous sink.
// The sink is called under the log's lock: it must not log itself.
AndroidLogSink setAndroidLogSink(AndroidLogSink sink);

// The letter the log prints for a priority: V, D, I, W, E, F; "?" for any other value.
char androidLogPriorityLetter(int priority);

} // namespace engine
