// The picture path rules, and the window's lock under calls from two threads (no JVM, so this
// also runs in the sanitizer build).

#include "KVDownloadManager.h"
#include "KVAppItem.h"
#include "KVSdkLock.h"
#include "KVTestHooks.h"

#include "MainLoop.h"
#include "PromotionServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace kavuna {
namespace {

// Checks the pure name and URL rules with tables of inputs, then lets two threads work on one
// manager at the same time. The packaged name depends on the URL alone and the downloaded name on
// URL and package, so one can be refused while the other is accepted: a slash in the package rules
// out only the download, and the package ".." turns into "__" and gives ___x.png. The length limit
// counts the whole file name without its folder: "com_a_" and 249 characters make 255 and pass,
// one more is refused.
TEST(ImagePathRulesTest, NamesFollowTheRuleAndOnlyOneSafeComponentIsAccepted) {
    struct Case {
        const char* name;
        std::string url;
        std::string package;
        std::string packaged;
        std::string downloaded;
    };
    const Case cases[] = {
        {"ordinary", "http://h/img/x.png", "com.a.b", "Configs/Images/x.png", "com_a_b_x.png"},
        {"query kept", "http://h/img/x.png?v=2", "com.a.b", "Configs/Images/x.png?v=2", "com_a_b_x.png?v=2"},
        {"no slash", "x.png", "com.a", "Configs/Images/x.png", "com_a_x.png"},
        {"no package", "http://h/x.png", "", "Configs/Images/x.png", ""},
        {"empty file name", "http://h/img/", "com.a", "", ""},
        {"parent folder", "http://h/..", "com.a", "", ""},
        {"current folder", "http://h/.", "com.a", "", ""},
        {"backslash", "http://h/..\\x", "com.a", "", ""},
        {"line break", "http://h/x\n.png", "com.a", "", ""},
        {"delete character", "http://h/x\x7f.png", "com.a", "", ""},
        {"NUL", std::string("http://h/a\0b", 12), "com.a", "", ""},
        {"slash in the package", "http://h/x.png", "a/b", "Configs/Images/x.png", ""},
        {"parent folder as package", "http://h/x.png", "..", "Configs/Images/x.png", "___x.png"},
        {"300 characters", "http://h/" + std::string(300, 'x'), "com.a", "", ""},
        {"255 bytes in all", "http://h/" + std::string(249, 'x'), "com.a",
         "Configs/Images/" + std::string(249, 'x'), "com_a_" + std::string(249, 'x')},
        {"256 bytes in all", "http://h/" + std::string(250, 'x'), "com.a",
         "Configs/Images/" + std::string(250, 'x'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(packagedImageNameOf(c.url), c.packaged);
        EXPECT_EQ(downloadedImageNameOf(c.url, c.package), c.downloaded);
    }
}

TEST(ImagePathRulesTest, SchemeRelativeURLsAreFetchedOverPlainHttp) {
    // Only the scheme is added in front of a leading "//"; a URL that has one stays as it is, and
    // text with neither gives no request.
    EXPECT_EQ(imageRequestURLOf("//cdn.example/x.png"), "http://cdn.example/x.png");
    EXPECT_EQ(imageRequestURLOf("https://cdn.example/x.png"), "https://cdn.example/x.png");
    EXPECT_EQ(imageRequestURLOf("x"), "");
    EXPECT_EQ(imageRequestURLOf(""), "");
}

// The SDK main loop replaces lists and shows items while a Java thread asks the facade's
// questions (is the picture there, where is it). Every call must see consistent lists.
TEST(DownloadManagerThreadTest, QueriesFromAnotherThreadDuringListChangesAreSafe) {
    testing::FileHost host;
    std::vector<AppScreenItem> items;
    for (unsigned n = 1; n <= 8; ++n) {
        AppScreenItem item;
        item.setPackage("com.thread." + std::to_string(n));
        item.setImageURL(host.baseUrl() + "img/p" + std::to_string(n) + ".png");
        item.setTag(n);
        items.push_back(item);
    }
    DownloadManager<AppScreenItem>* manager = DownloadManager<AppScreenItem>::getInstance();

    std::atomic<bool> done{false};
    // A plain int is enough, since only the other thread changes it; the stop flag is used by both
    // and has to be atomic.
    int answers = 0;
    // This thread takes no lock of its own, so consistent answers have to come from the manager's
    // calls. It uses the locals by reference and must be joined before they go away.
    std::thread java([&] {
        while (!done.load()) {
            for (const AppScreenItem& item : items) {
                answers += manager->getAppIsDownloaded(item) ? 1 : 0;
                answers += manager->getAppIsDownloading(item) ? 1 : 0;
                answers += item.getLocalImagePath().empty() ? 0 : 1;
                answers += manager->getLocalImagePathOfApp(item).empty() ? 0 : 1;
            }
        }
    });
    for (int round = 0; round < 200; ++round) {
        // Taken anew in each round, so the lock is released between two list changes.
        const SdkEntryLock lock;
        // The window size runs through 1, 2, 3, 4 and starts again, so the lists change in length
        // as well as in content.
        manager->setCache(1 + round % 4);
        manager->setApps(items);
        for (const AppScreenItem& item : items)
            manager->onAppPresented(item);
        testing::tickMainLoop();
    }
    done = true;
    java.join();
    (void)answers;
    // Runs after the join. The shared manager is emptied and the main thread drained while the
    // host still exists, so nothing from these rounds is left for a later test.
    manager->setCache(0);
    manager->setApps({});
    EXPECT_TRUE(testing::drainMainThread());
    testing::resetRuntime();
}

} // namespace
} // namespace kavuna
