#pragma once

#include "KVError.h"
#include "KVSchedule.h"
#include "KVTestHooks.h"
#include "KVWebManager.h"
#include "SdkJvmFixture.h"

#include "ErrorReports.h"
#include "MainLoop.h"
#include "PromotionServer.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kavuna::testing {

using LogicReport = ErrorReport;

// The SDK logic with its Java side in a real JVM: a writable folder, a packaged-assets folder and
// a key-value store of its own per test, a hand-stepped clock, a loopback host for pictures and
// configuration files (the store's base URLs point at it), and the error reports collected.
class PromotionJvmTest : public SdkContextTest {
protected:
    void SetUp() override {
        SdkContextTest::SetUp();
        std::filesystem::create_directories(writableFolder());
        std::filesystem::create_directories(assetFolder() + "/Configs/Images");
        std::filesystem::create_directories(assetFolder() + "/Configs/JSON");
        std::filesystem::create_directories(m_root.file("store"));
        m_savedAssetRoot = androidhost::assetRoot();
        ASSERT_TRUE(androidhost::setAssetRoot(assetFolder()));
        ASSERT_TRUE(androidhost::setUserDefaultFolder(m_root.file("store")));
        androidhost::setAnswer("KVHelper.getWritablePath", writableFolder());
        androidhost::setAnswer("KVHelper.getNetworkIsAvailable", "true");
        androidhost::setAnswer("KVHelper.getPackageName", "com.example.game");
        androidhost::setAnswer("KVHelper.getAppVersion", "1.2");
        m_savedBases = {kAppConfigBaseURL, kLocalCBConfigBaseURL};
        kAppConfigBaseURL = host.baseUrl() + "projconfig/";
        kLocalCBConfigBaseURL = host.baseUrl() + "ccbconfig/";
        collectErrorReports(reports);
    }

    void TearDown() override {
        EXPECT_TRUE(drainMainThread());
        kAppConfigBaseURL = m_savedBases[0];
        kLocalCBConfigBaseURL = m_savedBases[1];
        androidhost::setUserDefaultFolder("");
        androidhost::setAssetRoot(m_savedAssetRoot);
        SdkContextTest::TearDown();
    }

    [[nodiscard]] std::string writableFolder() const { return m_root.file("writable"); }
    [[nodiscard]] std::string assetFolder() const { return m_root.file("assets"); }
    [[nodiscard]] std::string rootFolder() const { return m_root.path(); }
    [[nodiscard]] std::string writableFile(const std::string& name) const {
        return writableFolder() + "/" + name;
    }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    [[nodiscard]] static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs the main loop until `done` holds, then until every worker is idle and the queue empty.
    template <typename Done> void runUntil(Done done) {
        ASSERT_TRUE(runMainLoopUntil(done));
        ASSERT_TRUE(drainMainThread());
    }
    // Lets every answer that is under way arrive and be handled.
    void settle() { ASSERT_TRUE(drainMainThread()); }
    // Moves the clock and the scheduler on by `seconds` (timers scheduled since the last tick are
    // armed first), then handles what that started.
    void advance(double seconds) {
        tick(0.0f);
        clock.advanceBy(seconds);
        tick(static_cast<float>(seconds));
        settle();
    }

    [[nodiscard]] std::vector<LogicReport> reportsWith(const std::string& detail) const {
        std::vector<LogicReport> matching;
        for (const LogicReport& report : reports) {
            if (report.detail == detail)
                matching.push_back(report);
        }
        return matching;
    }

    // How many requests the host saw for `path`, and the If-None-Match of the last one.
    [[nodiscard]] std::size_t requestsFor(const std::string& path) const {
        std::size_t count = 0;
        for (const RecordedRequest& request : host.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    [[nodiscard]] std::string lastIfNoneMatch(const std::string& path) const {
        std::string value;
        for (const RecordedRequest& request : host.requests()) {
            if (request.path == path)
                value = request.header("If-None-Match");
        }
        return value;
    }

    TempDirectory m_root;
    ManualClock clock{1700000000.0};
    FileHost host;
    std::vector<LogicReport> reports;

private:
    std::string m_savedAssetRoot;
    std::vector<std::string> m_savedBases;
};

} // namespace kavuna::testing
