#pragma once

#include <functional>
#include <string>

// The SDK's one error-reporting path. Every failure inside the SDK goes to Error::handleError,
// which posts it to the SDK main thread and hands it there to the callback the facade installs
// (event "KVError_" + the domain's name, detail, reason). Reports may come from any thread.

namespace kavuna {

class Error {
public:
    enum Domain : int {
        NoError = 0,
        Undefine = 1,
        JsonError = 2,
        NetworkError = 3,
        FileSystemError = 4,
        DatabaseError = 5,
        ServerReturnError = 6,
        StoreError = 7,
        // A failed gzip compression.
        GzipError = 8,
    };

    // Receives (event, detail, reason) on the SDK main thread.
    using Callback =
        std::function<void(const std::string& event, const std::string& detail, const std::string& reason)>;

    Error(Domain domain, const std::string& event, const std::string& reason);
    virtual ~Error() = default;
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;

    [[nodiscard]] virtual Domain getErrorDomain() const { return domain_; }
    virtual void setErrorDomain(Domain domain) { domain_ = domain; }
    [[nodiscard]] virtual std::string getEvent() const { return event_; }
    virtual void setEvent(std::string event) { event_ = std::move(event); }
    [[nodiscard]] virtual const std::string& getReason() const { return reason_; }
    virtual void setReason(const std::string& reason) { reason_ = reason; }

    // Replaces the error callback (the facade sets it at start). An empty callback drops reports.
    static void setCallback(Callback callback);

    // Reports one error: `detail` names the place (a field path, "Init Request", a database
    // step), `reason` the cause. Network errors get the device's two-letter country in front of
    // the reason ("de|Code: 7"). The callback runs on a later tick of the SDK main thread, in
    // posting order; nothing is queued while no callback is set.
    static void handleError(Domain domain, const std::string& detail, const std::string& reason);

    // The domain's name ("NetworkError"); values without a name give "Undefine".
    [[nodiscard]] static const char* domainName(int domain);

    // Forgets the cached country and the callback (used by the test hooks).
    static void resetForTesting();

private:
    Domain domain_;
    std::string event_;
    std::string reason_;
};

} // namespace kavuna
