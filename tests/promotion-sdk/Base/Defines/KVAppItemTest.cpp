#include "KVAppItem.h"
#include "KVItemHooks.h"
#include "KVLocalization.h"
#include "RecordTestSupport.h"

#include <array>
#include <cmath>
#include <limits>

namespace kavuna::recordtest {
namespace {

class AppItemTest : public RecordTest {
protected:
    void TearDown() override {
        LocalImagePathHook<AppScreenItem>::install(nullptr);
        LocalImagePathHook<AppStickeeItem>::install(nullptr);
        RecordTest::TearDown();
    }
};

template <typename Item> Item readItem(const std::string& text, bool expected) {
    Item item;
    EXPECT_EQ(item.deserialize(text), expected) << text;
    return item;
}

TEST_F(AppItemTest, EachItemWritesItsKeysInOrderAndReadsItsTextBack) {
    AppScreenItem screen;
    screen.setPackage("a");
    screen.setStoreURL("b");
    screen.setImageURL("c");
    AppStickeeItem stickee;
    stickee.setPackage("p");
    stickee.setStoreURL("s");
    stickee.setImageURL("i");
    stickee.setStickeeFrames(3);
    stickee.setStickeeSpeed(1.5f);
    AppAlertItem alert;
    alert.setPackage("p");
    alert.setStoreURL("s");
    alert.setImageURL("http://i");
    alert.setName("n");
    alert.setDescription("d");
    AppMoreItem more;
    more.setPackage("p");
    more.setStoreURL("s");
    more.setImageURL("i");
    more.setName("n");

    struct Case {
        std::string text;
        std::string expected;
        std::string readBack;
    };
    const std::array<Case, 4> cases = {{
        {screen.serialize(), R"({"package":"a","store_url":"b","screen_url":"c"})",
         readItem<AppScreenItem>(screen.serialize(), true).serialize()},
        {stickee.serialize(),
         R"({"package":"p","store_url":"s","stickee_url":"i","stickee_frame":3,"stickee_speed":1500})",
         readItem<AppStickeeItem>(stickee.serialize(), true).serialize()},
        {alert.serialize(),
         R"({"package":"p","store_url":"s","icon_url":"http://i","name":"n","popup_desc":"d"})",
         readItem<AppAlertItem>(alert.serialize(), true).serialize()},
        {more.serialize(), R"({"package":"p","store_url":"s","icon_url":"i","name":"n"})",
         readItem<AppMoreItem>(more.serialize(), true).serialize()},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.text, c.expected);
        EXPECT_EQ(c.readBack, c.expected);
    }
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(AppItemTest, DefaultAlertItemWritesEveryKeyEmpty) {
    EXPECT_EQ(AppAlertItem().serialize(),
              R"({"package":"","store_url":"","icon_url":"","name":"","popup_desc":""})");
    EXPECT_EQ(AppStickeeItem().serialize(),
              R"({"package":"","store_url":"","stickee_url":"","stickee_frame":0,"stickee_speed":0})");
}

TEST_F(AppItemTest, StickeeSpeedTravelsInThousandthsTruncatedTowardZero) {
    struct Case {
        float speed;
        int written;
    };
    const std::array<Case, 6> cases = {{
        {0.25f, 250},
        {0.0015f, 1},
        {-0.0015f, -1},
        {2.0f, 2000},
        // Beyond the int range: the nearest int, never an undefined conversion.
        {1.0e9f, std::numeric_limits<int>::max()},
        {-1.0e9f, std::numeric_limits<int>::min()},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        AppStickeeItem item;
        item.setStickeeSpeed(c.speed);
        EXPECT_EQ(item.serialize(),
                  R"({"package":"","store_url":"","stickee_url":"","stickee_frame":0,"stickee_speed":)" +
                      std::to_string(c.written) + "}");
    }

    const AppStickeeItem read = readItem<AppStickeeItem>(
        R"({"package":"p","store_url":"s","stickee_url":"i","stickee_frame":2,"stickee_speed":250})", true);
    EXPECT_FLOAT_EQ(read.getStickeeSpeed(), 0.25f);
    EXPECT_EQ(read.getStickeeFrames(), 2u);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(AppItemTest, StickeeSpeedThatIsNotFiniteFailsTheWrite) {
    for (const float speed :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(speed);
        AppStickeeItem item;
        item.setStickeeSpeed(speed);
        EXPECT_EQ(item.serialize(), "");
        EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("AppStickeeItem", "Serialize Error")}));
    }
}

TEST_F(AppItemTest, ScreenAndStickeeElementsFailOnTheirFirstBadKey) {
    struct Case {
        const char* kind;
        std::string text;
        std::string reason;
        std::string packageAfter;
    };
    const std::array<Case, 9> cases = {{
        {"AppScreenItem", R"({"store_url":"b","screen_url":"c"})",
         "Deserialize Error: \"/package\" is not found", ""},
        {"AppScreenItem", R"({"package":1,"store_url":"b","screen_url":"c"})",
         "Deserialize Error: \"/package\" value is not string", ""},
        {"AppScreenItem", R"([])", "Deserialize Error: \"/package\" is not found", ""},
        {"AppScreenItem", R"(5)", "Deserialize Error: \"/package\" is not found", ""},
        {"AppScreenItem", R"({"package":"a","store_url":"b"})",
         "Deserialize Error: \"/screen_url\" is not found", "a"},
        {"AppStickeeItem",
         R"({"package":"a","store_url":"b","stickee_url":"c","stickee_frame":1,"stickee_speed":1.5})",
         "Deserialize Error: \"/stickee_speed\" value is not int", "a"},
        {"AppStickeeItem",
         R"({"package":"a","store_url":"b","stickee_url":"c","stickee_frame":2.0,"stickee_speed":1})",
         "Deserialize Error: \"/stickee_frame\" value is not int", "a"},
        {"AppStickeeItem",
         R"({"package":"a","store_url":"b","stickee_url":"c","stickee_frame":1,"stickee_speed":2147483648})",
         "Deserialize Error: \"/stickee_speed\" value is not int", "a"},
        {"AppStickeeItem", R"({"package":"a","store_url":"b","stickee_frame":1,"stickee_speed":1})",
         "Deserialize Error: \"/stickee_url\" is not found", "a"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string kind = c.kind;
        const std::string package = kind == "AppScreenItem"
                                        ? readItem<AppScreenItem>(c.text, false).getPackage()
                                        : readItem<AppStickeeItem>(c.text, false).getPackage();
        EXPECT_EQ(package, c.packageAfter);
        EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(c.kind, c.reason)}));
    }
}

TEST_F(AppItemTest, IconLinksWithoutSchemeGetPlainHttp) {
    struct Case {
        std::string sent;
        std::string stored;
    };
    const std::array<Case, 5> cases = {{
        {"//cdn.example.invalid/icon.png", "http://cdn.example.invalid/icon.png"},
        {"//", "//"},
        {"/icon.png", "/icon.png"},
        {"https://cdn.example.invalid/icon.png", "https://cdn.example.invalid/icon.png"},
        {"///x", "http:///x"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        const std::string alert =
            R"({"package":"p","store_url":"s","name":"n","popup_desc":"d","icon_url":")" + c.sent + "\"}";
        const std::string more = R"({"package":"p","store_url":"s","name":"n","icon_url":")" + c.sent + "\"}";
        EXPECT_EQ(readItem<AppAlertItem>(alert, true).getImageURL(), c.stored);
        EXPECT_EQ(readItem<AppMoreItem>(more, true).getImageURL(), c.stored);
    }
    // The screen and stickee pictures are stored as sent.
    EXPECT_EQ(readItem<AppScreenItem>(R"({"package":"p","store_url":"s","screen_url":"//x/y"})", true)
                  .getImageURL(),
              "//x/y");
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(AppItemTest, AlertAndMoreIconLinkFailsOnItsOwn) {
    struct Case {
        const char* kind;
        std::string text;
        bool result;
        std::vector<Report> reports;
    };
    const std::array<Case, 6> cases = {{
        {"AppAlertItem",
         R"({"package":"p","store_url":"s","name":"n","popup_desc":"d"})",
         true,
         {jsonError("AppAlertItem", "Deserialize Error: \"/icon_url\" is not found")}},
        {"AppAlertItem",
         R"({"package":"p","store_url":"s","name":"n","popup_desc":"d","icon_url":5})",
         true,
         {jsonError("AppAlertItem", "Deserialize Error: \"/icon_url\" value is not string")}},
        {"AppMoreItem",
         R"({"package":"p","store_url":"s","name":"n"})",
         true,
         {jsonError("AppMoreItem", "Deserialize Error: \"/icon_url\" is not found")}},
        // A missing icon and a missing popup text: both reported, the item fails.
        {"AppAlertItem",
         R"({"package":"p","store_url":"s","name":"n"})",
         false,
         {jsonError("AppAlertItem", "Deserialize Error: \"/icon_url\" is not found"),
          jsonError("AppAlertItem", "Deserialize Error: \"/popup_desc\" is not found")}},
        // A missing name ends the read before the icon.
        {"AppAlertItem",
         R"({"package":"p","store_url":"s","icon_url":"i","popup_desc":"d"})",
         false,
         {jsonError("AppAlertItem", "Deserialize Error: \"/name\" is not found")}},
        {"AppMoreItem",
         R"({"package":"p","name":"n","icon_url":"i"})",
         false,
         {jsonError("AppMoreItem", "Deserialize Error: \"/store_url\" is not found")}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string kind = c.kind;
        if (kind == "AppAlertItem") {
            EXPECT_EQ(readItem<AppAlertItem>(c.text, c.result).getImageURL(), "");
        } else {
            EXPECT_EQ(readItem<AppMoreItem>(c.text, c.result).getImageURL(), "");
        }
        EXPECT_EQ(takeReports(), c.reports);
    }
}

TEST_F(AppItemTest, AlertWithoutPopupTextFailsWithEarlierFieldsAlreadySet) {
    const AppAlertItem item =
        readItem<AppAlertItem>(R"({"package":"p","store_url":"s","name":"n","icon_url":"//i"})", false);
    EXPECT_EQ(item.getPackage(), "p");
    EXPECT_EQ(item.getStoreURL(), "s");
    EXPECT_EQ(item.getName(), "n");
    EXPECT_EQ(item.getImageURL(), "http://i");
    EXPECT_EQ(item.getDescription(), "");
    EXPECT_EQ(
        takeReports(),
        (std::vector<Report>{jsonError("AppAlertItem", "Deserialize Error: \"/popup_desc\" is not found")}));
}

TEST_F(AppItemTest, EmptyPopupTextIsReplacedByTheLocalisedDescription) {
    const std::string base = R"({"package":"p","store_url":"s","name":"n","icon_url":"i","popup_desc":)";
    EXPECT_EQ(readItem<AppAlertItem>(base + "\"\"}", true).getDescription(),
              Localization::getLocalizedString("alert_description"));
    EXPECT_EQ(readItem<AppAlertItem>(base + "\"Play now\"}", true).getDescription(), "Play now");
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(AppItemTest, AnItemIsValidWhenItsPackageIsNotEmpty) {
    EXPECT_FALSE(static_cast<bool>(AppScreenItem()));
    EXPECT_FALSE(static_cast<bool>(AppStickeeItem()));
    EXPECT_FALSE(static_cast<bool>(AppAlertItem()));
    EXPECT_FALSE(static_cast<bool>(AppMoreItem()));
    AppMoreItem more;
    more.setPackage("x");
    EXPECT_TRUE(static_cast<bool>(more));
    AppAlertItem alert;
    alert.setName("only a name");
    EXPECT_FALSE(static_cast<bool>(alert));
}

TEST_F(AppItemTest, DefaultsMatchTheSlotConventions) {
    const AppScreenItem screen;
    EXPECT_EQ(screen.getFrame(), 0);
    EXPECT_EQ(screen.getTag(), 0u);
    EXPECT_EQ(screen.getStoreJumpAction(), 1);
    EXPECT_EQ(AppStickeeItem().getStoreJumpAction(), 1);
    EXPECT_EQ(AppAlertItem().getStoreJumpAction(), 1);
    EXPECT_EQ(AppAlertItem().getUsingInBanner(), 0u);
    EXPECT_EQ(AppMoreItem().getStoreJumpAction(), 1);
    EXPECT_EQ(AppScreenItem::description(), "AppScreenItem");
    EXPECT_EQ(AppStickeeItem::description(), "AppStickeeItem");
    EXPECT_EQ(AppAlertItem::description(), "AppAlertItem");
}

TEST_F(AppItemTest, LocalImagePathComesFromTheInstalledDownloaderQuery) {
    AppScreenItem screen;
    screen.setPackage("com.example.game");
    AppStickeeItem stickee;
    stickee.setPackage("com.example.banner");
    EXPECT_EQ(screen.getLocalImagePath(), "");
    EXPECT_EQ(stickee.getLocalImagePath(), "");

    LocalImagePathHook<AppScreenItem>::install(
        [](const AppScreenItem& item) { return "/writable/" + item.getPackage() + ".png"; });
    EXPECT_EQ(screen.getLocalImagePath(), "/writable/com.example.game.png");
    // Each kind has its own downloader.
    EXPECT_EQ(stickee.getLocalImagePath(), "");

    LocalImagePathHook<AppScreenItem>::install(nullptr);
    EXPECT_EQ(screen.getLocalImagePath(), "");
}

} // namespace
} // namespace kavuna::recordtest
