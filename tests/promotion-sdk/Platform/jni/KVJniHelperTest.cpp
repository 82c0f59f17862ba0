#include "KVJniHelper.h"
#include "KVJavaCall.h"
#include "SdkJvmFixture.h"

#include "engine/android/JniHelper.h"

#include <array>
#include <string>
#include <thread>

using kavuna::JniHelper;
using kavuna::JniMethodInfo_;

namespace {

// ---- conversions without Java ---------------------------------------------------------------

TEST(Utf16ToUtf8Test, ConvertsStrictlyAndHonoursByteOrderMarks) {
    struct Case {
        std::u16string in;
        bool ok;
        std::string out;
    };
    const std::array<Case, 9> cases{{
        {u"", true, ""},
        {u"abc", true, "abc"},
        {u"\u00e9\u4e2d", true, "\xc3\xa9\xe4\xb8\xad"},
        {std::u16string{0xD83D, 0xDE00}, true, "\xf0\x9f\x98\x80"},
        {std::u16string{0xFEFF, 'h', 'i'}, true, "hi"},
        {std::u16string{0xFFFE, 0x6800, 0x6900}, true, "hi"},
        {std::u16string{'a', 0xD83D}, false, ""},
        {std::u16string{0xD83D, 'a'}, false, ""},
        {std::u16string{'a', 0xDE00, 'b'}, false, ""},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        std::string out;
        EXPECT_EQ(kavuna::convertUTF16ToUTF8String(c.in, out), c.ok);
        EXPECT_EQ(out, c.out);
    }
}

TEST(Utf8ToUtf16Test, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    const std::array<Case, 8> cases{{
        {"", u""},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xc3\xa9", u"\u00e9"},
        {"\xf0\x9f\x98\x80", std::u16string{0xD83D, 0xDE00}},
        {"\xc3", u"\ufffd"},
        {"a\xe2\x82z", u"a\ufffdz"},
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},
        {"\xc0\x80\xff", u"\ufffd\ufffd\ufffd"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(kavuna::convertUTF8ToUTF16String(c.in), c.out);
    }
}

// ---- against the JVM ------------------------------------------------------------------------

class JniHelperTest : public SdkContextTest {
protected:
    jstring javaString(const std::u16string& units) {
        return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    }

    // The UTF-16 units of a Java string.
    std::u16string unitsOf(jstring s) {
        const jchar* chars = env->GetStringChars(s, nullptr);
        std::u16string units(reinterpret_cast<const char16_t*>(chars),
                             static_cast<std::size_t>(env->GetStringLength(s)));
        env->ReleaseStringChars(s, chars);
        return units;
    }
};

TEST_F(JniHelperTest, JavaStringsConvertToStrictUtf8) {
    jstring astral = javaString(std::u16string{'x', 0xD83D, 0xDE00});
    EXPECT_EQ(JniHelper::jstring2string(astral), "x\xf0\x9f\x98\x80");
    jstring unpaired = javaString(std::u16string{'x', 0xD83D});
    EXPECT_EQ(JniHelper::jstring2string(unpaired), "");
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    env->DeleteLocalRef(astral);
    env->DeleteLocalRef(unpaired);
}

TEST_F(JniHelperTest, NativeTextBecomesJavaStringsFromStandardUtf8) {
    jstring made = JniHelper::newJavaString(env, std::string("\xf0\x9f\x98\x80\0\xff", 6));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(unitsOf(made), (std::u16string{0xD83D, 0xDE00, 0, 0xFFFD}));
    env->DeleteLocalRef(made);
}

TEST_F(JniHelperTest, MissingClassOrMethodFailsTheLookupWithoutAPendingException) {
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
    };
    const std::array<Case, 5> cases{{
        {"com/tamble/veskogameshow/NoSuchClass", "getCountry", "()Ljava/lang/String;"},
        {"com/tamble/veskogameshow/KVHelper", "noSuchMethod", "()V"},
        {"com/tamble/veskogameshow/KVHelper", "getCountry", "()I"},
        {"com/tamble/veskogameshow/KVHelper", nullptr, "()V"},
        {nullptr, "getCountry", "()Ljava/lang/String;"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method != nullptr ? c.method : "(null)");
        JniMethodInfo_ info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature));
        EXPECT_FALSE(env->ExceptionCheck());
    }
    JniMethodInfo_ found;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(found, "com/tamble/veskogameshow/KVHelper", "getCountry",
                                               "()Ljava/lang/String;"));
    EXPECT_EQ(found.env, env);
    env->DeleteLocalRef(found.classID);
}

