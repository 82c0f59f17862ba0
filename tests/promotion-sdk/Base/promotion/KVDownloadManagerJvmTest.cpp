// The picture pre-fetch window against a loopback image host, with the SDK's files and key-value
// store in a real JVM.

#include "KVAppItem.h"
#include "KVAppMethodManager.h"
#include "KVDownloadManager.h"
#include "KVUserDefaultManager.h"
#include "PromotionJvmFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::FileHost;

// Runs the pre-fetch window end to end: setCache gives its size, setApps fills it from a list, and
// a manager fetches its pictures from a local host one after the other. A fetch runs on a worker
// but its completion is handled on the main loop, so a test has to call settle before it looks at
// files, paths or the next request. Retries hang on the stepped clock and come with advance. The
// managers are shared by the tests, so SetUp empties them; a test then sets the window size before
// it hands over a list.
class DownloadManagerTest : public testing::PromotionJvmTest {
protected:
    void SetUp() override {
        PromotionJvmTest::SetUp();
        // The instances outlive a test: start every one from an empty list.
        screens()->setCache(0);
        screens()->setApps({});
        stickees()->setCache(0);
        stickees()->setApps({});
        // The test of waiting apps sets 30 minutes on this shared instance; without the reset that
        // wait would carry over into later tests.
        AppMethodManager<AppScreenItem>::getInstance()->setMethod(0.0f);
    }

    static DownloadManager<AppScreenItem>* screens() { return DownloadManager<AppScreenItem>::getInstance(); }
    static DownloadManager<AppStickeeItem>* stickees() {
        return DownloadManager<AppStickeeItem>::getInstance();
    }

    // A picture on the host under /img/<name>, with the tag "tag-<name>".
    void putPicture(const std::string& name, int status = 200) {
        FileHost::File file;
        // The body names its picture, so a test can tell bytes sent by the host from a file it
        // planted itself, such as "old picture".
        file.body = "picture " + name;
        file.etag = "tag-" + name;
        file.status = status;
        file.contentType = "image/png";
        host.put("/img/" + name, file);
    }

    template <typename Item>
    Item itemOf(const std::string& package, const std::string& picture, unsigned tag) {
        Item item;
        item.setPackage(package);
        item.setImageURL(host.baseUrl() + "img/" + picture);
        item.setTag(tag);
        return item;
    }

    // Five screen items com.app.N with pictures pN.png, tags 1..5.
    std::vector<AppScreenItem> fiveScreens() {
        std::vector<AppScreenItem> items;
        for (unsigned n = 1; n <= 5; ++n) {
            putPicture("p" + std::to_string(n) + ".png");
            // The numbers of package and picture match, which makes the stored name easy to
            // predict: com.app.1 with p1.png becomes com_app_1_p1.png, with the dots of the
            // package turned into underscores.
            items.push_back(
                itemOf<AppScreenItem>("com.app." + std::to_string(n), "p" + std::to_string(n) + ".png", n));
        }
        return items;
    }

    // The picture paths the host was asked for, in order.
    [[nodiscard]] std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const testing::RecordedRequest& request : host.requests())
            paths.push_back(request.path);
        return paths;
    }
};

TEST_F(DownloadManagerTest, WindowFetchesOnePictureAtATimeAndMovesOnOnlyWhenEmptied) {
    const std::vector<AppScreenItem> items = fiveScreens();
    screens()->setCache(2);
    screens()->setApps(items);

    // The first fetch is out; the second waits for its completion on the main loop.
    ASSERT_TRUE(host.waitForRequests(1));
    ASSERT_TRUE(testing::waitForWorkers());
    // Waiting for the workers does not run the main loop. A second request at this point would
    // mean that the next fetch had started before the first completion was handled.
    EXPECT_EQ(host.requestCount(), 1u);
    EXPECT_TRUE(screens()->getAppIsDownloading(items[0]));
    EXPECT_EQ(items[0].getLocalImagePath(), "");

    settle();
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/img/p1.png", "/img/p2.png"}));
    const std::string firstPath = writableFile("com_app_1_p1.png");
    EXPECT_EQ(items[0].getLocalImagePath(), firstPath);
    EXPECT_EQ(readFile(firstPath), "picture p1.png");
    EXPECT_EQ(items[2].getLocalImagePath(), "") << "outside the window";

    screens()->onAppPresented(items[0]);
    settle();
    EXPECT_EQ(host.requestCount(), 2u) << "the window still holds the second item";

    // This was the last item in the window, so now it is filled again with the next two, p3 and
    // p4; p5 has to wait for the round after.
    screens()->onAppPresented(items[1]);
    settle();
    EXPECT_EQ(requestedPaths(),
              (std::vector<std::string>{"/img/p1.png", "/img/p2.png", "/img/p3.png", "/img/p4.png"}));
    EXPECT_EQ(items[3].getLocalImagePath(), writableFile("com_app_4_p4.png"));
    EXPECT_EQ(items[4].getLocalImagePath(), "");
}

