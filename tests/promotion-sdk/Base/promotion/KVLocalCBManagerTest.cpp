// The local cross-promotion list against the loopback configuration store and image host, with
// the SDK's files, key-value store and device facts in a real JVM and the hand-stepped clock.

#include "KVLocalCBManager.h"
#include "KVClock.h"
#include "KVLocalCBManagerAux.h"
#include "PromotionJvmFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::FileHost;

struct Entry {
    int id;
    std::string package;
    std::string picture;
};

class LocalCBManagerTest : public testing::PromotionJvmTest {
protected:
    static LocalCBManager* manager() { return LocalCBManager::getInstance(); }
    static LocalCBManagerAux* aux() { return LocalCBManagerAux::getInstance(); }

    // The list document the store sends, with a picture on the host for every entry.
    std::string listBody(const std::vector<Entry>& entries) {
        std::string body = "[";
        for (const Entry& entry : entries) {
            FileHost::File picture;
            picture.body = "picture of " + entry.package;
            picture.contentType = "image/png";
            host.put("/img/" + entry.picture, picture);
            if (body.size() > 1)
                body += ",";
            body += "{\"id\":" + std::to_string(entry.id) +
                    ",\"name\":\"N\",\"description\":\"D\",\"weight\":50," + "\"bundleId\":\"" +
                    entry.package + "\",\"imageURL\":\"" + host.baseUrl() + "img/" + entry.picture +
                    "\",\"storeURL\":\"market://" + entry.package + "\"}";
        }
        return body + "]";
    }

    // Launches with `body` as the cached list and lets the pictures arrive.
    void launchWithCachedList(const std::string& body) {
        writeFile(writableFile("ccbconfig.json"), body);
        aux()->resetForTesting();
        settle();
    }

    [[nodiscard]] static std::vector<int> weights() {
        std::vector<int> result;
        for (const LocalCBItem& item : aux()->getItems())
            result.push_back(item.getWeight());
        return result;
    }
};

