// The Android log shim: priority, tag and formatted text reach the sink as one line each.
#include <android/log.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/AndroidLog.h"

namespace {

// Replaces the log sink with one that turns each line into "letter/tag: text" and compares the
// result with what was logged. The sink captures the fixture, so TearDown must put the previous
// one back before the fixture is destroyed.
class AndroidLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ =
            engine::setAndroidLogSink([this](int priority, const std::string& tag, const std::string& text) {
                lines_.push_back(std::string(1, engine::androidLogPriorityLetter(priority)) + "/" + tag +
                                 ": " + text);
            });
    }
    void TearDown() override { engine::setAndroidLogSink(previous_); }

    std::vector<std::string> lines_;
    engine::AndroidLogSink previous_;
};

TEST_F(AndroidLogTest, LinesCarryPriorityTagAndFormattedText) {
    __android_log_write(ANDROID_LOG_DEBUG, "main", "started");
    __android_log_print(ANDROID_LOG_ERROR, "sdk", "%s failed %d times", "init", 3);
    __android_log_print(ANDROID_LOG_WARN, nullptr, "%s", std::string(300, 'x').c_str());
    // A null tag becomes an empty one, and the 300 characters must arrive uncut.
    EXPECT_THAT(lines_, ::testing::ElementsAre("D/main: started", "E/sdk: init failed 3 times",
                                               "W/: " + std::string(300, 'x')));
}

TEST_F(AndroidLogTest, EveryPriorityHasItsLetter) {
    // Indexed by priority: 0 (unknown), 1 (default) and 8 (silent) have no letter of their own and
    // give '?', while 3 (debug) gives 'D'.
    const std::string letters = "??VDIWEF?";
    for (int priority = ANDROID_LOG_UNKNOWN; priority <= ANDROID_LOG_SILENT; ++priority) {
        SCOPED_TRACE(priority);
        EXPECT_EQ(engine::androidLogPriorityLetter(priority), letters[static_cast<std::size_t>(priority)]);
    }
}

TEST_F(AndroidLogTest, ANullTextWritesNothingAndReportsAnError) {
    // Only the negative result tells the caller, since no line reaches the sink.
    EXPECT_LT(__android_log_write(ANDROID_LOG_INFO, "main", nullptr), 0);
    EXPECT_TRUE(lines_.empty());
}

} // namespace
