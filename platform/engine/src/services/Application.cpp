/*
 * Keeps the process-wide platform and language settings and tracks which application object is
 * current. These values live in function-local atomics rather than in the objects, so every
 * Application instance reads and writes the same ones. The resource root is not stored here but
 * passed on to FileUtils.
 */
#include "engine/services/Application.h"

#include "engine/Log.h"
#include "engine/services/FileUtils.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

LanguageType languageFromEnvironment() {
    static const struct {
        const char* prefix;
        LanguageType language;
    } kCodes[] = {
        {"en", LanguageType::English},  {"zh", LanguageType::Chinese},   {"fr", LanguageType::French},
        {"it", LanguageType::Italian},  {"de", LanguageType::German},    {"es", LanguageType::Spanish},
        {"nl", LanguageType::Dutch},    {"ru", LanguageType::Russian},   {"ko", LanguageType::Korean},
        {"ja", LanguageType::Japanese}, {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese},
        {"ar", LanguageType::Arabic},   {"nb", LanguageType::Norwegian}, {"no", LanguageType::Norwegian},
        {"pl", LanguageType::Polish},
    };
    // The first variable that is set and not empty decides, even when its language is not in the
    // table: LC_ALL=sv_SE gives English although LANG may say de_DE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        for (const auto& code : kCodes) {
            // Only the two-letter prefix counts, so "pt_BR.UTF-8" is Portuguese. A shorter value
            // such as "C" ends the comparison at its terminator.
            if (std::strncmp(value, code.prefix, 2) == 0) {
                return code.language;
            }
        }
        return LanguageType::English;
    }
    return LanguageType::English;
}

std::atomic<TargetPlatform>& targetPlatform() {
    static std::atomic<TargetPlatform> platform{TargetPlatform::Android};
    return platform;
}

std::atomic<LanguageType>& currentLanguage() {
    // The environment is read once, on first use; later changes to it have no effect on the stored
    // language.
    static std::atomic<LanguageType> language{languageFromEnvironment()};
    return language;
}

std::atomic<Application*>& currentApplication() {
    static std::atomic<Application*> application{nullptr};
    return application;
}

} // namespace

Application::Application() {
    // The exchange registers this object and reports the former one in a single step.
    if (currentApplication().exchange(this) != nullptr) {
        log("Application: a second application object replaces the first");
    }
}

Application::~Application() {
    Application* self = this;
    // The slot is cleared only if it still holds this object. If A was replaced by B, destroying A
    // leaves B registered. A failed exchange overwrites its first argument, hence the local copy
    // of the pointer.
    currentApplication().compare_exchange_strong(self, nullptr);
}

Application* Application::getInstance() {
    static Application plain{PlainTag{}};
    Application* current = currentApplication().load();
    // With no application registered, callers get the shared plain object, so the result is never
    // null.
    return current ? current : &plain;
}

TargetPlatform Application::getTargetPlatform() const {
    return targetPlatform().load();
}

void Application::setTargetPlatform(TargetPlatform platform) {
    targetPlatform().store(platform);
}

LanguageType Application::getCurrentLanguage() const {
    return currentLanguage().load();
}

void Application::setCurrentLanguage(LanguageType language) {
    currentLanguage().store(language);
}

void Application::setResourceRootPath(const std::string& path) {
    FileUtils::getInstance()->setResourceRootPath(path);
}

std::string Application::getResourceRootPath() const {
    return FileUtils::getInstance()->getResourceRootPath();
}

} // namespace engine
