/*
 * Starts the process's one Java VM and gives the rest of the host typed access to a few static
 * Java methods. startJvm builds the options, creates the VM, hands it to engine::JniHelper and
 * keeps the app context and asset manager as global references. Those three pointers are shared
 * state behind one mutex. The remaining functions first check that the VM runs and then go through
 * JniHelper, so before the start they answer false, null or empty instead of failing.
 */
#include "androidhost/Jvm.h"

#include <android/log.h>

#include <cstdlib>
#include <mutex>

#include "engine/android/JniHelper.h"

namespace androidhost {
namespace {

constexpr const char* kTag = "HostJvm";
constexpr const char* kHost = "cook/host/Host";
constexpr const char* kAnswers = "cook/host/Answers";
constexpr const char* kCalls = "cook/host/Calls";
constexpr const char* kUserDefault = "com/tamble/veskogameshow/KVUserDefault";

// Not recursive: code that runs under this lock, such as keepContext, must not call env(),
// isJvmRunning() or the other getters here, or it would deadlock.
std::mutex& startMutex() {
    static std::mutex m;
    return m;
}

JavaVM* runningVM = nullptr;
jobject contextRef = nullptr;
jobject assetManagerRef = nullptr;

// {"a.jar", "b.jar"} gives "a.jar:b.jar"; the separator is added only once there is text before
// it.
std::string joinClassPath(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries) {
        joined += (joined.empty() ? "" : ":") + entry;
    }
    return joined;
}

// Takes the app context and its asset manager as global references.
bool keepContext(JNIEnv* jni) {
    jclass host = jni->FindClass(kHost);
    if (host == nullptr) {
        engine::JniHelper::clearException(jni, "finding cook.host.Host");
        return false;
    }
    jmethodID contextMethod = jni->GetStaticMethodID(host, "context", "()Landroid/content/Context;");
    engine::LocalRef<jobject> context(
        contextMethod != nullptr ? jni->CallStaticObjectMethod(host, contextMethod) : nullptr,
        engine::LocalRefDeleter(jni));
    jni->DeleteLocalRef(host);
    // clearException stands first so that it runs even when the context is null: a failed method
    // lookup also leaves an exception pending.
    if (engine::JniHelper::clearException(jni, "making the context") || context == nullptr) {
        return false;
    }
    jclass contextClass = jni->GetObjectClass(context.get());
    jmethodID getAssets = jni->GetMethodID(contextClass, "getAssets", "()Landroid/content/res/AssetManager;");
    // The method id outlives this local reference, because the context object keeps its class
    // loaded.
    jni->DeleteLocalRef(contextClass);
    engine::LocalRef<jobject> assets(getAssets != nullptr ? jni->CallObjectMethod(context.get(), getAssets)
                                                          : nullptr,
                                     engine::LocalRefDeleter(jni));
    if (engine::JniHelper::clearException(jni, "asking the asset manager") || assets == nullptr) {
        return false;
    }
    // Local references are valid only on this thread; global ones let context() and assetManager()
    // serve any thread.
    contextRef = jni->NewGlobalRef(context.get());
    assetManagerRef = jni->NewGlobalRef(assets.get());
    return contextRef != nullptr && assetManagerRef != nullptr;
}

} // namespace

std::string hostClassesJar() {
    return COOK_HOST_CLASSES_JAR;
}

std::string templateClassesJar() {
    return COOK_TEMPLATE_CLASSES_JAR;
}

std::string defaultAssetRoot() {
    const char* fromEnvironment = std::getenv("COOK_ASSETS_ROOT");
    // A variable that is set but empty counts as unset.
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : COOK_DEFAULT_ASSET_ROOT;
}

// Once a VM runs, further calls return true and ignore their options. A failed creation leaves
// runningVM null, so a later call tries again.
bool startJvm(const JvmOptions& options) {
    std::lock_guard<std::mutex> lock(startMutex());
    if (runningVM != nullptr) {
        return true;
    }
    const std::vector<std::string> classPath =
        options.classPath.empty() ? std::vector<std::string>{hostClassesJar(), templateClassesJar()}
                                  : options.classPath;
    const std::string assetRoot = options.assetRoot.empty() ? defaultAssetRoot() : options.assetRoot;
    // Owns the option texts. The VM options below point into these strings, so the extra options
    // must be appended before the pointers are taken, and the vector must live until
    // JNI_CreateJavaVM returns.
    std::vector<std::string> texts = {
        "-Djava.class.path=" + joinClassPath(classPath),
        "-Dcook.assets.root=" + assetRoot,
        "-Djava.awt.headless=true",
        "-Xss2m",
    };
    texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        vmOptions[i].optionString = texts[i].data();
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know, for instance in extraOptions, makes the creation fail
    // instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* jni = nullptr;
    // Also attaches the calling thread, so jni is usable here at once.
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&jni), &args);
    if (status != JNI_OK) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "Cannot create the Java VM (status %d)",
                            static_cast<int>(status));
        return false;
    }
    runningVM = vm;
    engine::JniHelper::setJavaVM(vm);
    // A failure here is only logged: the VM is already running and stays, so the start still
    // reports true while context() or assetManager() may be null.
    if (!keepContext(jni)) {
        __android_log_write(ANDROID_LOG_ERROR, kTag,
                            "The Java VM runs without the host classes: check the class path");
    }
    return true;
}

