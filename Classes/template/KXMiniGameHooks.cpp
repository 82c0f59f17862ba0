#include "template/KXMiniGameHooks.h"

#include <atomic>

namespace {

std::atomic<KXMiniGameHooks::IntToText> g_convertIntToString{nullptr};

} // namespace

void KXMiniGameHooks::setConvertIntToString(IntToText function) {
    g_convertIntToString.store(function);
}

std::string KXMiniGameHooks::convertIntToString(int value) {
    if (IntToText function = g_convertIntToString.load()) {
        return function(value);
    }
    return std::to_string(value);
}
