/*
 * Checks how single show and click records, groups of them and the batch of both lists are written
 * as JSON, and how the singles are read back. makeSingle fills a record and singleText spells out
 * the text it must give; they share the same fixed values, so a change in one needs the same
 * change in the other. Groups and the batch are compared with the joined texts of their singles
 * and also with literal text. Failed reads and writes are recognised by their result together with
 * the exact reports that takeReports returns.
 */
#include "KVTracedItemAction.h"
#include "RecordTestSupport.h"

#include <array>
#include <limits>

namespace kavuna::recordtest {
namespace {

class TracedItemActionTest : public RecordTest {};

// Leaves time, method, frame and the traced id unset, so that tests can rely on their zero
// defaults or set just the one they examine.
template <typename Single> Single makeSingle(const std::string& target, Mode mode) {
    Single single;
    single.setDeviceId("dev-1");
    single.setDeviceType(DeviceTypeAndroid);
    single.setPackage("com.example.cook");
    single.setTargetPackage(target);
    single.setCountry("de");
    single.setPlatform(PlatformGooglePlay);
    single.setMode(mode);
    return single;
}

// numbers is a ready-made fragment with time, method and frame, with commas between them but none
// at either end. Keys stand in the order in which the record writes them, because the comparison
// is on the exact text.
std::string singleText(const std::string& target, const std::string& numbers, const std::string& mode) {
    return R"({"device_id":"dev-1","device_type":"android","package":"com.example.cook","target_package":")" +
           target + R"(","country":"de",)" + numbers + R"(,"platform":"googleplay","mode":")" + mode + "\"}";
}

// Method is written as a floating-point number even when it is zero, hence 0.0, while frame is an
// integer and gives a plain 0.
TEST_F(TracedItemActionTest, AFreshSingleWritesItsTenKeysWithZeroNumbers) {
    EXPECT_EQ(makeSingle<TracedItemShowSingle>("t", ModeMore).serialize(),
              singleText("t", R"("time":0.0,"method":0.0,"frame":0)", "more"));
    EXPECT_EQ(makeSingle<TracedItemClickSingle>("t", ModeScreenFull).serialize(),
              singleText("t", R"("time":0.0,"method":0.0,"frame":0)", "screen_full"));
}

TEST_F(TracedItemActionTest, NumbersAreWrittenInTheirShortestExactForm) {
    TracedItemShowSingle single = makeSingle<TracedItemShowSingle>("t", ModeScreen);
    // A quarter is exact in binary, so the fraction survives at this size without added digits.
    single.setTime(1700000000.25);
    // The float is widened to double before it is written, so the text shows the double nearest to
    // the stored float, 0.10000000149011612, and not 0.1.
    single.setMethod(0.1f);
    single.setFrame(FrameTypeStartInterstitial);
    EXPECT_EQ(single.serialize(),
              singleText("t", R"("time":1700000000.25,"method":0.10000000149011612,"frame":4)", "screen"));
}

TEST_F(TracedItemActionTest, ASerializedSingleReadsBackIntoTheSameValues) {
    TracedItemClickSingle single = makeSingle<TracedItemClickSingle>("com.example.farm", ModeBanner);
    // 12.5 and the 2.5 below are exact in binary, so the round trip cannot lose anything to
    // rounding.
    single.setTime(12.5);
    single.setMethod(2.5f);
    single.setFrame(static_cast<FrameType>(3));
    // The digits 77 occur in no other value of this record, so finding them in the text could only
    // mean that the id was written.
    single.setTracedId(77);

    TracedItemClickSingle read;
    ASSERT_TRUE(read.deserialize(single.serialize()));
    EXPECT_EQ(read.getMode(), ModeBanner);
    EXPECT_EQ(read.getDeviceId(), "dev-1");
    EXPECT_EQ(read.getDeviceType(), DeviceTypeAndroid);
    EXPECT_EQ(read.getPackage(), "com.example.cook");
    EXPECT_EQ(read.getTargetPackage(), "com.example.farm");
    EXPECT_EQ(read.getCountry(), "de");
    EXPECT_DOUBLE_EQ(read.getTime(), 12.5);
    EXPECT_FLOAT_EQ(read.getMethod(), 2.5f);
    EXPECT_EQ(read.getFrame(), 3);
    EXPECT_EQ(read.getPlatform(), PlatformGooglePlay);
    // The traced id stays in memory only.
    EXPECT_EQ(single.serialize().find("77"), std::string::npos);
    EXPECT_EQ(read.getTracedId(), 0);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(TracedItemActionTest, StoredTextsReadWithTheEnumerationFallbacks) {
    struct Case {
        std::string mode;
        Mode read;
        std::string deviceType;
        DeviceType readDeviceType;
        std::string platform;
        Platform readPlatform;
    };
    // Names are matched with regard to case: "android" is known but "Android" is not. An unknown
    // or empty name does not fail the read; a mode falls back to ModeStickee, a device type or
    // platform to its Undefine value.
    const std::array<Case, 3> cases = {{
        {"banner", ModeBanner, "iPad", DeviceTypeIPad, "h5", PlatformH5},
        {"fullscreen", ModeStickee, "Android", DeviceTypeUndefine, "GooglePlay", PlatformUndefine},
        {"", ModeStickee, "", DeviceTypeUndefine, "", PlatformUndefine},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TracedItemShowSingle single;
        // The text has all ten keys, so only the names in the enumerated members vary between the
        // cases.
        ASSERT_TRUE(single.deserialize(
            R"({"mode":")" + c.mode + R"(","device_id":"d","device_type":")" + c.deviceType +
            R"(","package":"p","target_package":"t","country":"c","time":7,"method":1,)" +
            R"("frame":0,"platform":")" + c.platform + "\"}"));
        EXPECT_EQ(single.getMode(), c.read);
        EXPECT_EQ(single.getDeviceType(), c.readDeviceType);
        EXPECT_EQ(single.getPlatform(), c.readPlatform);
        // An integer time reads as a double.
        EXPECT_DOUBLE_EQ(single.getTime(), 7.0);
    }
    // A mode outside the list is written as "stickee" afterwards.
    TracedItemShowSingle unknown;
    // 9 is cast in to get a mode for which the writer has no name.
    unknown.setMode(static_cast<Mode>(9));
    EXPECT_NE(unknown.serialize().find(R"("mode":"stickee")"), std::string::npos);
}

