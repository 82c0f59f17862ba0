#pragma once

#include "KVError.h"
#include "KVHttpClient.h"
#include "KVTestHooks.h"
#include "KVTrackManager.h"
#include "KVWebManager.h"

#include "ErrorReports.h"
#include "MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavuna::testing {

// Captures error reports, restores the network settings the tests change, and puts the runtime
// back to its start state after each test.
class SdkNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedBase = kKavunaBaseURL;
        m_savedConfigBase = kAppConfigBaseURL;
        m_savedLocalBase = kLocalCBConfigBaseURL;
        collectErrorReports(m_reports);
        network::HttpClient::getInstance()->setTimeoutForConnect(45);
        network::HttpClient::getInstance()->setTimeoutForRead(60);
        network::HttpClient::getInstance()->setSSLVerification("");
    }

    void TearDown() override {
        EXPECT_TRUE(drainMainThread());
        // A test's response-time callback must not outlive it, even when the test stopped early.
        TrackManager::getInstance()->setTrackResultCallback(nullptr);
        resetRuntime();
        kKavunaBaseURL = m_savedBase;
        kAppConfigBaseURL = m_savedConfigBase;
        kLocalCBConfigBaseURL = m_savedLocalBase;
    }

    // Runs the main loop until `done` holds, then until every worker is idle and the queue is
    // empty, so reports posted with the answer have arrived.
    template <typename Done> void runUntil(Done done) {
        ASSERT_TRUE(runMainLoopUntil(done));
        ASSERT_TRUE(drainMainThread());
    }

    [[nodiscard]] std::vector<ErrorReport> reportsOf(Error::Domain domain) const {
        const std::string event = std::string("KVError_") + Error::domainName(domain);
        std::vector<ErrorReport> matching;
        for (const ErrorReport& report : m_reports) {
            if (report.event == event)
                matching.push_back(report);
        }
        return matching;
    }

    std::vector<ErrorReport> m_reports;

private:
    std::string m_savedBase;
    std::string m_savedConfigBase;
    std::string m_savedLocalBase;
};

} // namespace kavuna::testing
