/*
 * Compares the JSON text of each request body with a literal, so a change in key names, key order
 * or value format shows up as a failed test. The fill templates set the fields that several body
 * types share, and each test adds what is special to its bodies before it calls serialize(). The
 * fixture base gathers error reports, which the first test uses to show that writing the bodies
 * makes none.
 */
#include "KVTracedItem.h"
#include "RecordTestSupport.h"

#include <array>

namespace kavuna::recordtest {
namespace {

class TracedItemTest : public RecordTest {};

// Fills the fields a body has with the values the request cycle takes from an Android device.
template <typename Body> void fillDevice(Body& body) {
    body.setDeviceId("dev-1");
    body.setPackage("com.example.cook");
    body.setCountry("de");
}

// Calls fillDevice itself, so a start body needs only this call for both groups of fields. As a
// template it compiles only for a type that has all six setters.
template <typename Body> void fillStart(Body& body) {
    fillDevice(body);
    body.setDeviceType(DeviceTypeAndroid);
    body.setPlatform(PlatformGooglePlay);
    body.setFirstStart(true);
}

// Width and height differ so that swapped keys would show, and the S3 flag is true because an
// untouched body writes false.
template <typename Body> void fillScreen(Body& body) {
    body.setDeviceWidth(1280);
    body.setDeviceHeight(720);
    body.setDirection(DeviceDirectionVertical);
    body.setS3ConfigFirst(true);
}

TEST_F(TracedItemTest, EachBodyWritesItsKeysInItsOwnOrder) {
    // The setters run in another order than the keys come out: package is set before device type,
    // yet "device_type" is written before "package". The order belongs to serialize(), not to the
    // caller.
    TracedItemInit init;
    init.setDeviceId("dev-1");
    TracedItemScreenStart screenStart;
    fillStart(screenStart);
    fillScreen(screenStart);
    TracedItemStickeeStart stickeeStart;
    fillStart(stickeeStart);
    TracedItemAlertStart alertStart;
    fillStart(alertStart);
    alertStart.setLanguage(LanguageJa);
    TracedItemScreenCatch screenCatch;
    fillDevice(screenCatch);
    fillScreen(screenCatch);
    TracedItemStickeeCatch stickeeCatch;
    fillDevice(stickeeCatch);
    TracedItemAlertCatch alertCatch;
    fillDevice(alertCatch);
    alertCatch.setLanguage(LanguageZh);
    // The language stays unset here, and the expected text still ends with "lang":"en".
    TracedItemMore more;
    fillDevice(more);

    struct Case {
        std::string written;
        std::string expected;
    };
    // The array size must match the number of rows. With a larger size the spare rows would hold
    // two empty strings, which compare equal and pass unnoticed.
    const std::array<Case, 8> cases = {{
        {init.serialize(), R"({"device_id":"dev-1"})"},
        {screenStart.serialize(),
         R"({"device_id":"dev-1","device_type":"android","package":"com.example.cook","country":"de",)"
         R"("first_start":true,"platform":"googleplay","mode":"screen","device_width":1280,"device_height":720,)"
         R"("dir":"v","s3_conf":true})"},
        {stickeeStart.serialize(),
         R"({"device_id":"dev-1","device_type":"android","package":"com.example.cook","country":"de",)"
         R"("first_start":true,"platform":"googleplay","mode":"stickee"})"},
        {alertStart.serialize(),
         R"({"device_id":"dev-1","device_type":"android","package":"com.example.cook","country":"de",)"
         R"("first_start":true,"platform":"googleplay","mode":"popup","lang":"ja"})"},
        {screenCatch.serialize(),
         R"({"device_id":"dev-1","package":"com.example.cook","country":"de","mode":"screen",)"
         R"("device_width":1280,"device_height":720,"dir":"v","s3_conf":true})"},
        {stickeeCatch.serialize(),
         R"({"device_id":"dev-1","package":"com.example.cook","country":"de","mode":"stickee"})"},
        {alertCatch.serialize(),
         R"({"device_id":"dev-1","package":"com.example.cook","country":"de","mode":"popup","lang":"zh"})"},
        {more.serialize(),
         R"({"device_id":"dev-1","package":"com.example.cook","country":"de","lang":"en"})"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.written, c.expected);
    }
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(TracedItemTest, EmptyFieldsStillWriteEveryKey) {
    TracedItemScreenStart screenStart;
    // These four fields get values, so the test pins what is written for the unset ones: empty
    // strings, 0 for both sizes and false for "s3_conf".
    screenStart.setDeviceType(DeviceTypeAndroid);
    screenStart.setDirection(DeviceDirectionVertical);
    screenStart.setFirstStart(true);
    screenStart.setPlatform(PlatformGooglePlay);
    EXPECT_EQ(
        screenStart.serialize(),
        R"({"device_id":"","device_type":"android","package":"","country":"","first_start":true,)"
        R"("platform":"googleplay","mode":"screen","device_width":0,"device_height":0,"dir":"v","s3_conf":false})");
    EXPECT_EQ(TracedItemInit().serialize(), R"({"device_id":""})");
    EXPECT_EQ(TracedItemStickeeCatch().serialize(),
              R"({"device_id":"","package":"","country":"","mode":"stickee"})");
}

TEST_F(TracedItemTest, LanguageDefaultsToEnglishAndUnknownValuesAreWrittenAsEnglish) {
    TracedItemAlertStart alertStart;
    fillStart(alertStart);
    // The closing brace in the searched text also requires "lang" to be the last key.
    EXPECT_NE(alertStart.serialize().find(R"("lang":"en"})"), std::string::npos);
    TracedItemAlertCatch alertCatch;
    fillDevice(alertCatch);
    EXPECT_NE(alertCatch.serialize().find(R"("lang":"en"})"), std::string::npos);

    // The whole text is compared, so an unknown language may neither drop the key nor write the
    // number itself.
    for (const int value : {3, 7, -1}) {
        SCOPED_TRACE(value);
        TracedItemMore more;
        more.setLanguage(static_cast<Language>(value));
        EXPECT_EQ(more.serialize(), R"({"device_id":"","package":"","country":"","lang":"en"})");
    }
}

TEST_F(TracedItemTest, QuotesAndControlCharactersAreEscaped) {
    TracedItemStickeeCatch body;
    body.setDeviceId("a\"b");
    body.setPackage("line\nfeed");
    body.setCountry(std::string("\x01", 1));
    // In the raw literal a backslash stands for itself, so \n here is two characters, while the
    // value set above holds a real line feed.
    EXPECT_EQ(body.serialize(),
              R"({"device_id":"a\"b","package":"line\nfeed","country":"\u0001","mode":"stickee"})");
}

} // namespace
} // namespace kavuna::recordtest
