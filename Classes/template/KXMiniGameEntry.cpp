#include "template/KXMiniGameEntry.h"

#include "engine/Log.h"

namespace {

KXMiniGameEntry::MainPageBuilder& registeredBuilder() {
    static KXMiniGameEntry::MainPageBuilder builder = nullptr;
    return builder;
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
