/*
 * Checks that StringUtil::format expands like printf and that a result too long for its fixed
 * buffer is cut, not refused.
 */
#include "KVStringUtil.h"

#include <gtest/gtest.h>

#include <string>

using kavuna::StringUtil;

namespace {

TEST(StringUtilTest, FormatsLikePrintf) {
    EXPECT_EQ(StringUtil::format("Code: %d", 7), "Code: 7");
    EXPECT_EQ(StringUtil::format("KVError_%s|%.2f", "NetworkError", 1.5), "KVError_NetworkError|1.50");
    EXPECT_EQ(StringUtil::format("%s", ""), "");
}

TEST(StringUtilTest, LongExpansionIsCutToTheScratchBuffer) {
    const std::string longText(StringUtil::kFormatBufferSize + 500, 'x');
    const std::string result = StringUtil::format("ab%s", longText.c_str());
    // One byte of the buffer holds the terminating zero, so one character less than its size
    // remains.
    ASSERT_EQ(result.size(), StringUtil::kFormatBufferSize - 1);
    EXPECT_EQ(result.substr(0, 3), "abx");
}

} // namespace
