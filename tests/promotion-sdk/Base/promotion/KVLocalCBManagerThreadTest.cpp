// The configuration and local-list facades called from a Java thread while the SDK main loop
// handles their fetches (no JVM, so this also runs in the sanitizer build).

#include "KVAppConfigManager.h"
#include "KVLocalCBManager.h"
#include "KVSdkLock.h"
#include "KVTestHooks.h"
#include "KVWebManager.h"

#include "MainLoop.h"
#include "PromotionServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace kavuna {
namespace {

TEST(LocalCBManagerThreadTest, FacadeCallsFromAnotherThreadWhileTheMainLoopTakesNewListsAreSafe) {
    testing::FileHost host;
    const std::string savedConfig = kAppConfigBaseURL;
    const std::string savedList = kLocalCBConfigBaseURL;
    kAppConfigBaseURL = host.baseUrl() + "projconfig/";
    kLocalCBConfigBaseURL = host.baseUrl() + "ccbconfig/";
    testing::FileHost::File config;
    config.body = "{\"local_cb_version\":\"v1\"}";
    // Without the Java side the package and version are empty.
    host.put("/projconfig//.json", config);
    std::string list = "[";
    for (int n = 1; n <= 6; ++n) {
        list += std::string(n > 1 ? "," : "") + "{\"id\":" + std::to_string(n) +
                ",\"name\":\"N\",\"description\":\"D\",\"weight\":1,\"bundleId\":\"com.t" +
                std::to_string(n) + "\",\"imageURL\":\"" + host.baseUrl() + "img/" + std::to_string(n) +
                ".png\",\"storeURL\":\"s\"}";
    }
    testing::FileHost::File listFile;
    listFile.body = list + "]";
    host.put("/ccbconfig/android/v1.json", listFile);

    std::atomic<bool> done{false};
    std::thread java([&] {
        while (!done.load()) {
            const LocalCBItem item = LocalCBManager::getInstance()->getLocalCBItem();
            LocalCBManager::getInstance()->setLocalCBIsPresented(item);
            (void)LocalCBManager::getInstance()->getLocalCBIsShowed(item);
            (void)AppConfigManager::getInstance()->getAppConfigItem().getLocalCbVersion().size();
        }
    });
    for (int round = 0; round < 20; ++round) {
        AppConfigManager::getInstance()->startAppConfig();
        const auto configFetches = [&host] {
            std::size_t count = 0;
            for (const testing::RecordedRequest& request : host.requests())
                count += request.path == "/projconfig//.json" ? 1 : 0;
            return count;
        };
        // Stops the rounds, not the test, so the Java thread is still joined.
        if (!testing::runMainLoopUntil([&] { return configFetches() > static_cast<std::size_t>(round); })) {
            ADD_FAILURE() << "round " << round << " fetched no configuration";
            break;
        }
    }
    done = true;
    java.join();
    EXPECT_TRUE(testing::drainMainThread());
    EXPECT_EQ(AppConfigManager::getInstance()->getAppConfigItem().getLocalCbVersion(), "v1");
    testing::resetRuntime();
    kAppConfigBaseURL = savedConfig;
    kLocalCBConfigBaseURL = savedList;
}

} // namespace
} // namespace kavuna
