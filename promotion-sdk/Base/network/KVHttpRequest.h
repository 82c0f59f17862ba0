#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kavuna::network {

class HttpClient;
class HttpResponse;

// What one HTTP exchange of the SDK sends and whom it tells when the answer is in. Always held
// through std::shared_ptr: the sender, the transfer thread and the answer's completion share it.
// Once handed to HttpClient the request is only read, so it carries no lock.
class HttpRequest {
public:
    // Method of the request; the values travel as plain integers and are fixed.
    enum Type { GET = 0, POST = 1, PUT = 2, DELETE = 3, UNKNOWN = 4 };

    // Runs on the SDK main thread with the client and the filled response.
    using Callback = std::function<void(HttpClient*, std::shared_ptr<HttpResponse>)>;

    HttpRequest() = default;
    virtual ~HttpRequest() = default;

    void setRequestType(Type type) { m_type = type; }
    [[nodiscard]] Type getRequestType() const { return m_type; }

    // The complete URL, scheme included; the text is copied.
    void setUrl(const char* url) { m_url = url ? url : ""; }
    [[nodiscard]] const char* getUrl() const { return m_url.c_str(); }

    // Replaces the body with a copy of `length` bytes (NUL bytes included).
    void setRequestData(const char* bytes, unsigned int length) {
        m_body.assign(bytes, bytes + (bytes ? length : 0));
    }
    // First body byte, or null when the body is empty.
    [[nodiscard]] char* getRequestData() { return m_body.empty() ? nullptr : m_body.data(); }
    [[nodiscard]] int getRequestDataSize() const { return static_cast<int>(m_body.size()); }

    void setResponseCallback(const Callback& callback) { m_callback = callback; }
    // The stored callback; callers test it for emptiness before calling it.
    [[nodiscard]] const Callback* getCallback() const { return &m_callback; }

    // Complete header lines ("Name: value", no line break), sent in this order after the
    // transfer library's own headers.
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    [[nodiscard]] std::vector<std::string> getHeaders() const { return m_headers; }

private:
    Type m_type = UNKNOWN;
    std::string m_url;
    std::vector<char> m_body;
    Callback m_callback;
    std::vector<std::string> m_headers;
};

} // namespace kavuna::network
