/*
 * Runs HTTP exchanges on background threads with libcurl and delivers each answer through the
 * main-thread schedule. sendImmediate() gives a request its own thread, while send() feeds a queue
 * that a single worker empties in order; both end in processResponse(), which sets up one easy
 * handle, performs the transfer and fills the response. Threads and scheduled functions hold
 * shared ownership of the client, so it outlives destroyInstance() until the last of them is done.
 * WorkerActivity is raised when a request is accepted and lowered once its completion is scheduled
 * or the request is dropped.
 */
#include "KVHttpClient.h"

#include "KVSchedule.h"
#include "KVWorkerActivity.h"

#include <curl/curl.h>

#include <array>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

// perform() stores libcurl's raw error number as the transport error, so the header's constants
// must equal libcurl's own; a mismatch stops the build.
static_assert(kavuna::network::kTransportHostNotResolved == CURLE_COULDNT_RESOLVE_HOST);
static_assert(kavuna::network::kTransportSchemeRefused == CURLE_UNSUPPORTED_PROTOCOL);
static_assert(kavuna::network::kTransportTooManyRedirects == CURLE_TOO_MANY_REDIRECTS);

namespace kavuna::network {

// ---- types ---------------------------------------------------------------------------------

namespace {

using DataCallback = size_t (*)(char*, size_t, size_t, void*);

// libcurl may write up to CURL_ERROR_SIZE bytes into the buffer, terminator included, so it must
// never be smaller than that.
constexpr size_t kErrorBufferSize = CURL_ERROR_SIZE > 256 ? CURL_ERROR_SIZE : 256;
using ErrorBuffer = std::array<char, kErrorBufferSize>;

// The body and the header callback: appends every byte to the vector given as target. A failed
// allocation, or a reply growing past kMaxReplyBytes, ends the transfer (libcurl reports a write
// error, so the exchange fails) instead of throwing into libcurl or buffering without limit.
size_t appendBytes(char* data, size_t size, size_t count, void* target) {
    // libcurl takes any return value other than the byte count it passed as a write error. An
    // empty chunk therefore returns 0 and is still a success.
    const size_t length = size * count;
    try {
        auto* bytes = static_cast<std::vector<char>*>(target);
        // Comparing with the room left avoids overflowing a sum. With a limit of 100 and 90 bytes
        // held, a chunk of 20 exceeds the remaining 10 and is refused whole; a chunk of 10 still
        // fits.
        if (length > HttpClient::kMaxReplyBytes - bytes->size())
            return 0;
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

// The schemes a transfer may use, for its first URL and for every redirect it follows.
const char kAllowedSchemes[] = "http,https";

// An empty body is still a real buffer: a null POSTFIELDS makes libcurl read the body from a
// read callback, which defaults to standard input.
const char kEmptyBody[] = "";

} // namespace

// Owner of one libcurl easy handle and its header list.
class CURLRaii {
public:
    // curl_easy_init() may return null; init() reports that as a failure, so it must succeed
    // before any other method is used.
    CURLRaii() : m_handle(curl_easy_init()) {}
    ~CURLRaii() {
        // The handle goes first, since it refers to the header list without copying it.
        if (m_handle)
            curl_easy_cleanup(m_handle);
        if (m_headers)
            curl_slist_free_all(m_headers);
    }
    // A copy would free the same handle and list twice.
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    // curl_easy_setopt is variadic and reads numeric options as long, so an int such as a timeout
    // of 30 must be widened first; passed as it is, it could be read with the wrong size. Pointers
    // go through unchanged, so strings must be given as C strings.
    template <typename T> bool setOption(CURLoption option, T value) {
        if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>)
            return curl_easy_setopt(m_handle, option, static_cast<long>(value)) == CURLE_OK;
        else
            return curl_easy_setopt(m_handle, option, value) == CURLE_OK;
    }

    // Prepares everything but the method and the body. libcurl keeps the raw target and error
    // buffer pointers, so these must stay valid until the transfer is over. The timeouts and the
    // CA file are read here, so a later change affects only transfers not yet prepared.
    bool init(HttpClient* client, const std::shared_ptr<HttpRequest>& request, DataCallback writeFunction,
              void* writeTarget, DataCallback headerFunction, void* headerTarget, char* errorBuffer) {
        if (!m_handle)
            return false;
        // Both timeouts are in seconds. CURLOPT_TIMEOUT limits the whole transfer, connecting
        // included, not the pause between two reads; 0 removes that limit, while 0 for the connect
        // timeout selects libcurl's default.
        if (!setOption(CURLOPT_ERRORBUFFER, errorBuffer) ||
            !setOption(CURLOPT_TIMEOUT, client->getTimeoutForRead()) ||
            !setOption(CURLOPT_CONNECTTIMEOUT, client->getTimeoutForConnect()))
            return false;

        // URLs and redirect targets come from the server: only HTTP(S), and a bounded chain, so a
        // reply can neither make a transfer read local files or other services nor loop it.
        if (!setOption(CURLOPT_PROTOCOLS_STR, kAllowedSchemes) ||
            !setOption(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes) ||
            !setOption(CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects))
            return false;

        // Peer and host verification are always on; only the trusted roots can change.
        setOption(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 makes libcurl require that the certificate matches the host name in the URL.
        setOption(CURLOPT_SSL_VERIFYHOST, 2L);
        // The local copy may end with this function because libcurl copies string options. An
        // empty path keeps libcurl's default roots.
        const std::string caFile = client->getSSLVerification();
        if (!caFile.empty())
            setOption(CURLOPT_CAINFO, caFile.c_str());

        // No signals on transfer threads; offer every encoding libcurl decodes itself.
        setOption(CURLOPT_NOSIGNAL, 1L);
        setOption(CURLOPT_ACCEPT_ENCODING, "");

        const std::vector<std::string> headers = request->getHeaders();
        if (!headers.empty()) {
            for (const std::string& line : headers) {
                // curl_slist_append returns null on failure and leaves the old list alone. Storing
                // the result only after the check keeps that list reachable for the destructor.
                curl_slist* grown = curl_slist_append(m_headers, line.c_str());
                if (!grown)
                    return false;
                m_headers = grown;
            }
            if (!setOption(CURLOPT_HTTPHEADER, m_headers))
                return false;
        }

        return setOption(CURLOPT_URL, request->getUrl()) && setOption(CURLOPT_WRITEFUNCTION, writeFunction) &&
               setOption(CURLOPT_WRITEDATA, writeTarget) &&
               setOption(CURLOPT_HEADERFUNCTION, headerFunction) &&
               setOption(CURLOPT_HEADERDATA, headerTarget);
    }

    // libcurl does not copy a POSTFIELDS body, so the request must stay alive and unchanged until
    // perform() returns. The explicit size lets a body contain zero bytes, which would otherwise
    // end it early.
    bool setBody(HttpRequest& request) {
        const char* body = request.getRequestData();
        return setOption(CURLOPT_POSTFIELDS, body ? body : kEmptyBody) &&
               setOption(CURLOPT_POSTFIELDSIZE, request.getRequestDataSize());
    }

    // Runs the transfer; a failed one leaves libcurl's error number in both outputs.
    bool perform(long* responseCode, long* transportError) {
        // An unresolved host gives 6 in both outputs. An HTTP status of 404 gives 404 and leaves
        // the transport error at 0, which is how a caller tells a server's answer from a transfer
        // that failed.
        const CURLcode result = curl_easy_perform(m_handle);
        if (result != CURLE_OK) {
            *responseCode = static_cast<long>(result);
            *transportError = static_cast<long>(result);
            return false;
        }
        long status = 0;
        if (curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK)
            return false;
        *responseCode = status;
        // Any status outside 200 to 299 counts as a failure, including a redirect that was not
        // followed.
        return status >= 200 && status <= 299;
    }

private:
    // Both members are owned and may be null; the destructor checks each.
    CURL* m_handle;
    curl_slist* m_headers = nullptr;
};

// ---- state ---------------------------------------------------------------------------------

namespace {

// A function-local static is created on first use, and only once even when threads race, so the
// lock is ready however early getInstance() is called.
std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read or change the slot only while holding instanceMutex().
std::shared_ptr<HttpClient>& instanceSlot() {
    static std::shared_ptr<HttpClient> instance;
    return instance;
}

// Performs one exchange into the response; the request is only read.
void processResponse(HttpClient* client, const std::shared_ptr<HttpRequest>& request, HttpResponse& response,
                     char* errorBuffer) {
    // These starting values remain when the transfer never ran: code -1 with transport error 0
    // means that preparation failed or the request type was not handled.
    long code = -1;
    long transportError = 0;
    bool succeeded = false;
    {
        // The inner scope closes the handle before the results are stored. Body and header bytes
        // go to separate vectors through the same callback; when redirects are followed, the
        // header vector collects the header lines of each hop.
        CURLRaii curl;
        const bool prepared = curl.init(client, request, appendBytes, response.getResponseData(), appendBytes,
                                        response.getResponseHeader(), errorBuffer);
        if (prepared) {
            switch (request->getRequestType()) {
            case HttpRequest::GET:
                succeeded =
                    curl.setOption(CURLOPT_FOLLOWLOCATION, 1L) && curl.perform(&code, &transportError);
                break;
            // Unlike GET and DELETE, POST and PUT do not turn on redirects, so a 302 comes back as
            // code 302 and a failed response.
            case HttpRequest::POST:
                succeeded = curl.setOption(CURLOPT_POST, 1L) && curl.setBody(*request) &&
                            curl.perform(&code, &transportError);
                break;
            // CUSTOMREQUEST only replaces the method name; the body options set by setBody() still
            // make libcurl send the data.
            case HttpRequest::PUT:
                succeeded = curl.setOption(CURLOPT_CUSTOMREQUEST, "PUT") && curl.setBody(*request) &&
                            curl.perform(&code, &transportError);
                break;
            case HttpRequest::DELETE:
                succeeded = curl.setOption(CURLOPT_CUSTOMREQUEST, "DELETE") &&
                            curl.setOption(CURLOPT_FOLLOWLOCATION, 1L) &&
                            curl.perform(&code, &transportError);
                break;
            case HttpRequest::UNKNOWN:
                break;
            }
        }
    }
    response.setResponseCode(code);
    response.setTransportError(transportError);
    response.setSucceed(succeeded);
    // For a bad HTTP status libcurl reports no error of its own, so the text is then usually empty
    // and the response code tells the reason.
    if (!succeeded)
        response.setErrorBuffer(errorBuffer);
}

} // namespace

// ---- public functions ----------------------------------------------------------------------

HttpClient::HttpClient(ConstructionKey) {
    // Set up libcurl once, on the creating thread, before any transfer thread exists.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    std::shared_ptr<HttpClient>& instance = instanceSlot();
    // The client must be owned by a shared_ptr from the start, because the sending methods call
    // shared_from_this(). After destroyInstance() the slot is empty, and the next call builds a
    // new client.
    if (!instance)
        instance = std::make_shared<HttpClient>(ConstructionKey{});
    // The raw pointer carries no ownership, so do not keep it beyond destroyInstance().
    return instance.get();
}

// Detaches the client under the lock but stops it outside, so the instance lock is not held while
// the queue lock is taken. It does not wait: running transfers finish in the background.
void HttpClient::destroyInstance() {
    std::shared_ptr<HttpClient> client;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        client = std::move(instanceSlot());
        instanceSlot().reset();
    }
    if (client)
        client->stopQueueWorker();
}

void HttpClient::sendImmediate(std::shared_ptr<HttpRequest> request) {
    if (!request)
        return;
    // Created before the thread so that the failure path below can answer with the same object.
    auto response = std::make_shared<HttpResponse>(request);
    // Counted as busy from here until its completion is queued, so waiting for idle workers
    // also waits for this answer.
    WorkerActivity::begin();
    try {
        // The thread receives its own copies of the three pointers, so request and response are
        // still usable here when starting it fails.
        std::thread(runTransfer, shared_from_this(), request, response).detach();
    } catch (const std::system_error& error) {
        // No thread for the transfer: answer as a transfer that could not be set up.
        response->setResponseCode(-1);
        response->setErrorBuffer(error.what());
        // The answer is scheduled before the activity is lowered, in the same order as on a
        // transfer thread.
        postCompletion(std::move(request), std::move(response));
        WorkerActivity::end();
    }
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    // The worker starts with the first call, even one with a null request. If creating the thread
    // throws, the flag stays unset and the next call tries again.
    std::call_once(m_workerStarted, [this] {
        std::thread([client = shared_from_this()] { client->runQueueWorker(); }).detach();
    });
    if (!request)
        return;
    // Raised before the request becomes visible; otherwise the worker could finish it and lower
    // the activity first.
    WorkerActivity::begin();
    {
        std::lock_guard<std::mutex> lock(m_requestQueueMutex);
        m_requestQueue.push_back(std::move(request));
    }
    m_wakeUp.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(m_connectTimeoutMutex);
    m_connectTimeout = seconds;
}

int HttpClient::getTimeoutForConnect() {
    std::lock_guard<std::mutex> lock(m_connectTimeoutMutex);
    return m_connectTimeout;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(m_readTimeoutMutex);
    m_readTimeout = seconds;
}

int HttpClient::getTimeoutForRead() {
    std::lock_guard<std::mutex> lock(m_readTimeoutMutex);
    return m_readTimeout;
}

// Each setting has its own mutex because transfer threads read it while another thread may be
// changing it.
void HttpClient::setSSLVerification(const std::string& caFile) {
    std::lock_guard<std::mutex> lock(m_caFileMutex);
    m_caFile = caFile;
}

// Returns a copy made under the lock; a reference could be read while setSSLVerification()
// replaces the text.
std::string HttpClient::getSSLVerification() {
    std::lock_guard<std::mutex> lock(m_caFileMutex);
    return m_caFile;
}

// ---- internals -----------------------------------------------------------------------------

void HttpClient::runTransfer(std::shared_ptr<HttpClient> client, std::shared_ptr<HttpRequest> request,
                             std::shared_ptr<HttpResponse> response) {
    // The buffer lives on this thread's stack and outlasts the easy handle, which is gone once
    // processResponse() returns. The parameters own their objects, so the detached thread needs
    // nothing from its starter.
    ErrorBuffer errorBuffer{};
    processResponse(client.get(), request, *response, errorBuffer.data());
    // Scheduling comes before end(): in the reverse order, a waiter could see no active work while
    // this answer was not yet queued.
    client->postCompletion(std::move(request), std::move(response));
    WorkerActivity::end();
}

void HttpClient::postCompletion(std::shared_ptr<HttpRequest> request,
                                std::shared_ptr<HttpResponse> response) {
    std::lock_guard<std::mutex> lock(m_completionMutex);
    // The scheduled function owns client, request and response, so an immediate answer still
    // reaches its callback after destroyInstance(). A missing or empty callback is skipped.
    Schedule::getInstance()->performFunctionInMainThread(
        [client = shared_from_this(), request = std::move(request), response = std::move(response)] {
            const HttpRequest::Callback* callback = request->getCallback();
            if (callback && *callback)
                (*callback)(client.get(), response);
        });
}

void HttpClient::runQueueWorker() {
    ErrorBuffer errorBuffer{};
    for (;;) {
        std::shared_ptr<HttpRequest> request;
        {
            std::unique_lock<std::mutex> lock(m_requestQueueMutex);
            // The condition is checked before sleeping and after each wake-up, so a request queued
            // earlier is not missed and a spurious wake-up goes back to waiting.
            m_wakeUp.wait(lock, [this] { return !m_requestQueue.empty(); });
            request = std::move(m_requestQueue.front());
            m_requestQueue.pop_front();
        }
        // The marker is recognised by pointer identity, not by content. It never raised the
        // activity, so leaving here lowers nothing.
        if (request == m_stopMarker)
            break;
        auto response = std::make_shared<HttpResponse>(request);
        // The buffer is reused, so text from an earlier failure must not show up in this response.
        errorBuffer.fill('\0');
        processResponse(this, request, *response, errorBuffer.data());
        {
            std::lock_guard<std::mutex> lock(m_responseQueueMutex);
            // Stored before its dispatch is scheduled, one for one, so each scheduled call takes
            // one response, in the order the requests were sent.
            m_responseQueue.push_back(std::move(response));
        }
        {
            std::lock_guard<std::mutex> lock(m_completionMutex);
            Schedule::getInstance()->performFunctionInMainThread(
                [client = shared_from_this()] { client->dispatchQueuedResponse(); });
        }
        WorkerActivity::end();
    }
    {
        // Requests queued behind the stop marker are dropped unanswered.
        std::lock_guard<std::mutex> lock(m_requestQueueMutex);
        // Each dropped request raised the activity in send(), so each is lowered here to keep the
        // count balanced.
        for (std::size_t i = 0; i < m_requestQueue.size(); ++i)
            WorkerActivity::end();
        m_requestQueue.clear();
    }
    // Answers the main thread has not taken yet are discarded without a callback. Their scheduled
    // dispatches still run and find the queue empty.
    std::lock_guard<std::mutex> lock(m_responseQueueMutex);
    m_responseQueue.clear();
}

void HttpClient::dispatchQueuedResponse() {
    std::shared_ptr<HttpResponse> response;
    {
        std::lock_guard<std::mutex> lock(m_responseQueueMutex);
        // The worker may have cleared the queue on its way out after this call was scheduled.
        if (m_responseQueue.empty())
            return;
        // Taken out under the lock and handled after it is released, so the callback does not run
        // with the response queue locked.
        response = std::move(m_responseQueue.front());
        m_responseQueue.pop_front();
    }
    const std::shared_ptr<HttpRequest> request = response->getHttpRequest();
    const HttpRequest::Callback* callback = request->getCallback();
    if (callback && *callback)
        (*callback)(this, response);
}

// The marker joins the end of the queue, so requests already waiting are still sent: with A and B
// queued, the worker performs both and then stops. A worker that was never started leaves the
// marker in place.
void HttpClient::stopQueueWorker() {
    {
        std::lock_guard<std::mutex> lock(m_requestQueueMutex);
        m_requestQueue.push_back(m_stopMarker);
    }
    m_wakeUp.notify_one();
}

} // namespace kavuna::network