TEST_F(DownloadManagerTest, FillPrefersAvailableItemsThenTakesTheRest) {
    struct Case {
        const char* name;
        std::vector<int> tapped;
        std::string fetched;
    };
    const Case cases[] = {
        {"first waits: the second is taken", {0}, "/img/p2.png"},
        {"all wait: the first is taken", {0, 1, 2, 3, 4}, "/img/p1.png"},
    };
    AppMethodManager<AppScreenItem>* method = AppMethodManager<AppScreenItem>::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AppScreenItem> items = fiveScreens();
        // Waits are stored by package and outlive a case. The suffix is the number of taps, so the
        // first case uses com.app.1.1 and the second com.app.1.5, and the tap of the first case
        // holds nothing back in the second.
        for (AppScreenItem& item : items)
            item.setPackage(item.getPackage() + "." + std::to_string(c.tapped.size()));
        method->setMethod(30.0f);
        for (int index : c.tapped)
            method->appOnClick(items[static_cast<std::size_t>(index)]);
        // The host keeps counting across the cases, so only the difference tells what this list
        // fetched.
        const std::size_t before = host.requestCount();
        // With room for one item, the single request shows which item the fill chose.
        screens()->setCache(1);
        screens()->setApps(items);
        settle();
        ASSERT_EQ(host.requestCount(), before + 1);
        EXPECT_EQ(host.requests().back().path, c.fetched);
    }
}

TEST_F(DownloadManagerTest, NoItemOfANewListCountsAsDownloadedBeforeItPassedTheWindow) {
    const std::vector<AppScreenItem> items = fiveScreens();
    // Two files that could be mistaken for finished pictures: one under the name a download of the
    // first item gets, one in the assets under the picture name of the second.
    writeFile(writableFile("com_app_1_p1.png"), "old picture");
    writeFile(assetFolder() + "/Configs/Images/p2.png", "packaged picture");

    // A window of size zero lets no item through, so neither file is looked upon as the item's
    // picture.
    screens()->setCache(0);
    screens()->setApps(items);
    settle();
    EXPECT_EQ(host.requestCount(), 0u);
    EXPECT_FALSE(screens()->getAppIsDownloaded(items[0]));
    EXPECT_EQ(items[1].getLocalImagePath(), "");

    // Once through the window the packaged copy is preferred over a download.
    screens()->setCache(2);
    screens()->setApps(items);
    settle();
    EXPECT_EQ(items[0].getLocalImagePath(), writableFile("com_app_1_p1.png"));
    // The file that was there before did not stand in for the fetch: its content was replaced by
    // the body from the host.
    EXPECT_EQ(readFile(writableFile("com_app_1_p1.png")), "picture p1.png");
    EXPECT_EQ(items[1].getLocalImagePath(), "assets/Configs/Images/p2.png");
}

