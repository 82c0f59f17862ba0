#include "KVLocalCBItem.h"
#include "KVItemHooks.h"
#include "RecordTestSupport.h"

#include <array>
#include <set>

namespace kavuna::recordtest {
namespace {

const char* const kElement =
    R"({"id":7,"name":"Farm","description":"Grow things","weight":3,"bundleId":"com.example.farm",)"
    R"("imageURL":"http://img.invalid/farm.png","storeURL":"market://details?id=com.example.farm"})";

// What the test's availability check saw and answers.
int availabilityCalls = 0;
bool availabilityAnswer = true;

class LocalCBItemTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        availabilityCalls = 0;
        availabilityAnswer = true;
    }

    void TearDown() override {
        LocalImagePathHook<LocalCBItem>::install(nullptr);
        LocalCBAvailabilityHook::install(nullptr);
        RecordTest::TearDown();
    }

    static void installHooks() {
        // Only items with an image link have a picture on the device.
        LocalImagePathHook<LocalCBItem>::install([](const LocalCBItem& item) {
            return item.getImageURL().empty() ? std::string() : "/writable/" + item.getPackage() + ".png";
        });
        LocalCBAvailabilityHook::install([](const LocalCBItem&) {
            ++availabilityCalls;
            return availabilityAnswer;
        });
    }
};

LocalCBItem makeItem(int weight, int id, int safeIndex) {
    LocalCBItem item;
    item.setWeight(weight);
    item.setTheId(id);
    item.setSafeIndex(safeIndex);
    return item;
}

TEST_F(LocalCBItemTest, ReadsEveryMemberOfTheElement) {
    LocalCBItem item;
    item.setTag(11);
    item.setSafeIndex(2);
    ASSERT_TRUE(item.deserialize(kElement));
    EXPECT_EQ(item.getTheId(), 7);
    EXPECT_EQ(item.getName(), "Farm");
    EXPECT_EQ(item.getDescription(), "Grow things");
    EXPECT_EQ(item.getWeight(), 3);
    EXPECT_EQ(item.getPackage(), "com.example.farm");
    EXPECT_EQ(item.getImageURL(), "http://img.invalid/farm.png");
    EXPECT_EQ(item.getStoreURL(), "market://details?id=com.example.farm");
    // Tag and SafeIndex are never read from the element.
    EXPECT_EQ(item.getTag(), 11);
    EXPECT_EQ(item.getSafeIndex(), 2);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(LocalCBItemTest, AFailedMemberEndsTheReadWithEarlierMembersSet) {
    struct Case {
        std::string text;
        std::string reason;
        int idAfter;
        std::string nameAfter;
        int weightAfter;
    };
    const std::array<Case, 4> cases = {{
        {R"({"id":"7","name":"n","description":"d","weight":1,"bundleId":"b","imageURL":"i","storeURL":"s"})",
         "Deserialize Error: \"/id\" value is not int", -1, "", 0},
        {R"({"id":7,"name":"n","description":"d","weight":1,"imageURL":"i","storeURL":"s"})",
         "Deserialize Error: \"/bundleId\" is not found", 7, "n", 1},
        // The key is "bundleId": a "package" member does not stand in for it.
        {R"({"id":7,"name":"n","description":"d","weight":1,"package":"b","imageURL":"i","storeURL":"s"})",
         "Deserialize Error: \"/bundleId\" is not found", 7, "n", 1},
        {R"({"id":7,"name":"n","description":"d","weight":1.5,"bundleId":"b","imageURL":"i","storeURL":"s"})",
         "Deserialize Error: \"/weight\" value is not int", 7, "n", 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LocalCBItem item;
        EXPECT_FALSE(item.deserialize(c.text));
        EXPECT_EQ(item.getTheId(), c.idAfter);
        EXPECT_EQ(item.getName(), c.nameAfter);
        EXPECT_EQ(item.getWeight(), c.weightAfter);
        EXPECT_EQ(item.getPackage(), "");
        EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("LocalCBItem", c.reason)}));
    }
}

TEST_F(LocalCBItemTest, HigherWeightThenLowerIdThenLowerSafeIndexComesFirst) {
    struct Case {
        LocalCBItem first;
        LocalCBItem second;
        bool firstBeforeSecond;
        bool secondBeforeFirst;
    };
    const std::array<Case, 4> cases = {{
        {makeItem(5, 9, 1), makeItem(3, 1, 1), true, false},
        {makeItem(3, 1, 1), makeItem(3, 2, 1), true, false},
        {makeItem(3, 2, 1), makeItem(3, 2, 2), true, false},
        {makeItem(3, 2, 2), makeItem(3, 2, 2), false, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first.getWeight() << "/" << c.first.getTheId() << "/"
                                          << c.first.getSafeIndex() << " vs " << c.second.getWeight() << "/"
                                          << c.second.getTheId() << "/" << c.second.getSafeIndex());
        EXPECT_EQ(c.first < c.second, c.firstBeforeSecond);
        EXPECT_EQ(c.second < c.first, c.secondBeforeFirst);
    }

    // An ordered set starts with the manager's pick; items equal in all three are one element.
    const std::set<LocalCBItem> ordered = {makeItem(1, 1, 1), makeItem(4, 8, 2), makeItem(4, 2, 3),
                                           makeItem(4, 2, 3)};
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered.begin()->getTheId(), 2);
}

TEST_F(LocalCBItemTest, AvailabilityNeedsAnIdAPictureAndTheManagersConsentInThatOrder) {
    installHooks();
    LocalCBItem item;
    ASSERT_TRUE(item.deserialize(kElement));

    EXPECT_TRUE(item.isAvailable());
    EXPECT_TRUE(static_cast<bool>(item));
    EXPECT_EQ(availabilityCalls, 2);

    availabilityAnswer = false;
    EXPECT_FALSE(item.isAvailable());

    // The empty item and an item without a picture are unavailable before the manager is asked.
    availabilityAnswer = true;
    availabilityCalls = 0;
    LocalCBItem withoutPicture = item;
    withoutPicture.setImageURL("");
    EXPECT_FALSE(LocalCBItem().isAvailable());
    EXPECT_FALSE(withoutPicture.isAvailable());
    EXPECT_FALSE(static_cast<bool>(withoutPicture));
    EXPECT_EQ(availabilityCalls, 0);
}

TEST_F(LocalCBItemTest, NoItemIsAvailableBeforeTheManagerInstallsItsCheck) {
    LocalImagePathHook<LocalCBItem>::install(
        [](const LocalCBItem&) { return std::string("/writable/x.png"); });
    LocalCBItem item;
    ASSERT_TRUE(item.deserialize(kElement));
    EXPECT_EQ(item.getLocalImagePath(), "/writable/x.png");
    EXPECT_FALSE(item.isAvailable());
    EXPECT_EQ(LocalCBItem::description(), "LocalCBItem");
}

} // namespace
} // namespace kavuna::recordtest
