/*
 * Follows an error report from Error::handleError, through the queue of Schedule, to the installed
 * callback, which collects it in `reports`. Nothing arrives before a tick, and the callback runs
 * on the thread that ticks, whichever thread reported. The callback matters twice: without one a
 * report is not queued, and one cleared before the tick leaves queued reports undelivered.
 */
#include "KVError.h"
#include "ErrorReports.h"
#include "KVSchedule.h"
#include "RuntimeFixture.h"

#include <array>
#include <string>
#include <thread>
#include <vector>

using kavuna::Error;

namespace {

using Report = kavuna::testing::ErrorReport;

class ErrorTest : public RuntimeTest {
protected:
    std::vector<Report> reports;

    // Called by each test and not in a SetUp, because the last test needs a time without a
    // callback.
    void installCallback() { kavuna::testing::collectErrorReports(reports); }
};

TEST_F(ErrorTest, ReportReachesTheCallbackOnALaterTickOfTheMainThread) {
    installCallback();
    // The join makes sure the report has been posted, so the empty list below means "queued" and
    // not "not posted yet".
    std::thread([] { Error::handleError(Error::JsonError, "AppScreenItem", "Deserialize Error"); }).join();
    EXPECT_TRUE(reports.empty());

    kavuna::testing::tick(0.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (Report{"KVError_JsonError", "AppScreenItem", "Deserialize Error", {}}));
    EXPECT_EQ(reports[0].thread, std::this_thread::get_id());
}

TEST_F(ErrorTest, ReportsFromTwoThreadsArriveInPostingOrder) {
    installCallback();
    std::thread([] { Error::handleError(Error::DatabaseError, "first", "a"); }).join();
    // Starts after the first thread has been joined, which fixes the posting order.
    std::thread([] { Error::handleError(Error::NetworkError, "second", "b"); }).join();
    kavuna::testing::tick(0.0f);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].detail, "first");
    EXPECT_EQ(reports[1].detail, "second");
}

TEST_F(ErrorTest, EveryDomainHasAnEventNameAndUnnamedValuesAreBounded) {
    installCallback();
    const std::array<std::pair<int, const char*>, 11> cases{{
        {0, "KVError_NoError"},
        {1, "KVError_Undefine"},
        {2, "KVError_JsonError"},
        {3, "KVError_NetworkError"},
        {4, "KVError_FileSystemError"},
        {5, "KVError_DatabaseError"},
        {6, "KVError_ServerReturnError"},
        {7, "KVError_StoreError"},
        {8, "KVError_GzipError"},
        {9, "KVError_Undefine"},
        {-1, "KVError_Undefine"},
    }};
    // 9 and -1 lie just outside the named domains and fall back to the name that 1 has, so a
    // lookup by index must check both ends.
    for (const auto& [domain, event] : cases) {
        SCOPED_TRACE(domain);
        // Without this the size check would count the reports of earlier domains as well.
        reports.clear();
        Error::handleError(static_cast<Error::Domain>(domain), "detail", "reason");
        kavuna::testing::tick(0.0f);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].event, event);
    }
}

TEST_F(ErrorTest, NetworkErrorWithoutAKnownCountryKeepsItsReason) {
    installCallback();
    Error::handleError(Error::NetworkError, "Init Request", "Code: 7");
    kavuna::testing::tick(0.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].reason, "Code: 7");
}

TEST_F(ErrorTest, NothingIsQueuedWithoutACallbackAndAClearedCallbackDropsQueuedReports) {
    Error::handleError(Error::JsonError, "before", "no callback");
    EXPECT_FALSE(kavuna::Schedule::getInstance()->hasQueuedFunctions());

    installCallback();
    Error::handleError(Error::JsonError, "queued", "then cleared");
    // The report is already queued here, so the callback has to be looked up at delivery and not
    // when the report is made.
    Error::setCallback(nullptr);
    kavuna::testing::tick(0.0f);
    EXPECT_TRUE(reports.empty());
}

} // namespace
