#pragma once

#include "KVHttpRequest.h"
#include "KVHttpResponse.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace kavuna::network {

// Performs the SDK's HTTP exchanges over libcurl. sendImmediate runs each exchange on a detached
// thread of its own with a fresh transfer handle (no retry, no cache, no cookies) and posts the
// completion to the SDK main-thread queue, so the request's callback always runs on the SDK main
// thread. A transfer speaks only http and https: a URL or a redirect target with another scheme
// fails the exchange before anything is fetched, with kTransportSchemeRefused as its code and
// transport error. GET and DELETE follow at most kMaxRedirects redirects; one more fails the
// exchange with kTransportTooManyRedirects. TLS always verifies the peer's chain and host name.
// The client is one per process; every transfer thread holds a shared reference to it, so it
// outlives the transfers it started.
class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    // Largest reply body (and, apart, largest header block) an exchange accepts; a longer reply
    // fails the exchange with libcurl's write error (23). The SDK's replies, configuration files
    // and pictures are far smaller.
    static constexpr std::size_t kMaxReplyBytes = 16u * 1024u * 1024u;
    // Most redirects a GET or DELETE follows.
    static constexpr long kMaxRedirects = 5;

    // The one client, created on the first call.
    static HttpClient* getInstance();
    // Drops the process's reference and stops the queue worker; transfers still running keep the
    // old client alive until they have posted their completions.
    static void destroyInstance();

    // Starts the exchange on a new thread and returns at once. An empty pointer sends nothing and
    // never calls back.
    void sendImmediate(std::shared_ptr<HttpRequest> request);
    // Queues the exchange for the one long-lived worker thread (started on first use).
    void send(std::shared_ptr<HttpRequest> request);

    // Settings read by every transfer as it is prepared. Seconds; the read time-out limits the
    // whole transfer. The CA file is a PEM bundle used for peer verification; empty means the
    // platform's bundle.
    void setTimeoutForConnect(int seconds);
    [[nodiscard]] int getTimeoutForConnect();
    void setTimeoutForRead(int seconds);
    [[nodiscard]] int getTimeoutForRead();
    void setSSLVerification(const std::string& caFile);
    [[nodiscard]] std::string getSSLVerification();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

private:
    struct ConstructionKey {};

public:
    explicit HttpClient(ConstructionKey);

private:
    static void runTransfer(std::shared_ptr<HttpClient> client, std::shared_ptr<HttpRequest> request,
                            std::shared_ptr<HttpResponse> response);
    void postCompletion(std::shared_ptr<HttpRequest> request, std::shared_ptr<HttpResponse> response);
    void runQueueWorker();
    void dispatchQueuedResponse();
    void stopQueueWorker();

    // Settings, each under its own lock.
    std::mutex m_connectTimeoutMutex;
    int m_connectTimeout = 45;
    std::mutex m_readTimeoutMutex;
    int m_readTimeout = 60;
    std::mutex m_caFileMutex;
    std::string m_caFile;

    // Held while a finished exchange is posted to the SDK main-thread queue.
    std::mutex m_completionMutex;

    // Queue worker state.
    std::once_flag m_workerStarted;
    std::mutex m_requestQueueMutex;
    std::condition_variable m_wakeUp;
    std::deque<std::shared_ptr<HttpRequest>> m_requestQueue;
    std::mutex m_responseQueueMutex;
    std::deque<std::shared_ptr<HttpResponse>> m_responseQueue;
    const std::shared_ptr<HttpRequest> m_stopMarker = std::make_shared<HttpRequest>();
};

} // namespace kavuna::network
