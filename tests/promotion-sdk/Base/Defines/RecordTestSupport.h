#pragma once

// Shared fixture of the record tests: captures the error reports the records make, delivered the
// way the SDK delivers them (posted to the SDK main thread, run by a queue pass).

#include "KVError.h"
#include "KVTestHooks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kavuna::recordtest {

struct Report {
    std::string event;
    std::string detail;
    std::string reason;

    bool operator==(const Report& other) const {
        return event == other.event && detail == other.detail && reason == other.reason;
    }
};

inline void PrintTo(const Report& report, std::ostream* out) {
    *out << "{" << report.event << ", " << report.detail << ", " << report.reason << "}";
}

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
        Error::setCallback(
            [this](const std::string& event, const std::string& detail, const std::string& reason) {
                reports_.push_back(Report{event, detail, reason});
            });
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