bool isJvmRunning() {
    std::lock_guard<std::mutex> lock(startMutex());
    return runningVM != nullptr;
}

JavaVM* javaVM() {
    std::lock_guard<std::mutex> lock(startMutex());
    return runningVM;
}

// The lock is released before getEnv runs, which attaches the calling thread if needed. Null also
// when attaching fails.
JNIEnv* env() {
    return isJvmRunning() ? engine::JniHelper::getEnv() : nullptr;
}

// False without a VM, when the Java class or method is missing, or when Java throws, for example
// because the library cannot be loaded.
bool loadLibrary(const std::string& path) {
    return isJvmRunning() &&
           engine::JniHelper::callStaticVoidMethod(kHost, "loadLibrary", "(Ljava/lang/String;)V", path);
}

// The reference stays owned by this file; callers must not delete it. Null until startJvm has
// obtained the context.
jobject context() {
    std::lock_guard<std::mutex> lock(startMutex());
    return contextRef;
}

jobject assetManager() {
    std::lock_guard<std::mutex> lock(startMutex());
    return assetManagerRef;
}

bool setAssetRoot(const std::string& folder) {
    return isJvmRunning() &&
           engine::JniHelper::callStaticVoidMethod(kHost, "setAssetRoot", "(Ljava/lang/String;)V", folder);
}

// An empty string can also mean that no VM runs or that the Java call failed.
std::string assetRoot() {
    return isJvmRunning()
               ? engine::JniHelper::callStaticStringMethod(kHost, "assetRoot", "()Ljava/lang/String;")
               : std::string();
}

bool setAnswer(const std::string& key, const std::string& value) {
    return isJvmRunning() && engine::JniHelper::callStaticVoidMethod(
                                 kAnswers, "set", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

// Passes a null Java string as the value through the same Java method as setAnswer; setAnswer(key,
// "") would pass an empty string instead.
bool clearAnswer(const std::string& key) {
    return isJvmRunning() &&
           engine::JniHelper::callStaticVoidMethod(kAnswers, "set", "(Ljava/lang/String;Ljava/lang/String;)V",
                                                   key, static_cast<const char*>(nullptr));
}

// The bool must stay a bool to match the Z in the signature: JniHelper picks the JNI value's field
// from the C++ type.
bool setThrowing(const std::string& method, bool shouldThrow) {
    return isJvmRunning() && engine::JniHelper::callStaticVoidMethod(
                                 kAnswers, "setThrowing", "(Ljava/lang/String;Z)V", method, shouldThrow);
}

bool resetAnswers() {
    return isJvmRunning() && engine::JniHelper::callStaticVoidMethod(kAnswers, "reset", "()V");
}

// Does the call by hand because JniHelper's whole-call helpers have no form that answers an array.
// An empty result means either no recorded calls or a failed call.
std::vector<std::string> takeCalls() {
    std::vector<std::string> lines;
    JNIEnv* jni = env();
    engine::JniMethodInfo info;
    if (jni == nullptr ||
        !engine::JniHelper::getStaticMethodInfo(info, kCalls, "take", "()[Ljava/lang/String;")) {
        return lines;
    }
    // The lookup leaves the class reference to its caller; this deletes it on every return below.
    engine::LocalRef<jclass> callsClass(info.classID, engine::LocalRefDeleter(jni));
    engine::LocalRef<jobjectArray> taken(
        static_cast<jobjectArray>(jni->CallStaticObjectMethod(info.classID, info.methodID)),
        engine::LocalRefDeleter(jni));
    if (engine::JniHelper::clearException(jni, "taking the recorded calls") || taken == nullptr) {
        return lines;
    }
    const jsize count = jni->GetArrayLength(taken.get());
    lines.reserve(static_cast<std::size_t>(count));
    for (jsize i = 0; i < count; ++i) {
        // Freed on each pass, so a long list does not pile up local references. A null element
        // becomes "".
        engine::LocalRef<jstring> line(static_cast<jstring>(jni->GetObjectArrayElement(taken.get(), i)),
                                       engine::LocalRefDeleter(jni));
        lines.push_back(engine::JniHelper::jstring2string(jni, line.get()));
    }
    return lines;
}

// True means only that the Java method was found and returned without throwing; the same holds for
// restartUserDefault.
bool setUserDefaultFolder(const std::string& folder) {
    return isJvmRunning() && engine::JniHelper::callStaticVoidMethod(kUserDefault, "setFolder",
                                                                     "(Ljava/lang/String;)V", folder);
}

bool restartUserDefault() {
    return isJvmRunning() && engine::JniHelper::callStaticVoidMethod(kUserDefault, "restart", "()V");
}

} // namespace androidhost
