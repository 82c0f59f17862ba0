/*
 * Checks that a replaced log sink receives whole lines in order, and that handing back the sink
 * returned by setLogSink ends the capture.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Log, CapturedSinkReceivesEachLineAndCanBeRestored) {
    std::vector<std::string> lines;
    auto previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::log("one");
    engine::log("two");
    engine::setLogSink(previous);
    engine::log("to stderr");
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
}

TEST(Log, FormattedLinesAreWrittenWholeHoweverLong) {
    std::vector<std::string> lines;
    auto previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string longValue(5000, 'v');
    engine::logFormat("%s: %s", "state", "walk");
    engine::logFormat("%d %s", 7, longValue.c_str());
    // Restored before the assertions: ASSERT_EQ may return early, which would leave a sink holding
    // a reference to the destroyed vector.
    engine::setLogSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "state: walk");
    EXPECT_EQ(lines[1], "7 " + longValue);
}
