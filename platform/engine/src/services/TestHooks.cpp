/*
 * Puts the engine services into a known state for tests: the singletons are dropped first, then
 * paths, seed, clock and platform settings are applied. Pointers from an earlier getInstance()
 * dangle afterwards.
 */
#include "engine/services/TestHooks.h"

#include "ServiceSlot.h"
#include "engine/services/Application.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/Configuration.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"

namespace engine::testhooks {

void resetServices(const ServicesSetup& setup) {
    notificationCenterSlot().reset();
    userDefaultSlot().reset();
    audioEngineSlot().reset();
    fileUtilsSlot().reset();

    // This builds a fresh FileUtils. UserDefault takes its path from it when next constructed, so
    // it picks up the new folder.
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRootPath(setup.resourceRoot);
    files->setWritablePath(setup.writablePath);
    Random::setSeed(setup.randomSeed);
    Clock::fixTime(setup.wallClockSeconds);
    Configuration::setTextureSupport(true, true);
    Application::setTargetPlatform(TargetPlatform::Android);
    Application::setCurrentLanguage(LanguageType::English);
}

void reopenUserDefault() {
    userDefaultSlot().reset();
}

} // namespace engine::testhooks