TEST_F(LocalCBManagerTest, EachDrawOfOneSecondUsesTheSameSeedAndTagsFollowTheListOrder) {
    const double second = 1700000123.0;
    clock.setTime(second + 0.25);
    launchWithCachedList(listBody({{1, "com.a", "a.png"}, {2, "com.b", "b.png"}, {3, "com.c", "c.png"}}));

    srand48(static_cast<long>(second));
    const auto r = static_cast<unsigned long>(lrand48());
    std::vector<int> pool = {0, 1, 2};
    std::vector<int> expected;
    for (std::size_t size = 3; size > 0; --size) {
        const std::size_t k = r % size;
        expected.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    EXPECT_EQ(weights(), expected);
    const int base = static_cast<int>(second);
    for (std::size_t n = 0; n < 3; ++n)
        EXPECT_EQ(aux()->getItems()[n].getTag(), base + 1 + static_cast<int>(n));

    aux()->randomCustomCBWeight();
    EXPECT_EQ(weights(), expected) << "the same second draws the same weights";
}

TEST_F(LocalCBManagerTest, PickOffersTheHighestWeightUntilEveryItemWasShownThenReshuffles) {
    launchWithCachedList(listBody({{1, "com.a", "a.png"}, {2, "com.b", "b.png"}}));

    const LocalCBItem first = manager()->getLocalCBItem();
    EXPECT_EQ(first.getWeight(), 1);
    manager()->setLocalCBIsPresented(first);
    EXPECT_TRUE(manager()->getLocalCBIsShowed(first));

    const LocalCBItem second = manager()->getLocalCBItem();
    EXPECT_EQ(second.getWeight(), 0);
    EXPECT_NE(second.getPackage(), first.getPackage());
    manager()->setLocalCBIsPresented(second);

    clock.advanceBy(1.0);
    const LocalCBItem again = manager()->getLocalCBItem();
    EXPECT_NE(again.getTheId(), -1) << "every item shown: reshuffled";
    EXPECT_FALSE(manager()->getLocalCBIsShowed(first));
    EXPECT_FALSE(manager()->getLocalCBIsShowed(second));

    // Without a list there is only the null item.
    std::filesystem::remove(writableFile("ccbconfig.json"));
    aux()->resetForTesting();
    EXPECT_EQ(manager()->getLocalCBItem().getTheId(), -1);
}

TEST_F(LocalCBManagerTest, ItemIsAvailableWithItsPictureWhileItsAppIsNeitherInstalledNorShown) {
    const std::string body = listBody({{1, "com.plain", "plain.png"},
                                       {-5, "com.negative", "negative.png"},
                                       {-1, "com.noid", "noid.png"},
                                       {4, "com.installed", "installed.png"},
                                       {5, "com.nopicture", "nopicture.png"}});
    FileHost::File missing;
    missing.status = 404;
    host.put("/img/nopicture.png", missing);
    launchWithCachedList(body);
    androidhost::setAnswer("KVHelper.installedApps", "com.installed");

    struct Case {
        const char* package;
        bool available;
    };
    const Case cases[] = {
        {"com.plain", true},      {"com.negative", true},   {"com.noid", false},
        {"com.installed", false}, {"com.nopicture", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const auto& items = aux()->getItems();
        const auto found = std::find_if(items.begin(), items.end(), [&c](const LocalCBItem& item) {
            return item.getPackage() == c.package;
        });
        ASSERT_NE(found, items.end());
        EXPECT_EQ(found->isAvailable(), c.available);
        EXPECT_EQ(static_cast<bool>(*found), c.available);
        // Only an available item takes a shown mark.
        manager()->setLocalCBIsPresented(*found);
        EXPECT_EQ(manager()->getLocalCBIsShowed(*found), c.available);
    }
    EXPECT_FALSE(LocalCBItem().isAvailable());

    // Once the app is removed and the marks are gone, the installed one is available again.
    androidhost::setAnswer("KVHelper.installedApps", "");
    aux()->randomCustomCBWeight();
    const auto& items = aux()->getItems();
    EXPECT_TRUE(std::find_if(items.begin(), items.end(), [](const LocalCBItem& item) {
                    return item.getPackage() == "com.installed";
                })->isAvailable());
}

TEST_F(LocalCBManagerTest, FetchedListReplacesTheCachedOneAndNotModifiedKeepsWeightsAndMarks) {
    launchWithCachedList(listBody({{1, "com.old", "old.png"}}));
    FileHost::File list;
    list.body = listBody({{1, "com.a", "a.png"}, {2, "com.b", "b.png"}});
    list.etag = "l1";
    host.put("/ccbconfig/android/v1.json", list);

    manager()->startLocalCB("v1");
    settle();
    ASSERT_EQ(aux()->getItems().size(), 2u);
    EXPECT_EQ(readFile(writableFile("ccbconfig.json")), list.body);
    const LocalCBItem shown = manager()->getLocalCBItem();
    manager()->setLocalCBIsPresented(shown);
    const std::vector<int> before = weights();

    clock.advanceBy(5.0);
    manager()->startLocalCB("v1");
    settle();
    EXPECT_EQ(lastIfNoneMatch("/ccbconfig/android/v1.json"), "\"l1\"");
    EXPECT_EQ(weights(), before);
    EXPECT_TRUE(manager()->getLocalCBIsShowed(shown));

    // A body that is no list is a failed fetch: three tries, then the list in force stays.
    FileHost::File broken;
    broken.body = "{\"not\":\"a list\"}";
    host.put("/ccbconfig/android/v2.json", broken);
    manager()->startLocalCB("v2");
    settle();
    advance(30.5);
    advance(30.5);
    advance(300.0);
    EXPECT_EQ(requestsFor("/ccbconfig/android/v2.json"), 3u);
    EXPECT_EQ(aux()->getItems().size(), 2u);
    EXPECT_EQ(readFile(writableFile("ccbconfig.json")), list.body);
}

} // namespace
} // namespace kavuna