TEST_F(JniHelperTest, JavaExceptionOfACallIsClearedAndTheCallAnswersItsDefault) {
    androidhost::setAnswer("KVHelper.getCountry", "de");
    androidhost::setAnswer("KVHelper.getDeviceWidth", "320");
    androidhost::setThrowing("KVHelper.getCountry", true);
    androidhost::setThrowing("KVHelper.getDeviceWidth", true);
    {
        kavuna::JavaStaticCall call("com/tamble/veskogameshow/KVHelper", "getCountry",
                                    "()Ljava/lang/String;");
        EXPECT_EQ(call.callString("default"), "default");
    }
    EXPECT_FALSE(env->ExceptionCheck());
    {
        kavuna::JavaStaticCall call("com/tamble/veskogameshow/KVHelper", "getDeviceWidth", "()I");
        EXPECT_EQ(call.callInt(-1), -1);
    }
    EXPECT_FALSE(env->ExceptionCheck());
    androidhost::resetAnswers();
    androidhost::setAnswer("KVHelper.getDeviceWidth", "320");
    kavuna::JavaStaticCall call("com/tamble/veskogameshow/KVHelper", "getDeviceWidth", "()I");
    EXPECT_EQ(call.callInt(-1), 320);
}

TEST_F(JniHelperTest, NativeThreadIsAttachedOnceAndDetachedWhenItEnds) {
    JNIEnv* first = nullptr;
    JNIEnv* second = nullptr;
    jobject javaThread = nullptr;
    std::thread([&] {
        first = JniHelper::getEnv();
        second = JniHelper::getEnv();
        if (first == nullptr) {
            return;
        }
        jclass threadClass = first->FindClass("java/lang/Thread");
        jmethodID current = first->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jobject self = first->CallStaticObjectMethod(threadClass, current);
        if (first->ExceptionCheck()) {
            first->ExceptionClear();
            return;
        }
        javaThread = first->NewGlobalRef(self);
        first->DeleteLocalRef(self);
        first->DeleteLocalRef(threadClass);
    }).join();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, env);
    ASSERT_NE(javaThread, nullptr);

    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID isAlive = env->GetMethodID(threadClass, "isAlive", "()Z");
    EXPECT_FALSE(env->CallBooleanMethod(javaThread, isAlive));
    env->DeleteGlobalRef(javaThread);
    env->DeleteLocalRef(threadClass);
}

// The SDK and the engine reach Java through one bridge: a VM handed to either is the other's, and
// a native thread gets one environment, attached once, whichever asks first.
TEST_F(JniHelperTest, EngineAndSdkShareTheVmAndEachThreadsEnvironment) {
    JavaVM* vm = JniHelper::getJavaVM();
    ASSERT_NE(vm, nullptr);
    EXPECT_EQ(engine::JniHelper::getJavaVM(), vm);
    JNIEnv* sdkFirst = nullptr;
    JNIEnv* engineAfter = nullptr;
    JNIEnv* engineFirst = nullptr;
    JNIEnv* sdkAfter = nullptr;
    std::thread([&] {
        sdkFirst = JniHelper::getEnv();
        engineAfter = engine::JniHelper::getEnv();
    }).join();
    std::thread([&] {
        engineFirst = engine::JniHelper::getEnv();
        sdkAfter = JniHelper::getEnv();
    }).join();
    ASSERT_NE(sdkFirst, nullptr);
    ASSERT_NE(engineFirst, nullptr);
    EXPECT_EQ(engineAfter, sdkFirst);
    EXPECT_EQ(sdkAfter, engineFirst);

    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    std::thread([&] { sdkAfter = JniHelper::getEnv(); }).join();
    EXPECT_EQ(sdkAfter, nullptr);
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(engine::JniHelper::getJavaVM(), vm);
}

TEST_F(JniHelperTest, ThreadTheVmAlreadyKnowsKeepsItsOwnEnvironment) {
    EXPECT_EQ(JniHelper::getEnv(), env);
}

class JniHelperWithoutContextTest : public SdkJvmTest {};

TEST_F(JniHelperWithoutContextTest, LookupsFailUntilTheContextIsHandedOver) {
    JniMethodInfo_ info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/tamble/veskogameshow/KVHelper", "getCountry",
                                                "()Ljava/lang/String;"));
    EXPECT_FALSE(JniHelper::setClassLoaderFrom(nullptr));
    handOverContext();
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/tamble/veskogameshow/KVHelper", "getCountry",
                                               "()Ljava/lang/String;"));
    env->DeleteLocalRef(info.classID);
}

} // namespace
