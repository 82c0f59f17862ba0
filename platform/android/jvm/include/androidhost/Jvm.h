#pragma once
// The Java VM of a desktop process (tests, the desktop host): created in-process with the Java
// stand-ins of the Android host on its class path, plus a small API for tests to steer the
// stand-ins and read what native code asked of them. One JVM per process: HotSpot cannot create
// a second one, so a test program starts it once and shares it between its tests.
//
// Starting and loading:
//   androidhost::startJvm();                       // idempotent; false when the JVM cannot start
//   androidhost::loadLibrary(pathOfGameLibrary);   // System.load from Java: JNI_OnLoad runs, and
//                                                  // the JVM finds every Java_... export by name
//   JNIEnv* env = androidhost::env();              // the calling thread's environment
//   jobject context = androidhost::context();      // android.content.Context of the app (global ref)
// startJvm also hands the VM to engine::JniHelper of this program.
//
// Java answers (cook.host.Answers): each stand-in answers from texts stored under keys, mostly
// "Class.method": setAnswer("ZBJni.hasNativeAd", "true"), setAnswer("KVHelper.getDeviceId",
// "abc"), setAnswer("KVHelper.getWritablePath", "/tmp/w"), setAnswer("KVHelper.installedApps",
// "com.a,com.b"), setAnswer("KVHelper.getLocalizedString.<key>", "text"). The Java class comments
// list every key and what the method answers while it is unset. setThrowing("ZBJni.loadAD", true)
// makes that method throw an IllegalStateException (after recording the call). resetAnswers()
// forgets all answers and throwing methods.
//
// Recorded calls (cook.host.Calls): every stand-in method records its call as one line, e.g.
//   ZBJni.setLocalNotification(7, "Title", "Text", 30)
//   KVUserDefault.setIntegerForKey("count", 3)
//   KVMoreShower.setAppMoreItemsByList(["com.a"], [""], ["url"], ["A"], [5])
// (texts in double quotes, a null text as null, floats as Java prints them: 1.5, 2.0, arrays in
// square brackets). takeCalls() returns the lines so far, oldest first, and forgets them; at most
// 4096 lines are kept, the oldest dropped first.
//
// KVUserDefault: setUserDefaultFolder(folder) keeps the SDK's store in
// folder/KVUserDefault.properties instead of KVHelper's writable folder ("" goes back to that)
// and reads it from there; restartUserDefault() forgets the values in memory so the next read
// comes from the file, as after a restart of the app.
//
// Assets: the context's asset manager serves the files below the folder given in
// JvmOptions::assetRoot (default: defaultAssetRoot(), the folder named by the environment
// variable COOK_ASSETS_ROOT, else the asset pack this build generates); setAssetRoot changes it
// at any time and assetRoot() tells the folder in use.
//
// Every function may be called on any thread; those that talk to Java return false, "" or an
// empty list when the JVM is not running or the call fails (logged).
#include <jni.h>

#include <string>
#include <vector>

namespace androidhost {

struct JvmOptions {
    // Jars or class folders; empty means hostClassesJar() and templateClassesJar().
    std::vector<std::string> classPath;
    // Folder of the packaged assets; empty means defaultAssetRoot().
    std::string assetRoot;
    // Further JVM options, e.g. "-Xcheck:jni" (the JVM then reports JNI misuse and local
    // references left behind on standard output).
    std::vector<std::string> extraOptions;
};

// The jar of the Android framework stand-ins, the SDK's Java classes and cook.host.
[[nodiscard]] std::string hostClassesJar();
// The jar of the template's Java classes (ZBJni, AppConfig, PubShareService).
[[nodiscard]] std::string templateClassesJar();

// $COOK_ASSETS_ROOT when set and not empty, else the build's generated asset pack
// (<build>/Resources).
[[nodiscard]] std::string defaultAssetRoot();

// Creates the JVM once; later calls return whether it runs, ignoring their options.
bool startJvm(const JvmOptions& options = {});
[[nodiscard]] bool isJvmRunning();
[[nodiscard]] JavaVM* javaVM();
// The calling thread's environment (attached on first use), or null without a JVM.
[[nodiscard]] JNIEnv* env();

// Loads the shared library at the absolute path through System.load; false when it failed.
bool loadLibrary(const std::string& path);

// The app's context and its asset manager: global references, valid while the process runs.
[[nodiscard]] jobject context();
[[nodiscard]] jobject assetManager();
bool setAssetRoot(const std::string& folder);
// The folder the asset manager serves now; "" without a JVM.
[[nodiscard]] std::string assetRoot();

// Test API; see the file comment.
bool setAnswer(const std::string& key, const std::string& value);
bool clearAnswer(const std::string& key);
bool setThrowing(const std::string& method, bool shouldThrow);
bool resetAnswers();
[[nodiscard]] std::vector<std::string> takeCalls();
bool setUserDefaultFolder(const std::string& folder);
bool restartUserDefault();

} // namespace androidhost