TEST_F(TracedItemActionTest, AFailedLookupStopsTheReadWithEarlierFieldsSet) {
    TracedItemShowSingle single;
    single.setFrame(static_cast<FrameType>(6));
    single.setPlatform(PlatformAppStore);
    // Members are stored one by one as they are read. The frame 4.0 is rejected because it is not
    // written as an integer, although its value is whole; the integer 2 for method is accepted.
    // Mode, time and method therefore hold the new values, while frame keeps 6 and platform, read
    // after it, keeps its old value despite being in the text.
    EXPECT_FALSE(
        single.deserialize(R"({"mode":"popup","device_id":"d","device_type":"android","package":"p",)"
                           R"("target_package":"t","country":"c","time":5.5,"method":2,"frame":4.0,)"
                           R"("platform":"googleplay"})"));
    EXPECT_EQ(single.getMode(), ModePopup);
    EXPECT_DOUBLE_EQ(single.getTime(), 5.5);
    EXPECT_FLOAT_EQ(single.getMethod(), 2.0f);
    EXPECT_EQ(single.getFrame(), 6);
    EXPECT_EQ(single.getPlatform(), PlatformAppStore);
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(
                                 "TracedItemShowSingle", "Deserialize Error: \"/frame\" value is not int")}));

    TracedItemClickSingle fromArray;
    // An array is readable JSON, so this gives a failed lookup of the first member and not the
    // null reason.
    EXPECT_FALSE(fromArray.deserialize("[]"));
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("TracedItemClickSingle",
                                                            "Deserialize Error: \"/mode\" is not found")}));

    TracedItemClickSingle badTime;
    // Method, frame and platform are missing too, but the read stops at time, so only that one is
    // reported.
    EXPECT_FALSE(
        badTime.deserialize(R"({"mode":"more","device_id":"d","device_type":"android","package":"p",)"
                            R"("target_package":"t","country":"c","time":"now"})"));
    EXPECT_EQ(takeReports(),
              (std::vector<Report>{
                  jsonError("TracedItemClickSingle", "Deserialize Error: \"/time\" value is not double")}));
}

