// The PubShareService exports called through the host's Java class in the JVM, from threads of
// their own while the frame loop runs, and their listing in the game library's symbol table.
#include "GameDriver.h"

#include "androidhost/GameHost.h"
#include "androidhost/Jvm.h"
#include "engine/android/JniHelper.h"
#include "engine/services/FileUtils.h"
#include "shell/GameSharedService.h"
#include "template/KXAutoWarnVideo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Calls the static natives of the Java class named here through JNI and checks what they leave
// behind in the game. callFromJavaThread does the common work on a thread of its own and waits for
// it, and callVoid and setWritablePath build on it for single methods. The tests that call into
// Java first create a GameDriver, then read the outcome from the shared services, the log or the
// key-value store, stepping frames where the work is put off. The last test reads the library's
// symbol table instead.
constexpr const char* kShareService = "com/stagekit/vesko/template/PubShareService";

// Calls a static method of PubShareService on a new thread attached to the JVM, as a Java
// thread of the host would, and waits for it.
void callFromJavaThread(const std::function<void(JNIEnv*, jclass)>& call) {
    // A JNIEnv and its local references belong to one thread, so the class is looked up in here
    // and not passed in. A failed ASSERT leaves only this lambda, and the test body goes on after
    // the join. Since the join comes before the return, callers may capture their locals by
    // reference.
    std::thread caller([&call] {
        JNIEnv* env = androidhost::env();
        ASSERT_NE(env, nullptr);
        jclass service = env->FindClass(kShareService);
        ASSERT_NE(service, nullptr);
        call(env, service);
        EXPECT_FALSE(engine::JniHelper::clearException(env, "calling PubShareService"));
        env->DeleteLocalRef(service);
    });
    caller.join();
}

void callVoid(const char* method, const char* signature = "()V") {
    callFromJavaThread([&](JNIEnv* env, jclass service) {
        jmethodID id = env->GetStaticMethodID(service, method, signature);
        // A failed lookup gives null and leaves a Java exception pending; returning from here
        // leads back to the clearException check in callFromJavaThread, which clears it.
        ASSERT_NE(id, nullptr) << method;
        env->CallStaticVoidMethod(service, id);
    });
}

void setWritablePath(const char* path) {
    callFromJavaThread([path](JNIEnv* env, jclass service) {
        // The lookup matches letter for letter, so the name is spelled as the class declares it
        // and as the export list in the last test has it.
        jmethodID id = env->GetStaticMethodID(service, "setWritablePaht", "(Ljava/lang/String;)V");
        ASSERT_NE(id, nullptr);
        jstring text = path != nullptr ? engine::JniHelper::newString(env, path) : nullptr;
        env->CallStaticVoidMethod(service, id, text);
        if (text != nullptr) {
            env->DeleteLocalRef(text);
        }
    });
}

TEST(PubShareServiceExportsTest, RewardRepliesFromJavaAreStoredAndAFailureKeepsTheTexts) {
    cooktest::GameDriver game;
    callFromJavaThread([](JNIEnv* env, jclass service) {
        jmethodID id = env->GetStaticMethodID(
            service, "didReceiveRewardResponse",
            "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        ASSERT_NE(id, nullptr);
        std::array<jstring, 5> texts{};
        // The order is that of the Java parameters: icon, name, store address, id, local path. The
        // é checks that text outside ASCII arrives unchanged.
        const std::array<const char*, 5> values{"http://icon", "Cake Café", "http://store", "com.app",
                                                "/sd/app"};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = engine::JniHelper::newString(env, values[i]);
        }
        env->CallStaticVoidMethod(service, id, JNI_FALSE, texts[0], texts[1], texts[2], texts[3], texts[4]);
        for (jstring text : texts) {
            env->DeleteLocalRef(text);
        }
    });
    GameSharedService::RewardReply reply = GameSharedService::getGameInstance()->getRewardReply();
    EXPECT_TRUE(reply.preparedForRewardDownload);
    EXPECT_TRUE(reply.rewardInfoCorrect) << "the unused boolean changes nothing";
    EXPECT_EQ(reply.iconUrl, "http://icon");
    EXPECT_EQ(reply.appName, "Cake Café");
    EXPECT_EQ(reply.appUrl, "http://store");
    EXPECT_EQ(reply.appId, "com.app");
    EXPECT_EQ(reply.appLocalUrl, "/sd/app");
    EXPECT_TRUE(game.logContains(">>>>>>Response1"));

    callVoid("didFailToReceiveRewardResponse");
    // reply is a copy taken before the failure, so it has to be fetched again.
    reply = GameSharedService::getGameInstance()->getRewardReply();
    EXPECT_FALSE(reply.rewardInfoCorrect);
    EXPECT_EQ(reply.appName, "Cake Café") << "the texts of the earlier reply stay";
    EXPECT_TRUE(game.logContains(">>>>>>Response3"));
}

