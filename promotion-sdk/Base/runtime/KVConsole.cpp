/*
 * Formats debug lines and hands them to a replaceable sink held in a process-wide slot.
 */
#include "KVConsole.h"

#include "KVFunctionSlot.h"
#include "KVStringUtil.h"

#include <cstdarg>

namespace kavuna {

namespace {

FunctionSlot<Console::Sink>& sinkSlot() {
    static auto* const slot = new FunctionSlot<Console::Sink>(); // never destroyed, see KVSdkLock.cpp
    return *slot;
}

} // namespace

void Console::log(const char* format, ...) {
    const auto sink = sinkSlot().get();
    // Leaves before any formatting, so a muted log costs little more than the slot lookup and its
    // arguments.
    if (!sink) {
        return;
    }
    va_list args;
    va_start(args, format);
    const std::string line = StringUtil::vformat(format, args);
    va_end(args);
    (*sink)(line);
}

void Console::setSink(Sink sink) {
    sinkSlot().set(std::move(sink));
}

} // namespace kavuna
