#pragma once

#include "KVHttpRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace kavuna::network {

// libcurl's error number for a host name that did not resolve (CURLE_COULDNT_RESOLVE_HOST).
inline constexpr long kTransportHostNotResolved = 6;
// libcurl's error number for a URL or redirect target whose scheme is not http or https
// (CURLE_UNSUPPORTED_PROTOCOL).
inline constexpr long kTransportSchemeRefused = 1;
// libcurl's error number for a redirect chain longer than the client follows
// (CURLE_TOO_MANY_REDIRECTS).
inline constexpr long kTransportTooManyRedirects = 47;

// What came back for one HttpRequest. The transfer thread fills it; the SDK main thread reads it
// only inside the request's callback, after the transfer has finished with it, so it has no lock.
class HttpResponse {
public:
    explicit HttpResponse(std::shared_ptr<HttpRequest> request) : m_request(std::move(request)) {}
    virtual ~HttpResponse() = default;

    [[nodiscard]] std::shared_ptr<HttpRequest> getHttpRequest() const { return m_request; }

    // True only when the transfer completed with an HTTP status from 200 to 299.
    [[nodiscard]] bool isSucceed() const { return m_succeeded; }

    // The body as delivered (a compressed reply already decoded).
    [[nodiscard]] std::vector<char>* getResponseData() { return &m_body; }
    // Every status and header line of the exchange with its CR LF, and the empty line closing each
    // block; a redirected exchange holds one block per hop, in arrival order.
    [[nodiscard]] std::vector<char>* getResponseHeader() { return &m_headerBytes; }

    // The last HTTP status when the transfer completed, libcurl's error number when it did not,
    // -1 when the transfer could not be set up.
    [[nodiscard]] long getResponseCode() const { return m_code; }
    // libcurl's error number when the transfer failed (1: scheme refused, 6: the host name did
    // not resolve, 7: no connection, 28: time-out, 47: too many redirects...); 0 when it completed
    // or was never started. Tells a transfer failure apart from an HTTP status without guessing
    // from the number.
    [[nodiscard]] long getTransportError() const { return m_transportError; }
    // libcurl's message on a failed transfer; empty otherwise.
    [[nodiscard]] const std::string& getErrorBuffer() const { return m_errorText; }

    void setSucceed(bool succeeded) { m_succeeded = succeeded; }
    void setResponseCode(long code) { m_code = code; }
    void setTransportError(long error) { m_transportError = error; }
    void setErrorBuffer(const char* text) { m_errorText = text ? text : ""; }

private:
    std::shared_ptr<HttpRequest> m_request;
    bool m_succeeded = false;
    std::vector<char> m_body;
    std::vector<char> m_headerBytes;
    long m_code = -1;
    long m_transportError = 0;
    std::string m_errorText;
};

} // namespace kavuna::network
