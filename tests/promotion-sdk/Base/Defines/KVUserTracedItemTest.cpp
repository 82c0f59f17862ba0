/*
 * Checks the usage records and the upload that carries them: their JSON text, their way back from
 * JSON, and the description text that serves as merge key. makeAd and makeEcpm build filled
 * records, which the tests write, read into a fresh object and write again to show that nothing is
 * lost. Failed reads are checked twice, through the fields already stored and through the error
 * report the fixture collects. The upload tests build their expected text from the records' own
 * serialize(), so they cover nesting and order rather than the format of a record.
 */
#include "KVUserTracedItem.h"
#include "RecordTestSupport.h"

#include <array>

namespace kavuna::recordtest {
namespace {

class UserTracedItemTest : public RecordTest {};

// The count is left unset. The first test expects "count":1, so a fresh record already stands for
// one event.
UserTracedItemAd makeAd(const std::string& countType, const std::string& adType, const std::string& platform,
                        int time) {
    UserTracedItemAd ad;
    ad.setAdCountType(countType);
    ad.setAdAdType(adType);
    ad.setAdPlatform(platform);
    ad.setTime(time);
    return ad;
}

// Only the two optional fields vary. Both setters are called even with an empty text, so it is the
// empty value, not a skipped call, that keeps a key out of the JSON.
UserTracedItemAdEcpm makeEcpm(const std::string& platform, const std::string& platformId) {
    UserTracedItemAdEcpm ecpm;
    ecpm.setAdType("interstitial");
    ecpm.setPosType("level_end");
    ecpm.setPosId("pos-7");
    ecpm.setPlatform(platform);
    ecpm.setPlatformId(platformId);
    ecpm.setTime(7200);
    ecpm.setCount(12);
    return ecpm;
}

TEST_F(UserTracedItemTest, AnAdEventWritesTheNetworkBeforeTheFormatAndReadsBack) {
    const UserTracedItemAd ad = makeAd(AdCountTypeShow, AdAdTypeBanner, AdPlatformAdmob, 3600);
    const std::string text = ad.serialize();
    EXPECT_EQ(text, R"({"count_type":"show","platform":"admob","ad_type":"banner","time":3600,"count":1})");
    // The description has its own order: time, count type, ad type, platform. In the JSON the
    // platform comes before the ad type.
    EXPECT_EQ(ad.getDescription(), "3600_show_banner_admob");

    // Reading into a fresh object makes sure the equal text below comes from the parsed values and
    // not from leftovers.
    UserTracedItemAd read;
    ASSERT_TRUE(read.deserialize(text));
    EXPECT_EQ(read.serialize(), text);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(UserTracedItemTest, EcpmRecordsWriteTheOptionalKeysOnlyWhenSet) {
    struct Case {
        UserTracedItemAdEcpm record;
        std::string text;
        std::string description;
    };
    // The description ends with the platform id, and its underscore stays when the id is empty:
    // "7200_interstitial_pos-7_" against "7200_interstitial_pos-7_unit-1". Setting only the
    // platform changes the JSON but not the description.
    const std::array<Case, 3> cases = {{
        {makeEcpm("", ""),
         R"({"type":"interstitial","pos_type":"level_end","pos_id":"pos-7","time":7200,"count":12})",
         "7200_interstitial_pos-7_"},
        {makeEcpm("admob", ""),
         R"({"type":"interstitial","pos_type":"level_end","pos_id":"pos-7","time":7200,"count":12,"platform":"admob"})",
         "7200_interstitial_pos-7_"},
        {makeEcpm("admob", "unit-1"),
         R"({"type":"interstitial","pos_type":"level_end","pos_id":"pos-7","time":7200,"count":12,"platform":"admob",)"
         R"("platform_id":"unit-1"})",
         "7200_interstitial_pos-7_unit-1"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.record.serialize(), c.text);
        EXPECT_EQ(c.record.getDescription(), c.description);
        UserTracedItemAdEcpm read;
        ASSERT_TRUE(read.deserialize(c.text));
        EXPECT_EQ(read.getPlatform(), c.record.getPlatform());
        EXPECT_EQ(read.getPlatformId(), c.record.getPlatformId());
        EXPECT_EQ(read.serialize(), c.text);
    }
    // The placement type and the network are not part of the merge key.
    UserTracedItemAdEcpm other = makeEcpm("facebook", "unit-1");
    other.setPosType("menu");
    // Row 2 was built with "admob" and "level_end", this record with "facebook" and "menu", yet
    // both must give "7200_interstitial_pos-7_unit-1".
    EXPECT_EQ(other.getDescription(), cases[2].record.getDescription());
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(UserTracedItemTest, ReadFailuresStopAtTheFirstBadKey) {
    UserTracedItemAd ad;
    // 3600.0 is a valid JSON number but not an integer, so the read fails at "time". The ad type
    // was stored before that and stays, while the time keeps its initial 0.
    EXPECT_FALSE(ad.deserialize(
        R"({"count_type":"show","platform":"admob","ad_type":"banner","time":3600.0,"count":1})"));
    EXPECT_EQ(ad.getAdAdType(), "banner");
    EXPECT_EQ(ad.getTime(), 0);
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(
                                 "UserTracedItemAd", "Deserialize Error: \"/time\" value is not int")}));

    // "count" is required when reading, although a fresh record writes 1 for it unasked. The time
    // is already stored when the read fails, so a false result can leave a partly filled record.
    UserTracedItemAd noCount;
    EXPECT_FALSE(
        noCount.deserialize(R"({"count_type":"show","platform":"admob","ad_type":"banner","time":1})"));
    EXPECT_EQ(noCount.getTime(), 1);
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("UserTracedItemAd",
                                                            "Deserialize Error: \"/count\" is not found")}));

    // "platform" may be absent, but if present it must be a string. The valid "platform_id" after
    // it is not taken over, because the read ends at the first failure.
    UserTracedItemAdEcpm ecpm;
    EXPECT_FALSE(ecpm.deserialize(
        R"({"type":"t","pos_type":"pt","pos_id":"pi","time":5,"count":2,"platform":3,"platform_id":"u"})"));
    EXPECT_EQ(ecpm.getAdType(), "t");
    EXPECT_EQ(ecpm.getPosType(), "pt");
    EXPECT_EQ(ecpm.getPosId(), "pi");
    EXPECT_EQ(ecpm.getTime(), 5);
    EXPECT_EQ(ecpm.getCount(), 2);
    EXPECT_EQ(ecpm.getPlatformId(), "");
    EXPECT_EQ(takeReports(),
              (std::vector<Report>{jsonError("UserTracedItemAdEcpm",
                                             "Deserialize Error: \"/platform\" value is not string")}));

    // 2147483648 is one more than the largest 32-bit int, 2147483647. It must be refused rather
    // than wrap to a negative count.
    UserTracedItemAdEcpm bigCount;
    EXPECT_FALSE(
        bigCount.deserialize(R"({"type":"t","pos_type":"pt","pos_id":"pi","time":5,"count":2147483648})"));
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(
                                 "UserTracedItemAdEcpm", "Deserialize Error: \"/count\" value is not int")}));
}

