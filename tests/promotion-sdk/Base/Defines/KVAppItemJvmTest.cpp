// The alert item's localised popup text, with the SDK's Java side answering in a real JVM.

#include "KVAppItem.h"
#include "KVRespondItemSlot.h"
#include "SdkJvmFixture.h"

namespace {

using AppItemJvmTest = SdkContextTest;

const std::string kAlertWithEmptyText =
    R"({"package":"p","store_url":"s","icon_url":"i","name":"n","popup_desc":""})";

TEST_F(AppItemJvmTest, EmptyPopupTextReadsAsTheTextJavaGivesForAlertDescription) {
    androidhost::setAnswer("KVHelper.getLocalizedString.alert_description", "Tap to play \xe2\x9c\xa8");

    kavuna::AppAlertItem item;
    ASSERT_TRUE(item.deserialize(kAlertWithEmptyText));
    EXPECT_EQ(item.getDescription(), "Tap to play \xe2\x9c\xa8");

    kavuna::AppAlertItem sent;
    ASSERT_TRUE(
        sent.deserialize(R"({"package":"p","store_url":"s","icon_url":"i","name":"n","popup_desc":"Own"})"));
    EXPECT_EQ(sent.getDescription(), "Own");

    // The alert replies hand every element to the same reader.
    kavuna::RespondItemAlertCatch reply;
    ASSERT_TRUE(reply.deserialize(R"({"time":1,"method":1,"cache":1,"ios_jump_mode":1,"apps":[)" +
                                  kAlertWithEmptyText + "]}"));
    EXPECT_EQ(reply.getApps().at(0).getDescription(), "Tap to play \xe2\x9c\xa8");
}

TEST_F(AppItemJvmTest, WithoutATextFromJavaTheDescriptionStaysEmpty) {
    kavuna::AppAlertItem item;
    ASSERT_TRUE(item.deserialize(kAlertWithEmptyText));
    EXPECT_EQ(item.getDescription(), "");
}

} // namespace
