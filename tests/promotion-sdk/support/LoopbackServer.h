#pragma once

#include "TestCertificates.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace kavuna::testing {

// One request as the server saw it. Header names are kept as sent; header() looks them up
// without regard to case. A gzip-encoded body is recorded decoded, with `bodyWasGzip` set.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool bodyWasGzip = false;

    [[nodiscard]] bool hasHeader(const std::string& name) const;
    [[nodiscard]] std::string header(const std::string& name) const;
    // How many header lines carry `name`.
    [[nodiscard]] std::size_t headerCount(const std::string& name) const;
};

// What a route answers. Header names are written exactly as given. With `gzip` the body is sent
// gzip-compressed with "Content-Encoding: gzip". A positive `delay` holds the answer that long, or
// until the server stops.
struct ScriptedReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType = "application/json; charset=utf-8";
    bool gzip = false;
    std::chrono::milliseconds delay{0};

    static ScriptedReply json(std::string body, int status = 200);
    static ScriptedReply redirect(const std::string& location, int status = 302);
};

// An in-process HTTP or HTTPS server on 127.0.0.1 and a free port, for tests only. Routes are
// exact (method, path) pairs; anything else gets 404. Every request is recorded before it is
// answered. The destructor stops the server and joins its thread.
class LoopbackServer {
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    // Plain HTTP.
    LoopbackServer();
    // HTTPS with the given certificate and key.
    explicit LoopbackServer(const TlsFiles& tls);
    virtual ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Sets the handler of a route; replaces an earlier one.
    void route(const std::string& method, const std::string& path, Handler handler);
    // Answers the route with the same reply every time.
    void reply(const std::string& method, const std::string& path, const ScriptedReply& reply);

    [[nodiscard]] int port() const { return m_port; }
    // "http://127.0.0.1:<port>/" (or https, or another host name in place of the address).
    [[nodiscard]] std::string baseUrl(const std::string& host = "127.0.0.1") const;

    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    [[nodiscard]] std::size_t requestCount() const;
    // Forgets the requests recorded so far (a long run keeps its memory flat).
    void clearRequests();
    // Waits until at least `count` requests have arrived; false on time-out (the default bound
    // is only there to end a real hang).
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(60));

    // Lets every delayed answer go at once.
    void releaseDelayedReplies();

protected:
    // Runs for every request after it is recorded; the default looks the route up.
    virtual ScriptedReply answer(const RecordedRequest& request);

private:
    void start();

    std::unique_ptr<httplib::Server> m_server;
    bool m_tls = false;
    int m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::pair<std::string, std::string>, Handler> m_routes;
    std::vector<RecordedRequest> m_requests;
    bool m_released = false;
};

} // namespace kavuna::testing
