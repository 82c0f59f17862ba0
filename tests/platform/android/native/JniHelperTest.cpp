// The engine's JNI helper against a real JVM: lookups, defaults, exceptions, threads, strings.
#include "engine/android/JniHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JvmFixture.h"
#include "engine/android/AndroidLog.h"

namespace {

using engine::JniHelper;
using engine::LocalRef;
using engine::LocalRefDeleter;
// Calls Java through JniHelper and checks what native code gets back when a lookup fails, a method
// throws, a thread is not yet attached or a text is unusual. Answers and exceptions are set up on
// the Java side with setAnswer and setThrowing, and takeCalls tells which calls arrived there.
// LogCapture collects the helper's log lines, or just keeps them out of the output. After a
// failure the tests also check that no exception is left pending, since most JNI calls are not
// allowed while one is.
constexpr const char* kHelper = "com/tamble/veskogameshow/KVHelper";

// Collects the Android log lines of one test.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setAndroidLogSink([this](int, const std::string& tag, const std::string& text) {
            // Log lines may come from other threads than the one that reads them, so both sides
            // take the lock.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(tag + ": " + text);
        });
    }
    // The sink holds a pointer to this object, so a copy would not receive any lines and would
    // restore the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setAndroidLogSink(previous_); }
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Returns a copy made under the lock, so the caller can go through it while logging
        // continues.
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::AndroidLogSink previous_;
};

// Java's own view of a string made from native text: its UTF-16 units.
std::vector<jchar> javaUnits(JNIEnv* env, jstring text) {
    // GetStringLength counts UTF-16 units and not characters: "🍔x" gives 3.
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return units;
}

using JniHelperTest = JvmTest;

TEST_F(JniHelperTest, MissingClassesAndMethodsAnswerTheDefaultWithNothingPending) {
    struct Case {
        const char* name;
        const char* className;
        const char* method;
        const char* signature;
    };
    // The lookup fails in each case, before Java code runs. That is why the loop below can use
    // callers of every return type with any of these signatures.
    const std::array<Case, 4> cases = {{
        {"missing class", "com/tamble/veskogameshow/NoSuchClass", "getDeviceId", "()Ljava/lang/String;"},
        {"missing method", kHelper, "getNoSuchThing", "()Ljava/lang/String;"},
        {"wrong signature", kHelper, "getDeviceId", "()I"},
        {"instance method looked up as static", "java/lang/Object", "toString", "()Ljava/lang/String;"},
    }};
    LogCapture quiet;
    JNIEnv* env = androidhost::env();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature));
        // A failed FindClass or GetStaticMethodID leaves an exception pending; the helper must
        // clear it, or the next JNI call would be made with it still set.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(JniHelper::callStaticStringMethod(c.className, c.method, c.signature), "");
        EXPECT_FALSE(JniHelper::callStaticBooleanMethod(c.className, c.method, c.signature));
        EXPECT_EQ(JniHelper::callStaticIntMethod(c.className, c.method, c.signature), 0);
        EXPECT_FALSE(JniHelper::callStaticVoidMethod(c.className, c.method, c.signature));
        EXPECT_FALSE(env->ExceptionCheck());
    }
    engine::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, nullptr, "a", "()V"));
    // The next ordinary call works.
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getDeviceId", "device-1"));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHelper, "getDeviceId", "()Ljava/lang/String;"), "device-1");
}

TEST_F(JniHelperTest, AThrowingJavaMethodIsLoggedClearedAndAnswersTheDefault) {
    // These answers differ from the helper's defaults, so the "", false and 0 expected below can
    // come only from the exception.
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getDeviceId", "device-1"));
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getNetworkIsAvailable", "true"));
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getDeviceWidth", "1080"));
    for (const char* method : {"KVHelper.getDeviceId", "KVHelper.getNetworkIsAvailable",
                               "KVHelper.getDeviceWidth", "KVHelper.openStoreURL"}) {
        ASSERT_TRUE(androidhost::setThrowing(method, true));
    }
    LogCapture log;
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHelper, "getDeviceId", "()Ljava/lang/String;"), "");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHelper, "getNetworkIsAvailable", "()Z"));
    EXPECT_EQ(JniHelper::callStaticIntMethod(kHelper, "getDeviceWidth", "()I"), 0);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kHelper, "openStoreURL",
                                                 "(Ljava/lang/String;Ljava/lang/String;)V",
                                                 std::string("com.a"), std::string("url")));
    EXPECT_FALSE(androidhost::env()->ExceptionCheck());
    // One and the same line has to name both the method and the exception class.
    EXPECT_THAT(log.lines(), ::testing::Contains(
                                 ::testing::AllOf(::testing::HasSubstr("getDeviceId"),
                                                  ::testing::HasSubstr("java.lang.IllegalStateException"))));
    EXPECT_EQ(androidhost::takeCalls().size(), 4u) << "each call reached Java before it threw";
}

