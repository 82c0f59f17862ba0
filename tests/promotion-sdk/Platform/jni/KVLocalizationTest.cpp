#include "KVLocalization.h"
#include "SdkJvmFixture.h"

using kavuna::Localization;

namespace {

using LocalizationTest = SdkContextTest;

TEST_F(LocalizationTest, TextsComeFromJavaByKeyWithNonAsciiKeysAndTexts) {
    const std::string key = "title_\xe6\x97\xa5\xf0\x9f\x8d\x94";
    androidhost::setAnswer("KVHelper.getLocalizedString." + key, "\xe3\x81\x8a\xf0\x9f\x8d\xb0");
    EXPECT_EQ(Localization::getLocalizedString(key), "\xe3\x81\x8a\xf0\x9f\x8d\xb0");
    EXPECT_EQ(Localization::getLocalizedString("unknown"), "");
}

using LocalizationWithoutContextTest = SdkJvmTest;

TEST_F(LocalizationWithoutContextTest, NoTextBeforeTheContext) {
    androidhost::setAnswer("KVHelper.getLocalizedString.title", "Title");
    EXPECT_EQ(Localization::getLocalizedString("title"), "");
}

} // namespace