TEST_F(UserTracedItemTest, TheUploadWritesItsHeadersAndOnlyTheListsThatHoldRecords) {
    UserTracedItem upload;
    upload.setCountry("de");
    upload.setPackage("com.example.cook");
    upload.setDeviceId("dev-1");
    upload.setDeviceType(DeviceTypeAndroid);
    upload.setVersion("1.0.0");
    // The brace that closes the outer object is left off, so each expectation below can append
    // either "}" or the lists.
    const std::string headers =
        R"({"headers":{"country":"de","package":"com.example.cook","device_id":"dev-1","device_type":"android",)"
        R"("version":"1.0.0"})";
    EXPECT_EQ(upload.serialize(), headers + "}");

    const UserTracedItemAd first = makeAd(AdCountTypeRequest, AdAdTypeInterstitial, AdPlatformMopub, 10);
    // "video" and "somewhere" are not among the exported constants. The record takes free text and
    // writes it as given.
    const UserTracedItemAd second = makeAd(AdCountTypeClick, "video", "somewhere", 20);
    upload.pushAd(first);
    upload.pushAd(second);
    EXPECT_EQ(upload.serialize(),
              headers + R"(,"ads":[)" + first.serialize() + "," + second.serialize() + "]}");

    const UserTracedItemAdEcpm ecpm = makeEcpm("", "");
    // The overload chosen by the record's type decides the list: this one goes to "ecpm_ads", the
    // two before it to "ads".
    upload.pushAd(ecpm);
    EXPECT_EQ(upload.serialize(), headers + R"(,"ads":[)" + first.serialize() + "," + second.serialize() +
                                      R"(],"ecpm_ads":[)" + ecpm.serialize() + "]}");

    // The headers are written even when nothing was set, with "undefine" as device type, whereas
    // the empty "ads" list leaves no key at all.
    UserTracedItem onlyEcpm;
    onlyEcpm.pushAd(ecpm);
    EXPECT_EQ(
        onlyEcpm.serialize(),
        R"({"headers":{"country":"","package":"","device_id":"","device_type":"undefine","version":""},)"
        R"("ecpm_ads":[)" +
            ecpm.serialize() + "]}");
}

TEST_F(UserTracedItemTest, TheVocabularyHoldsTheExportedTexts) {
    // Each row holds the address of a constant, so the loop compares the constant itself. The
    // texts must match letter for letter, "recive" included.
    const std::array<std::pair<const std::string*, const char*>, 17> vocabulary = {{
        {&AdCountTypeRequest, "request"},
        {&AdCountTypeReceive, "recive"},
        {&AdCountTypeShow, "show"},
        {&AdCountTypeClick, "click"},
        {&AdAdTypeBanner, "banner"},
        {&AdAdTypeHBanner, "hbanner"},
        {&AdAdTypeInterstitial, "interstitial"},
        {&AdAdTypeRewardedVideo, "rewardedVideo"},
        {&AdAdTypeNative, "native"},
        {&AdPlatformAdmob, "admob"},
        {&AdPlatformFacebook, "facebook"},
        {&AdPlatformChartboost, "chartboost"},
        {&AdPlatformMopub, "mopub"},
        {&AdPlatformVungle, "vungle"},
        {&AdPlatformUnityAD, "unityAD"},
        {&AdPlatformMM, "MM"},
        {&AdPlatformInMobi, "InMobi"},
    }};
    for (const auto& [constant, text] : vocabulary) {
        EXPECT_EQ(*constant, text);
    }
}

} // namespace
} // namespace kavuna::recordtest
