/*
 * Runs an httplib server on its own thread, records what arrives and answers from a script. A
 * worker takes each request through one handler: restore the hidden header, decode gzip, store it
 * under m_mutex, wake the waiters, then ask answer() for the reply and hold it if it has a delay.
 * m_mutex guards the routes, the records and the release flag, and m_changed serves both tests
 * waiting for requests and workers waiting out a delay. The constructors return only once the
 * accept loop runs.
 */
#include "LoopbackServer.h"

#include "Gzip.h"

#include <httplib.h>

#include <strings.h>
#include <sys/socket.h>

#include <stdexcept>

namespace kavuna::testing {

namespace {

const char* const kHiddenEncoding = "X-Loopback-Content-Encoding";
// Room for every connection of the largest burst a test makes at once.
constexpr int kListenBacklog = 256;

// The length check keeps a prefix from matching, as "Accept" would against "Accept-Encoding".
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Taken from the raw target, so "/a?x=1" gives "x=1" without any decoding; no question mark gives
// an empty string.
std::string queryText(const httplib::Request& request) {
    const std::string::size_type mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

} // namespace

bool RecordedRequest::hasHeader(const std::string& name) const {
    return headerCount(name) > 0;
}

// The first matching line wins. A missing header and an empty one both give an empty string;
// hasHeader() tells them apart.
std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name))
            return value;
    }
    return {};
}

std::size_t RecordedRequest::headerCount(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& entry : headers) {
        if (sameName(entry.first, name))
            ++count;
    }
    return count;
}

ScriptedReply ScriptedReply::json(std::string body, int status) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

ScriptedReply ScriptedReply::redirect(const std::string& location, int status) {
    ScriptedReply reply;
    reply.status = status;
    reply.headers.emplace_back("Location", location);
    return reply;
}

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {
    start();
}

LoopbackServer::LoopbackServer(const TlsFiles& tls)
    : m_server(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.privateKey.c_str())),
      m_tls(true) {
    // Checked before start(), so no thread exists yet when this throws.
    if (!m_server->is_valid())
        throw std::runtime_error("loopback TLS server could not load its certificate");
    start();
}

LoopbackServer::~LoopbackServer() {
    // Comes first because a worker still holding a delayed answer would keep the join below
    // waiting for the rest of that delay.
    releaseDelayedReplies();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

void LoopbackServer::start() {
    // Enough workers for many clients at once; each connection holds one while it is open.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(128); };
    // Each connection serves one request and closes, so an idle client cannot keep a worker.
    m_server->set_keep_alive_max_count(1);
    // This server library's own request decompression fails on larger gzip bodies: hide the
    // encoding from it and record the bytes as sent (they are decoded below).
    m_server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        auto& headers = const_cast<httplib::Request&>(request).headers;
        const auto encoding = headers.find("Content-Encoding");
        if (encoding != headers.end()) {
            // The value is copied because erase() invalidates the iterator it is read through.
            const std::string value = encoding->second;
            headers.erase(encoding);
            headers.emplace(kHiddenEncoding, value);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded;
        recorded.method = request.method;
        recorded.path = request.path;
        recorded.query = queryText(request);
        for (const auto& [name, value] : request.headers)
            recorded.headers.emplace_back(name == kHiddenEncoding ? "Content-Encoding" : name, value);
        recorded.body = request.body;
        // Goes by the first two bytes, not by the header, so a gzip body sent without
        // Content-Encoding is decoded too.
        if (isGzip(recorded.body)) {
            recorded.body = gunzip(recorded.body);
            recorded.bodyWasGzip = true;
        }
        {
            // The lock must end before answer(), which takes the same non-recursive mutex and
            // would otherwise deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(recorded);
        }
        m_changed.notify_all();

        ScriptedReply reply = answer(recorded);
        if (reply.delay.count() > 0) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Every recorded request also notifies m_changed; the predicate keeps those wake-ups
            // from cutting the delay short.
            m_changed.wait_for(lock, reply.delay, [this] { return m_released; });
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            response.set_header(name.c_str(), value);
        if (reply.gzip) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(gzip(reply.body), reply.contentType.c_str());
        } else if (!reply.body.empty() || reply.status == 200) {
            response.set_content(reply.body, reply.contentType.c_str());
        }
    };
    // The patterns match any path, and the scripted routes are looked up per request in answer(),
    // so route() can be called while the server runs.
    m_server->Get(".*", handle);
    m_server->Post(".*", handle);
    m_server->Put(".*", handle);
    m_server->Delete(".*", handle);

    // The library listens with a backlog of 5, so a burst of connections would see dropped
    // handshakes retried a second later: take the listening socket and raise its backlog.
    // Only SO_REUSEADDR, not the library's SO_REUSEPORT, so no other socket shares the port.
    int listenFd = -1;
    // The callback runs inside bind_to_any_port(), while the captured local is still alive.
    m_server->set_socket_options([&listenFd](int socketFd) {
        const int yes = 1;
        ::setsockopt(socketFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listenFd = socketFd;
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0 || listenFd < 0 || ::listen(listenFd, kListenBacklog) != 0)
        throw std::runtime_error("loopback server could not bind");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Stopping works only once the accept loop runs, so wait for it (bounded).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    if (!m_server->is_running())
        throw std::runtime_error("loopback server did not start");
}

void LoopbackServer::route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[{method, path}] = std::move(handler);
}

// The lambda holds its own copy of the reply, so the caller's object need not outlive the call.
void LoopbackServer::reply(const std::string& method, const std::string& path, const ScriptedReply& reply) {
    route(method, path, [reply](const RecordedRequest&) { return reply; });
}

std::string LoopbackServer::baseUrl(const std::string& host) const {
    return std::string(m_tls ? "https://" : "http://") + host + ":" + std::to_string(m_port) + "/";
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

void LoopbackServer::clearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
    // clear() alone would keep the vector's capacity.
    m_requests.shrink_to_fit();
}

// Counts everything recorded since the last clearRequests(), not since this call: with 3 already
// recorded, pass 5 to wait for two more.
bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

void LoopbackServer::releaseDelayedReplies() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so that a worker between testing the flag and going to sleep cannot
        // miss the notification. It is never reset, so later delayed replies go out at once too.
        m_released = true;
    }
    m_changed.notify_all();
}

// The handler is copied under the lock and called without it, so it may itself call route() or
// requests(). Several workers can be in the same handler at once.
ScriptedReply LoopbackServer::answer(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_routes.find({request.method, request.path});
        if (found != m_routes.end())
            handler = found->second;
    }
    if (!handler)
        return ScriptedReply::json("", 404);
    return handler(request);
}

} // namespace kavuna::testing
