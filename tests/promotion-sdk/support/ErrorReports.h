#pragma once
// The reports the SDK's error reporter delivers, collected for a test.

#include "KVError.h"

#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace kavuna::testing {

// One report as the error callback received it, and the thread the callback ran on.
struct ErrorReport {
    std::string event;
    std::string detail;
    std::string reason;
    std::thread::id thread{};

    // Reports are equal by their texts; the thread is not compared.
    bool operator==(const ErrorReport& other) const {
        return event == other.event && detail == other.detail && reason == other.reason;
    }
};

inline void PrintTo(const ErrorReport& report, std::ostream* out) {
    *out << "{" << report.event << ", " << report.detail << ", " << report.reason << "}";
}

// Installs the error callback: every report is appended to `reports`, which must outlive the
// callback (resetRuntime removes it).
inline void collectErrorReports(std::vector<ErrorReport>& reports) {
    Error::setCallback(
        [&reports](const std::string& event, const std::string& detail, const std::string& reason) {
            reports.push_back({event, detail, reason, std::this_thread::get_id()});
        });
}

} // namespace kavuna::testing