TEST_F(TracedItemActionTest, GroupsWriteTheirSinglesTextsInVectorOrder) {
    // The targets differ so that a changed order would show in the text.
    const std::vector<TracedItemShowSingle> shows = {makeSingle<TracedItemShowSingle>("a", ModeMore),
                                                     makeSingle<TracedItemShowSingle>("b", ModeMore),
                                                     makeSingle<TracedItemShowSingle>("c", ModeMore)};
    TracedItemShowGroup group;
    EXPECT_EQ(group.serialize(), "[]");
    group.setItems(shows);
    EXPECT_EQ(group.serialize(),
              "[" + shows[0].serialize() + "," + shows[1].serialize() + "," + shows[2].serialize() + "]");
    const std::string zeros = R"("time":0.0,"method":0.0,"frame":0)";
    // The literal text is checked as well, because the comparison above would still pass if the
    // singles and the group were wrong in the same way.
    EXPECT_EQ(group.serialize(), "[" + singleText("a", zeros, "more") + "," + singleText("b", zeros, "more") +
                                     "," + singleText("c", zeros, "more") + "]");

    TracedItemClickGroup clicks;
    clicks.setItems({makeSingle<TracedItemClickSingle>("z", ModePopup)});
    EXPECT_EQ(clicks.serialize(), "[" + clicks.getItems()[0].serialize() + "]");
}

TEST_F(TracedItemActionTest, TheActionBatchAlwaysWritesBothLists) {
    TracedItemActionGroup batch;
    EXPECT_EQ(batch.serialize(), R"({"show":[],"click":[]})");

    const TracedItemShowSingle show = makeSingle<TracedItemShowSingle>("a", ModeScreen);
    batch.setShowItems({show});
    EXPECT_EQ(batch.serialize(), R"({"show":[)" + show.serialize() + R"(],"click":[]})");
    EXPECT_EQ(batch.serialize(), R"({"show":[)" +
                                     singleText("a", R"("time":0.0,"method":0.0,"frame":0)", "screen") +
                                     R"(],"click":[]})");

    const TracedItemClickSingle click = makeSingle<TracedItemClickSingle>("b", ModeStickee);
    // The same click is passed twice and has to appear twice: the batch does not merge equal
    // records.
    batch.setClickItems({click, click});
    EXPECT_EQ(batch.serialize(), R"({"show":[)" + show.serialize() + R"(],"click":[)" + click.serialize() +
                                     "," + click.serialize() + "]}");
}

// JSON has no form for NaN or infinity, so such a value makes the whole write give an empty string
// and one report, instead of a text that could not be read back.
TEST_F(TracedItemActionTest, NumbersThatAreNotFiniteFailTheWrite) {
    TracedItemShowSingle nanTime = makeSingle<TracedItemShowSingle>("a", ModeScreen);
    nanTime.setTime(std::numeric_limits<double>::quiet_NaN());
    TracedItemClickSingle infiniteMethod = makeSingle<TracedItemClickSingle>("a", ModeScreen);
    infiniteMethod.setMethod(std::numeric_limits<float>::infinity());

    EXPECT_EQ(nanTime.serialize(), "");
    EXPECT_EQ(infiniteMethod.serialize(), "");
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("TracedItemShowSingle", "Serialize Error"),
                                                  jsonError("TracedItemClickSingle", "Serialize Error")}));

    TracedItemActionGroup batch;
    // One bad single is enough to empty the whole batch, even though the single before it can be
    // written.
    batch.setShowItems({makeSingle<TracedItemShowSingle>("ok", ModeScreen), nanTime});
    EXPECT_EQ(batch.serialize(), "");
    TracedItemShowGroup group;
    group.setItems({nanTime});
    EXPECT_EQ(group.serialize(), "");
    // The reports name the container that was being written, and the singles inside add none of
    // their own. Their order is that of the two calls above.
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("TracedItemActionGroup", "Serialize Error"),
                                                  jsonError("TracedItemShowGroup", "Serialize Error")}));
}

} // namespace
} // namespace kavuna::recordtest