TEST_F(DownloadManagerTest, PictureIsRevalidatedWithItsTagOnlyWhileItsFileIsThere) {
    putPicture("p.png");
    const auto item = itemOf<AppScreenItem>("com.a.b", "p.png", 1);
    const std::string file = writableFile("com_a_b_p.png");
    screens()->setCache(1);

    screens()->setApps({item});
    settle();
    EXPECT_EQ(lastIfNoneMatch("/img/p.png"), "");
    // The tag is stored under the image URL and without the quotes, which are added again when it
    // is sent as If-None-Match.
    EXPECT_EQ(UserDefaultManager::getInstance()->getStringForKey(item.getImageURL().c_str(), ""),
              "tag-p.png");

    // Same list again: revalidated, 304, still downloaded, file untouched.
    writeFile(file, "kept picture");
    screens()->setApps({item});
    settle();
    EXPECT_EQ(lastIfNoneMatch("/img/p.png"), "\"tag-p.png\"");
    EXPECT_EQ(item.getLocalImagePath(), file);
    EXPECT_EQ(readFile(file), "kept picture");

    // The file is gone: no tag is offered, so the host sends the picture again.
    std::filesystem::remove(file);
    screens()->setApps({item});
    settle();
    // The first fetch, the revalidation and this full one.
    EXPECT_EQ(requestsFor("/img/p.png"), 3u);
    EXPECT_EQ(lastIfNoneMatch("/img/p.png"), "");
    EXPECT_EQ(readFile(file), "picture p.png");

    // A weak tag is no usable tag: it clears the stored one.
    FileHost::File weak;
    weak.body = "picture v2";
    weak.etag = "weak";
    weak.tagStyle = FileHost::TagStyle::Weak;
    host.put("/img/p.png", weak);
    // Without the file the request offers no tag, so the host answers with the new picture and its
    // weak tag instead of a 304.
    std::filesystem::remove(file);
    screens()->setApps({item});
    settle();
    EXPECT_EQ(UserDefaultManager::getInstance()->getStringForKey(item.getImageURL().c_str(), "none"), "");
    // Now the file is there again, so a request without a tag can only come from the cleared entry
    // and not from the check for the file.
    screens()->setApps({item});
    settle();
    EXPECT_EQ(lastIfNoneMatch("/img/p.png"), "");
}

