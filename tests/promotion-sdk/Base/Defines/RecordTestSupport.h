#pragma once

// Shared fixture of the record tests: captures the error reports the records make, delivered the
// way the SDK delivers them (posted to the SDK main thread, run by a queue pass).

#include "ErrorReports.h"
#include "KVError.h"
#include "KVTestHooks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kavuna::recordtest {

using Report = kavuna::testing::ErrorReport;

inline Report jsonError(const std::string& detail, const std::string& reason) {
    return Report{"KVError_JsonError", detail, reason};
}

inline Report serverError(const std::string& detail, const std::string& reason) {
    return Report{"KVError_ServerReturnError", detail, reason};
}

inline const std::string kNullReason = "Deserialize Error: json result is null.";

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        kavuna::testing::resetRuntime();
        collectErrorReports(reports_);
    }

    void TearDown() override {
        kavuna::testing::drainMainThread();
        kavuna::testing::resetRuntime();
    }

    // The reports made since the last call, in order.
    std::vector<Report> takeReports() {
        kavuna::testing::runMainThreadQueue();
        std::vector<Report> taken;
        taken.swap(reports_);
        return taken;
    }

private:
    std::vector<Report> reports_;
};

} // namespace kavuna::recordtest
