// The SDK's Java key-value store: typed values, defaults, and persistence across restarts.
#include "TemporaryFolder.h"
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "JvmFixture.h"
#include "engine/android/JniHelper.h"

namespace {

using engine::JniHelper;
// Drives the Java key-value store through static JNI calls and checks that values come back after
// the store has been dropped and read again. The fixture points the store at a temporary folder
// before each test; the state lives on the Java side, so the helpers are static. A restart comes
// in two forms: restartUserDefault inside this JVM, and runProbe, which runs a separate program
// with its own JVM on the same folder. Tests of persistence set a value, restart, then read,
// because a read without the restart would not show that the file was written.
constexpr const char* kStore = "com/tamble/veskogameshow/KVUserDefault";

class KVUserDefaultTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test writes to a store
        // in some other folder.
        ASSERT_TRUE(androidhost::setUserDefaultFolder(folder_.string()));
    }
    void TearDown() override {
        // Undone in reverse order of SetUp. The empty name takes the store off this test's folder,
        // so that later tests do not inherit it.
        androidhost::setUserDefaultFolder("");
        JvmTest::TearDown();
    }

    static void setInt(const std::string& key, int value) {
        // A failed assertion returns from this helper only; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kStore, "setIntegerForKey", "(Ljava/lang/String;I)V", key,
                                                    value));
    }
    // When the Java call itself fails, the helper answers 0 and not the fallback. A fallback such
    // as -7 therefore also shows that the answer came from Java.
    static int getInt(const std::string& key, int fallback) {
        return JniHelper::callStaticIntMethod(kStore, "getIntegerForKey", "(Ljava/lang/String;I)I", key,
                                              fallback);
    }
    static std::string getString(const std::string& key, const std::string& fallback) {
        return JniHelper::callStaticStringMethod(kStore, "getStringForKey",
                                                 "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                                 key, fallback);
    }

    // Must stay above folder_, which is initialised from it; members are built in the order of
    // their declaration.
    cooktest::TemporaryFolder temporary_{"kvuserdefault"};
    std::filesystem::path folder_{temporary_.path()};
};

// Runs the probe program (a process with a JVM of its own) and returns what it printed, or
// "<failed>" when it did not exit with 0.
std::string runProbe(const std::vector<std::string>& arguments) {
    std::vector<std::string> texts = {COOK_KV_PROBE_PROGRAM};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of texts, so texts must not change between here and the
    // spawn.
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    int output[2];
    if (::pipe(output) != 0) {
        return "<failed>";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the write end of the pipe, so whatever the probe
    // prints can be read here.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    // posix_spawn returns an error number rather than setting errno, and does no PATH search. The
    // child inherits this process's environment.
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string printed;
    char buffer[256];
    ssize_t got = 0;
    // Read until end of file, which comes only when every write end is closed; that is why the
    // parent closes its own copy first. Reading also comes before waitpid, since a child that
    // filled the pipe would block while the parent waited for it.
    while (spawned == 0 && (got = ::read(output[0], buffer, sizeof buffer)) > 0) {
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    int status = 0;
    // The order matters: after a failed spawn there is no child to wait for. A probe ended by a
    // signal fails WIFEXITED and counts as failed, whatever it had printed.
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return "<failed>";
    }
    return printed;
}

TEST_F(KVUserDefaultTest, ValuesOfEveryTypeSurviveARestartOfTheStore) {
    setInt("count", 42);
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kStore, "setBoolForKey", "(Ljava/lang/String;Z)V",
                                                std::string("flag"), true));
    // 0.1 has no exact binary form, so the test asks for the identical float back, not for one
    // close to it.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kStore, "setFloatForKey", "(Ljava/lang/String;F)V",
                                                std::string("rate"), 0.1f));
    // Floats near this value lie 128 apart, so a detour through float would give 1766745600 and
    // lose the .25.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kStore, "setDoubleForKey", "(Ljava/lang/String;D)V",
                                                std::string("time"), 1766745600.25));
    // The key holds a colon and a space and the value an equals sign, which separate key from
    // value in a properties file unless escaped; the ü and the emoji test text beyond ASCII.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(
        kStore, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
        std::string("etag:https://cdn.example.invalid/a b"), std::string("\"W/1\" = ü 😀")));

    ASSERT_TRUE(androidhost::restartUserDefault());

    EXPECT_EQ(getInt("count", 0), 42);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kStore, "getBoolForKey", "(Ljava/lang/String;Z)Z",
                                                   std::string("flag"), false));
    engine::JniMethodInfo info;
    JNIEnv* env = androidhost::env();
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kStore, "getFloatForKey", "(Ljava/lang/String;F)F"));
    jstring key = JniHelper::newString(env, "rate");
    // The fallback is passed as a double although the signature says F: variadic arguments promote
    // float to double, and JNI expects that.
    EXPECT_EQ(env->CallStaticFloatMethod(info.classID, info.methodID, key, 0.0), 0.1f);
    EXPECT_FALSE(JniHelper::clearException(env, "reading a float"));
    env->DeleteLocalRef(key);
    // The lookup hands over a local reference to the class. It is freed before info is filled
    // again, as the next lookup overwrites it.
    env->DeleteLocalRef(info.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kStore, "getDoubleForKey", "(Ljava/lang/String;D)D"));
    key = JniHelper::newString(env, "time");
    EXPECT_EQ(env->CallStaticDoubleMethod(info.classID, info.methodID, key, 0.0), 1766745600.25);
    EXPECT_FALSE(JniHelper::clearException(env, "reading a double"));
    env->DeleteLocalRef(key);
    env->DeleteLocalRef(info.classID);
    EXPECT_EQ(getString("etag:https://cdn.example.invalid/a b", ""), "\"W/1\" = ü 😀");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "KVUserDefault.properties"));
}