TEST_F(DownloadManagerTest, FailedFetchIsReportedAndRetriedAfterThirtySeconds) {
    struct Case {
        const char* name;
        const char* picture;
        int status;
        std::string body;
        // An empty body with status 200 is a failure too and is retried like the others, but it
        // gives no report.
        bool reported;
    };
    const Case cases[] = {
        {"server error", "e500.png", 500, "oops", true},
        {"missing picture", "missing.png", 0, "", true},
        {"empty picture", "empty.png", 200, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // Status 0 stands for a picture that is never put on the host.
        if (c.status != 0) {
            FileHost::File file;
            file.status = c.status;
            file.body = c.body;
            host.put(std::string("/img/") + c.picture, file);
        }
        const auto item = itemOf<AppScreenItem>("com.fail", c.picture, 1);
        const std::string path = std::string("/img/") + c.picture;
        screens()->setCache(1);
        screens()->setApps({item});
        settle();
        EXPECT_EQ(requestsFor(path), 1u);
        EXPECT_FALSE(screens()->getAppIsDownloaded(item));
        EXPECT_EQ(reportsWith("Image Download").size(), c.reported ? 1u : 0u);

        // The retry is due 30 s after the failure: at 29 s nothing may have gone out, at 30.5 s
        // the second request must be there.
        advance(29.0);
        EXPECT_EQ(requestsFor(path), 1u);
        advance(1.5);
        EXPECT_EQ(requestsFor(path), 2u);
    }
}

TEST_F(DownloadManagerTest, PictureThatKeepsFailingMovesBehindTheRestOfItsWindow) {
    FileHost::File broken;
    broken.status = 500;
    host.put("/img/broken.png", broken);
    putPicture("good.png");
    const auto bad = itemOf<AppScreenItem>("com.bad", "broken.png", 1);
    const auto good = itemOf<AppScreenItem>("com.good", "good.png", 2);
    screens()->setCache(2);
    screens()->setApps({bad, good});
    settle();
    // The first try came with settle, the second comes at 31 s and the third at 62 s. Only the
    // third failure moves the picture behind the good one, and the changed order shows at the next
    // retry: at 93 s the good picture is fetched first, then the broken one for the fourth time.
    advance(31.0);
    EXPECT_EQ(requestsFor("/img/good.png"), 0u) << "two failures keep the order";
    advance(31.0);
    EXPECT_EQ(requestsFor("/img/broken.png"), 3u);
    advance(31.0);
    EXPECT_EQ(requestsFor("/img/good.png"), 1u);
    EXPECT_EQ(good.getLocalImagePath(), writableFile("com_good_good.png"));
    // Then the broken picture is tried again, right after the good one.
    EXPECT_EQ(requestsFor("/img/broken.png"), 4u);
}

TEST_F(DownloadManagerTest, PictureWithARefusedSchemeIsReportedAndSkippedLikeAFailedOne) {
    const std::string secret = rootFolder() + "/secret.png";
    // The file really exists, so a try on it fails because of the scheme and not because there is
    // nothing to read.
    std::ofstream(secret) << "SECRET";
    FileHost::File toFile;
    toFile.redirectTo = "file://" + secret;
    host.put("/img/to-file.png", toFile);

    struct Case {
        const char* name;
        std::string imageURL;
        // Requests the host sees for one try: none when the URL itself is refused, one when the
        // host has to be asked before it names the refused target.
        std::size_t hostRequestsPerTry;
    };
    const Case cases[] = {
        {"local file", "file://" + secret, 0},
        {"ftp", "ftp://127.0.0.1:1/img/ftp.png", 0},
        {"redirect to a local file", host.baseUrl() + "img/to-file.png", 1},
    };
    putPicture("good.png");
    unsigned tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        host.clearRequests();
        // Tags run on over the cases, 1 and 2, then 3 and 4, then 5 and 6. The good packages are
        // therefore com.good2, com.good4 and com.good6, which gives the three file names expected
        // at the end.
        const unsigned badTag = ++tag;
        const unsigned goodTag = ++tag;
        auto bad = itemOf<AppScreenItem>("com.bad", "unused.png", badTag);
        bad.setImageURL(c.imageURL);
        // A package of its own per case, so each good picture is fetched afresh.
        const std::string goodPackage = "com.good" + std::to_string(goodTag);
        const auto good = itemOf<AppScreenItem>(goodPackage, "good.png", goodTag);
        screens()->setCache(2);
        screens()->setApps({bad, good});
        settle();
        // Three tries, as for a picture that fails to download, then the next picture.
        advance(31.0);
        advance(31.0);
        EXPECT_EQ(requestsFor("/img/good.png"), 0u);
        advance(31.0);
        EXPECT_EQ(requestsFor("/img/good.png"), 1u);
        // Three tries, the good picture, then one more try. For the redirect this makes 3 * 1 + 1
        // + 1 = 5 requests, for the two refused URLs 0 + 1 + 0 = 1.
        EXPECT_EQ(host.requestCount(), 3 * c.hostRequestsPerTry + 1 + c.hostRequestsPerTry)
            << "the refused picture is tried again after the good one";

        const std::vector<testing::LogicReport> failures = reportsWith("Image Download");
        // Three reports from before the good picture and one from the try after it; a refused
        // scheme is reported on each try.
        ASSERT_EQ(failures.size(), 4u);
        for (const testing::LogicReport& report : failures) {
            EXPECT_EQ(report.event, "KVError_NetworkError");
            EXPECT_EQ(report.reason, "Code: 1");
        }
        EXPECT_FALSE(screens()->getAppIsDownloaded(bad));
        EXPECT_EQ(bad.getLocalImagePath(), "");
        EXPECT_EQ(good.getLocalImagePath(), writableFile("com_good" + std::to_string(goodTag) + "_good.png"));
    }
    // Only the good pictures were written.
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder()))
        written.insert(entry.path().filename().string());
    EXPECT_EQ(written,
              (std::set<std::string>{"com_good2_good.png", "com_good4_good.png", "com_good6_good.png"}));
}

