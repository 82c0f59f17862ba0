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
