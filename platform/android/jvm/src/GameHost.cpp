/*
 * Brings the game up inside this process: finds the shared library the program is linked against,
 * starts the Java VM, has Java load that library, then drives the engine's application object and
 * the SDK's Java facade side by side. Launching loads first, since loading is what creates the
 * application object. The pause, resume and tick calls load nothing themselves, so they belong
 * after a successful launch.
 */
#include "androidhost/GameHost.h"

#include <android/log.h>
#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

#include "engine/android/JniHelper.h"
#include "engine/core/Director.h"
#include "engine/services/Application.h"

namespace androidhost {
namespace {

constexpr const char* kTag = "GameHost";
constexpr const char* kSdkFacade = "com/tamble/veskogameshow/VeskoGameShow";

std::string fileOf(const void* address) {
    Dl_info info{};
    // dladdr answers 0 when no loaded file contains the address; the empty result stands for
    // "unknown".
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

std::string executablePath() {
    char buffer[4096];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

// Calls a static void method of the SDK's Java facade: on a device the Java part makes these
// calls, which land in the library's exports.
void callSdk(const char* method, const char* signature, jobject first = nullptr, jobject second = nullptr) {
    JNIEnv* jni = env();
    if (jni == nullptr) {
        return;
    }
    jclass facade = jni->FindClass(kSdkFacade);
    if (facade == nullptr) {
        engine::JniHelper::clearException(jni, "finding the SDK's Java facade");
        return;
    }
    jmethodID id = jni->GetStaticMethodID(facade, method, signature);
    if (id != nullptr) {
        if (first != nullptr) {
            jni->CallStaticVoidMethod(facade, id, first, second);
        } else {
            jni->CallStaticVoidMethod(facade, id);
        }
    }
    // Covers both a failed method lookup and a throw from the method itself; left pending, either
    // would upset the next JNI call.
    engine::JniHelper::clearException(jni, method);
    jni->DeleteLocalRef(facade);
}

bool load(const JvmOptions& options) {
    const std::string library = gameLibraryPath();
    if (library.empty()) {
        __android_log_write(ANDROID_LOG_ERROR, kTag, "this program is not linked against the game library");
        return false;
    }
    const auto directorGetter = &engine::Director::getInstance;
    // A second copy of the engine would have its own singletons, so the game started by Java would
    // not be the one called here.
    if (fileOf(reinterpret_cast<const void*>(directorGetter)) != library) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "the engine this program calls is not the one in %s",
                            library.c_str());
        return false;
    }
    // The VM must run first: loadLibrary answers false without one.
    if (!startJvm(options) || !loadLibrary(library)) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot start the JVM or load %s", library.c_str());
        return false;
    }
    callSdk("nativeSetContext", "(Landroid/content/Context;Landroid/content/res/AssetManager;)V", context(),
            assetManager());
    return true;
}

} // namespace

std::string gameLibraryPath() {
    const std::string file = fileOf(reinterpret_cast<const void*>(&JNI_OnLoad));
    return file.empty() || file == executablePath() ? std::string() : file;
}

// Only the first call's options count, and its result is final: after a failed load, later calls
// return false without trying again.
bool loadGame(const JvmOptions& options) {
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [&] { loaded = load(options); });
    return loaded;
}

bool launchGame() {
    if (!loadGame()) {
        return false;
    }
    engine::Application* app = engine::Application::getInstance();
    app->initGLContextAttrs();
    return app->applicationDidFinishLaunching();
}

void tickSdk() {
    callSdk("nativeMainLoop", "()V");
}

// The engine pauses before the SDK; enterForeground runs the reverse order, so the SDK is resumed
// before the engine.
void enterBackground() {
    engine::Application::getInstance()->applicationDidEnterBackground();
    callSdk("nativeOnPause", "()V");
}

void enterForeground() {
    callSdk("nativeOnResume", "()V");
    engine::Application::getInstance()->applicationWillEnterForeground();
}

} // namespace androidhost