TEST(PubShareServiceExportsTest, WritablePathTakesOnlyAbsoluteFoldersWithATrailingSeparatorWhileFramesRun) {
    cooktest::GameDriver game;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The three refused paths come first in the table because they expect this starting value,
    // which the accepted paths after them replace.
    const std::string before = files->getWritablePath();
    struct Case {
        const char* path;
        std::string expected;
    };
    const std::vector<Case> cases{
        {nullptr, before},
        {"", before},
        {"relative/folder", before},
        {"/data/app/files", "/data/app/files/"},
        {"/data/app/cache/", "/data/app/cache/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path != nullptr ? c.path : "null");
        setWritablePath(c.path);
        EXPECT_EQ(files->getWritablePath(), c.expected);
    }
    EXPECT_TRUE(game.logContains("\"relative/folder\" refused"));

    // Java sets the path while the frame loop reads it.
    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int i = 0; i < 200; ++i) {
            setWritablePath(i % 2 == 0 ? "/data/a" : "/data/b");
        }
        done = true;
    });
    // The cache folder left by the last case is still allowed, since the first write may not have
    // landed yet. Each other read must give one of the two new paths whole, separator included.
    while (!done) {
        const std::string path = files->getWritablePath();
        EXPECT_TRUE(path == "/data/a/" || path == "/data/b/" || path == "/data/app/cache/") << path;
        game.step();
    }
    java.join();
    // FileUtils is shared by the whole process, so the driver's own folder is put back for what
    // runs later.
    files->setWritablePath(game.writablePath());
}

TEST(PubShareServiceExportsTest, ReminderBarRequestsFromJavaAreCarriedOutOnTheFrameLoop) {
    cooktest::GameDriver game;
    callVoid("showWarnVideo");
    // Read before any frame is stepped, so a bar built directly by the call would be seen here.
    EXPECT_EQ(KXAutoWarnVideo::getInstance()->getBar(), nullptr) << "nothing is built on the Java thread";
    EXPECT_TRUE(game.waitUntil([] { return KXAutoWarnVideo::getInstance()->getBar() != nullptr; }, 5));
    callVoid("removeWarnVideo");
    EXPECT_TRUE(game.waitUntil([] { return KXAutoWarnVideo::getInstance()->getBar() == nullptr; }, 60));
}

TEST(PubShareServiceExportsTest, TheOtherExportsLogOrDoNothing) {
    cooktest::GameDriver game;
    callFromJavaThread([](JNIEnv* env, jclass service) {
        env->CallStaticVoidMethod(service, env->GetStaticMethodID(service, "pictureDidSave", "(I)V"), 1);
        env->CallStaticVoidMethod(service, env->GetStaticMethodID(service, "changeTotalMoney", "(I)V"), 500);
    });
    callVoid("endDirector");
    EXPECT_TRUE(game.logContains("---endDirector"));
    EXPECT_EQ(game.keyValueStore().count("My_Coins"), 1u);
    EXPECT_EQ(game.keyValueStore().at("My_Coins").asInt(), 0) << "a coin total from Java is not stored";
}

TEST(PubShareServiceExportsTest, TheGameLibraryExportsTheEightNativesWithCLinkage) {
    const std::string library = androidhost::gameLibraryPath();
    ASSERT_FALSE(library.empty());
    // pclose is the deleter, so the pipe is closed on each way out of the test, a failed ASSERT
    // included.
    std::unique_ptr<FILE, int (*)(FILE*)> nm(::popen(("nm -D --defined-only '" + library + "'").c_str(), "r"),
                                             ::pclose);
    ASSERT_NE(nm, nullptr);
    const std::string prefix = "Java_com_stagekit_vesko_template_PubShareService_";
    std::set<std::string> exports;
    char line[4096];
    while (std::fgets(line, sizeof line, nm.get()) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        // Takes lines of the form address, type, name, where T marks a global symbol in the code
        // section. A C++ mangled name starts differently and fails the prefix test, so a native
        // without C linkage would be absent from the set. The prefix is cut off, leaving for
        // example endDirector.
        if (fields >> address >> type >> name && type == "T" && name.rfind(prefix, 0) == 0) {
            exports.insert(name.substr(prefix.size()));
        }
    }
    EXPECT_EQ(exports, (std::set<std::string>{"changeTotalMoney", "didFailToReceiveRewardResponse",
                                              "didReceiveRewardResponse", "endDirector", "pictureDidSave",
                                              "removeWarnVideo", "setWritablePaht", "showWarnVideo"}));
}

} // namespace
