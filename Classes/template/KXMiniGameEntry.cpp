#include "template/KXMiniGameEntry.h"

#include "engine/Log.h"

namespace {

KXMiniGameEntry::MainPageBuilder& registeredBuilder() {
    static KXMiniGameEntry::MainPageBuilder builder = nullptr;
    return builder;
}

KXMiniGameEntry::IntToText& registeredIntToText() {
    static KXMiniGameEntry::IntToText helper = nullptr;
    return helper;
}

} // namespace

void KXMiniGameEntry::setMainPageBuilder(MainPageBuilder builder) {
    registeredBuilder() = builder;
}

bool KXMiniGameEntry::hasMainPageBuilder() {
    return registeredBuilder() != nullptr;
}

engine::Scene* KXMiniGameEntry::createMainPage(int games, bool keepPropInfo) {
    MainPageBuilder builder = registeredBuilder();
    if (builder == nullptr) {
        engine::log("KXMiniGameEntry: no mini-game selection page is registered");
        return nullptr;
    }
    return builder(games, keepPropInfo);
}

void KXMiniGameEntry::setIntToText(IntToText helper) {
    registeredIntToText() = helper;
}

std::string KXMiniGameEntry::convertIntToString(int value) {
    if (IntToText helper = registeredIntToText()) {
        return helper(value);
    }
    return std::to_string(value);
}