TEST_F(DownloadManagerTest, RetryOfOneKindLeavesTheOtherKindsRetry) {
    FileHost::File broken;
    broken.status = 503;
    host.put("/img/screen.png", broken);
    host.put("/img/stickee.png", broken);
    screens()->setCache(1);
    stickees()->setCache(1);
    screens()->setApps({itemOf<AppScreenItem>("com.s", "screen.png", 1)});
    settle();
    advance(10.0);
    stickees()->setApps({itemOf<AppStickeeItem>("com.t", "stickee.png", 1)});
    settle();
    // The screen picture failed at 0 s and is due at 30 s, the stickee picture failed at 10 s and
    // is due at 40 s. The clock now stands at 31 s, so only the first is due; if the later failure
    // had replaced the earlier retry, this request would be late. The stickee retry follows by 41
    // s.
    advance(21.0);
    EXPECT_EQ(requestsFor("/img/screen.png"), 2u);
    advance(10.0);
    EXPECT_EQ(requestsFor("/img/stickee.png"), 2u);
}

TEST_F(DownloadManagerTest, NewListWhileAFetchIsUnderWayFetchesEachPictureOnce) {
    const std::vector<AppScreenItem> items = fiveScreens();
    screens()->setCache(1);
    screens()->setApps({items[0]});
    // The request has reached the host, but the main loop has not run since, so the manager still
    // counts this fetch as under way when its list is replaced.
    ASSERT_TRUE(host.waitForRequests(1));
    // Before the first answer is handled, a new list arrives.
    screens()->setCache(3);
    screens()->setApps({items[2], items[3], items[4]});
    settle();
    // The answer for p1, which is no longer in the list, starts no second fetch of any picture:
    // the new window of three is worked off once, in list order.
    EXPECT_EQ(requestedPaths(),
              (std::vector<std::string>{"/img/p1.png", "/img/p3.png", "/img/p4.png", "/img/p5.png"}));
    for (std::size_t n : {2u, 3u, 4u})
        EXPECT_TRUE(screens()->getAppIsDownloaded(items[n])) << n;
}

TEST_F(DownloadManagerTest, HostileFileNamesNeverReachTheFileSystem) {
    struct Case {
        const char* name;
        // Both names are std::string, built with an explicit length where they contain a NUL; a
        // plain C string would end there and the case would test an ordinary name.
        std::string package;
        std::string picture;
    };
    const Case cases[] = {
        {"parent folder in the package", "../x", "p.png"},
        {"slash in the package", "a/b", "p.png"},
        {"NUL in the package", std::string("a\0b", 3), "p.png"},
        {"backslash in the picture", "com.a", "..\\..\\p.png"},
        {"picture named ..", "com.a", ".."},
        {"picture named .", "com.a", "."},
        {"no picture name", "com.a", ""},
        {"300 characters", "com.a", std::string(300, 'x')},
        {"line break", "com.a", "p\r\n.png"},
        {"escape character", "com.a", "p\x1b.png"},
        {"NUL in the picture", "com.a", std::string("p\0.png", 6)},
    };
    // Counts the entries directly in the root folder, so that a file written outside the writable
    // folder, as "../x" might cause, shows up as a changed number.
    const auto before = std::distance(std::filesystem::directory_iterator(rootFolder()), {});
    unsigned tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        putPicture(c.picture);
        auto item = itemOf<AppScreenItem>(c.package, c.picture, ++tag);
        item.setImageURL(host.baseUrl() + "img/" + c.picture);
        screens()->setCache(1);
        screens()->setApps({item});
        settle();
        // The name is checked before the fetch: not even a request goes out. The host log is not
        // cleared between the cases, so this holds for all cases up to here.
        EXPECT_EQ(host.requestCount(), 0u);
        EXPECT_EQ(screens()->getLocalImagePathOfApp(item), "");
        ASSERT_EQ(reportsWith("Image Download").size(), 1u);
        EXPECT_EQ(reportsWith("Image Download")[0].reason, "Unsafe file name");
    }
    EXPECT_TRUE(std::filesystem::is_empty(writableFolder()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rootFolder()), {}), before);

    // An ordinary name with a query keeps the usual rule.
    putPicture("x.png");
    // The query stays in the file name: com.a.b becomes com_a_b, followed by an underscore and
    // x.png?v=2.
    auto item = itemOf<AppScreenItem>("com.a.b", "x.png?v=2", 99);
    screens()->setApps({item});
    settle();
    EXPECT_EQ(item.getLocalImagePath(), writableFile("com_a_b_x.png?v=2"));
}

} // namespace
} // namespace kavuna