TEST_F(KVUserDefaultTest, AValueSetInOneJvmIsReadInTheNextJvm) {
    const std::string folder = folder_.string();
    // "<unset>" is the fallback the probe passes to Java, so it proves a working run without a
    // value; a broken run would give "<failed>".
    EXPECT_EQ(runProbe({folder, "get", "StartInterstitialFirstStart"}), "<unset>");
    ASSERT_EQ(runProbe({folder, "set", "StartInterstitialFirstStart", "oui ✓ 🍩"}), "");
    ASSERT_EQ(runProbe({folder, "set", "AppMethodWait_com.a", "120"}), "");
    EXPECT_EQ(runProbe({folder, "get", "StartInterstitialFirstStart"}), "oui ✓ 🍩");
    EXPECT_EQ(runProbe({folder, "get", "AppMethodWait_com.a"}), "120");
    // And this process's store, read again from the file, sees the same.
    ASSERT_TRUE(androidhost::restartUserDefault());
    EXPECT_EQ(getString("StartInterstitialFirstStart", ""), "oui ✓ 🍩");
}

TEST_F(KVUserDefaultTest, MissingKeysAndKeysOfAnotherTypeAnswerTheDefault) {
    setInt("count", 3);
    EXPECT_EQ(getInt("never-set", -7), -7);
    // The key exists but holds an integer: the string getter does not turn 3 into "3", it answers
    // the fallback.
    EXPECT_EQ(getString("count", "fallback"), "fallback");
    EXPECT_EQ(getString("never-set", ""), "");
}

TEST_F(KVUserDefaultTest, AStoreInAnotherFolderStartsEmptyAndTheFirstComesBack) {
    setInt("count", 5);
    const std::filesystem::path other = folder_ / "other";
    ASSERT_TRUE(androidhost::setUserDefaultFolder(other.string()));
    // The value 5 belongs to the first folder's store, so this one answers the fallback 0;
    // switching back brings the 5 up again.
    EXPECT_EQ(getInt("count", 0), 0);
    ASSERT_TRUE(androidhost::setUserDefaultFolder(folder_.string()));
    EXPECT_EQ(getInt("count", 0), 5);
}

TEST_F(KVUserDefaultTest, AnUnreadableFileStartsAnEmptyStoreAndIsReplacedOnTheNextSet) {
    {
        // The inner block closes the stream, so the text is in the file before the store is
        // restarted.
        std::ofstream broken(folder_ / "KVUserDefault.properties", std::ios::binary);
        broken << "count=i:\\u12"; // a cut-off escape: Properties cannot read it
    }
    ASSERT_TRUE(androidhost::restartUserDefault());
    EXPECT_EQ(getInt("count", -1), -1);
    // The second restart shows that this set left a readable file: 9 comes from disk, where -1
    // would mean the store was still empty.
    setInt("count", 9);
    ASSERT_TRUE(androidhost::restartUserDefault());
    EXPECT_EQ(getInt("count", -1), 9);
}

TEST_F(KVUserDefaultTest, WithoutAFolderTheStoreFollowsTheWritablePath) {
    ASSERT_TRUE(androidhost::setUserDefaultFolder(""));
    // An empty folder name means: no folder of its own; the writable path decides.
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getWritablePath", folder_.string() + "/"));
    setInt("count", 11);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "KVUserDefault.properties"));
    ASSERT_TRUE(androidhost::restartUserDefault());
    EXPECT_EQ(getInt("count", 0), 11);
}

TEST_F(KVUserDefaultTest, EveryCallIsRecorded) {
    setInt("count", 1);
    (void)getString("name", "dflt");
    // ElementsAre fixes number and order, so the fixture's own folder call must not appear in the
    // record. Texts are quoted, numbers are not.
    EXPECT_THAT(androidhost::takeCalls(),
                ::testing::ElementsAre("KVUserDefault.setIntegerForKey(\"count\", 1)",
                                       "KVUserDefault.getStringForKey(\"name\", \"dflt\")"));
}

} // namespace
