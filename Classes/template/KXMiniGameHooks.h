#pragma once
// The template's one way to the mini-game framework's helpers, which stand above it: the framework
// fills the hooks at start-up, and the template calls them through here. While a hook is empty the
// template answers with its own equivalent, so it links and works alone. Set the hooks before the
// frame loop runs; reads are safe from any thread.
#include <string>

class KXMiniGameHooks {
public:
    using IntToText = std::string (*)(int value);

    KXMiniGameHooks() = delete;

    // The framework's decimal text of an integer (MiniGameUtil::convertIntToString); null empties
    // the hook.
    static void setConvertIntToString(IntToText function);
    // The hook's answer, or the "%d" text of value while the hook is empty.
    [[nodiscard]] static std::string convertIntToString(int value);
};
