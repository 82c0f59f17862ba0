#pragma once
// The template's way to the mini-game selection page, which the mini-game framework builds on top
// of the template: the framework registers its page builder (MiniGameMainPage::scene) once at
// start-up, and the scene base's mini-game button asks for the page through here, so the template
// builds and links without the framework. The framework's integer-to-text helper
// (MiniGameUtil::convertIntToString), which the daily bonus box uses, is reached the same way.
// Frame loop only.
#include "engine/core/Scene.h"

#include <string>

class KXMiniGameEntry {
public:
    // Builds the selection page scene, autoreleased and not yet run. The integer is unused by the
    // page; the flag false first clears the mini-games' prop-info node.
    using MainPageBuilder = engine::Scene* (*)(int games, bool keepPropInfo);

    KXMiniGameEntry() = delete;

    // A null builder unregisters. A second registration replaces the first.
    static void setMainPageBuilder(MainPageBuilder builder);
    [[nodiscard]] static bool hasMainPageBuilder();
    // The registered builder's scene; null with a log line while none is registered.
    [[nodiscard]] static engine::Scene* createMainPage(int games, bool keepPropInfo);

    // The framework's decimal text of an integer.
    using IntToText = std::string (*)(int value);
    // A null helper unregisters. A second registration replaces the first.
    static void setIntToText(IntToText helper);
    // The registered helper's text, or the "%d" text of value while none is registered.
    [[nodiscard]] static std::string convertIntToString(int value);
};