TEST_F(JniHelperTest, ANativeThreadIsAttachedOnceAndDetachedWhenItEnds) {
    JavaVM* vm = androidhost::javaVM();
    jobject firstThread = nullptr;
    jobject secondThread = nullptr;
    JNIEnv* firstEnv = nullptr;
    JNIEnv* secondEnv = nullptr;
    // Starts as JNI_OK so that JNI_EDETACHED can come only from the question asked inside the
    // thread.
    jint statusBefore = JNI_OK;
    std::thread worker([&] {
        JNIEnv* probe = nullptr;
        // GetEnv only asks; unlike JniHelper::getEnv it does not attach the thread.
        statusBefore = vm->GetEnv(reinterpret_cast<void**>(&probe), JNI_VERSION_1_6);
        auto currentThread = [](JNIEnv* env) {
            jclass threadClass = env->FindClass("java/lang/Thread");
            jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
            LocalRef<jobject> thread(env->CallStaticObjectMethod(threadClass, current), LocalRefDeleter(env));
            JniHelper::clearException(env, "asking the current thread");
            env->DeleteLocalRef(threadClass);
            // A local reference belongs to its thread and ends when that thread detaches. The main
            // thread compares these objects later, so it needs global references, which it deletes
            // at the end.
            return env->NewGlobalRef(thread.get());
        };
        firstEnv = JniHelper::getEnv();
        firstThread = currentThread(firstEnv);
        (void)JniHelper::callStaticStringMethod(kHelper, "getDeviceId", "()Ljava/lang/String;");
        // Asked again after a full Java call, to show that the call did not detach the thread.
        secondEnv = JniHelper::getEnv();
        secondThread = currentThread(secondEnv);
    });
    // The captured variables may be read only after the join, and the check that the thread was
    // detached also needs it to have ended.
    worker.join();

    EXPECT_EQ(statusBefore, JNI_EDETACHED) << "the thread starts unattached";
    ASSERT_NE(firstEnv, nullptr);
    EXPECT_EQ(firstEnv, secondEnv);
    JNIEnv* env = androidhost::env();
    // Equal environment pointers are not enough, as a new attachment could reuse the address; a
    // second attachment would have its own Java Thread object.
    EXPECT_TRUE(env->IsSameObject(firstThread, secondThread)) << "attached only once";
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID isAlive = env->GetMethodID(threadClass, "isAlive", "()Z");
    // The Java Thread of an attached native thread stays alive until it detaches, so false here
    // means that the detach took place.
    EXPECT_FALSE(env->CallBooleanMethod(firstThread, isAlive)) << "detached when it ended";
    EXPECT_FALSE(JniHelper::clearException(env, "asking whether the thread lives"));
    env->DeleteLocalRef(threadClass);
    env->DeleteGlobalRef(firstThread);
    env->DeleteGlobalRef(secondThread);
    EXPECT_THAT(androidhost::takeCalls(), ::testing::ElementsAre("KVHelper.getDeviceId()"));
}

TEST_F(JniHelperTest, NativeTextReachesJavaAsUtf16AndComesBackUnchanged) {
    JNIEnv* env = androidhost::env();
    struct Case {
        const char* name;
        std::string utf8;
        std::vector<jchar> units;
    };
    // 🍔 is U+1F354, which takes two units: less 0x10000 it is 0xF354, whose upper ten bits 0x3C
    // give 0xD83C and whose lower ten bits 0x354 give 0xDF54. The NUL case passes its length of 3,
    // since the string would otherwise end after the 'a'.
    const std::array<Case, 5> cases = {{
        {"empty", "", {}},
        {"accents", "Crème brûlée", {'C', 'r', 0xE8, 'm', 'e', ' ', 'b', 'r', 0xFB, 'l', 0xE9, 'e'}},
        {"japanese", "ケーキ", {0x30B1, 0x30FC, 0x30AD}},
        {"astral plane", "🍔x", {0xD83C, 0xDF54, 'x'}},
        {"embedded NUL", std::string("a\0b", 3), {'a', 0, 'b'}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // LocalRef frees the Java string at the end of each pass.
        LocalRef<jstring> made(JniHelper::newString(env, c.utf8), LocalRefDeleter(env));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(javaUnits(env, made.get()), c.units);
        EXPECT_EQ(JniHelper::jstring2string(made.get()), c.utf8);
        // And through a Java method that hands the text back.
        EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/String", "valueOf",
                                                    "(Ljava/lang/Object;)Ljava/lang/String;", c.utf8),
                  c.utf8);
    }
}

TEST_F(JniHelperTest, InvalidNativeBytesAndUnpairedJavaSurrogatesBecomeReplacementCharacters) {
    JNIEnv* env = androidhost::env();
    // The literal is split because "\x80b" would be read as one longer hex escape.
    LocalRef<jstring> fromBadBytes(JniHelper::newString(env, "a\xC0\x80"
                                                             "b\xF0\x9F"),
                                   LocalRefDeleter(env));
    // C0 can never occur in UTF-8 and 80 cannot stand alone, so each becomes one U+FFFD. F0 9F is
    // the start of a four-byte sequence that breaks off, and gives a single one.
    EXPECT_EQ(javaUnits(env, fromBadBytes.get()), (std::vector<jchar>{'a', 0xFFFD, 0xFFFD, 'b', 0xFFFD}));
    const std::array<jchar, 3> lone = {'x', 0xD800, 'y'};
    LocalRef<jstring> loneSurrogate(env->NewString(lone.data(), lone.size()), LocalRefDeleter(env));
    // EF BF BD is U+FFFD in UTF-8. The characters on both sides of the lone surrogate must
    // survive.
    EXPECT_EQ(JniHelper::jstring2string(env, loneSurrogate.get()), "x\xEF\xBF\xBDy");
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
}

TEST_F(JniHelperTest, NullTextArgumentsReachJavaAsNullAndEmptyOnesAsEmpty) {
    // The cast gives the null a text type, so that it is passed on as a string argument.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "openStoreURL",
                                                "(Ljava/lang/String;Ljava/lang/String;)V",
                                                static_cast<const char*>(nullptr), std::string()));
    // The record tells the two apart: null stands without quotes, the empty text as a pair of
    // them.
    EXPECT_THAT(androidhost::takeCalls(), ::testing::ElementsAre("KVHelper.openStoreURL(null, \"\")"));
}

} // namespace
