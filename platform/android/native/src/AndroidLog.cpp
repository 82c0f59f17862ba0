/*
 * Implements the NDK's log functions by funnelling them all into writeLine. The print form wraps
 * its arguments for the vprint form, which formats them into a string of the right size; the plain
 * write passes its text on directly. One mutex guards the one replaceable sink, and standard error
 * takes the line when no sink is set.
 */
#include "engine/android/AndroidLog.h"

#include <android/log.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

AndroidLogSink& currentSink() {
    static AndroidLogSink sink;
    return sink;
}

int writeLine(int priority, const char* tag, const std::string& text) {
    const std::string tagText = tag != nullptr ? tag : "";
    // The lock is held while the sink runs, so lines from several threads cannot mix. The mutex is
    // not recursive: a sink must neither log through these functions nor replace the sink.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(priority, tagText, text);
    } else {
        std::fprintf(stderr, "%c/%s: %s\n", androidLogPriorityLetter(priority), tagText.c_str(),
                     text.c_str());
    }
    return static_cast<int>(text.size());
}

} // namespace

AndroidLogSink setAndroidLogSink(AndroidLogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    AndroidLogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

char androidLogPriorityLetter(int priority) {
    switch (priority) {
    case ANDROID_LOG_VERBOSE:
        return 'V';
    case ANDROID_LOG_DEBUG:
        return 'D';
    case ANDROID_LOG_INFO:
        return 'I';
    case ANDROID_LOG_WARN:
        return 'W';
    case ANDROID_LOG_ERROR:
        return 'E';
    case ANDROID_LOG_FATAL:
        return 'F';
    default:
        return '?';
    }
}

} // namespace engine

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    if (text == nullptr) {
        return -1;
    }
    return engine::writeLine(prio, tag, text);
}

extern "C" int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    if (fmt == nullptr) {
        return -1;
    }
    // Measuring uses up a va_list, so it works on a copy and leaves ap fresh for the second pass.
    va_list measure;
    va_copy(measure, ap);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (length < 0) {
        return -1;
    }
    // One extra byte takes the NUL that vsnprintf writes: "abc" needs 4 bytes and is then cut to
    // 3.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, ap);
    text.resize(static_cast<std::size_t>(length));
    return engine::writeLine(prio, tag, text);
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const int written = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return written;
}
