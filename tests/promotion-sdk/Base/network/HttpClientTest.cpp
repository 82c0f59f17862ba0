/*
 * Drives the HTTP client against servers on the loopback interface and checks what its callback
 * reports: status, transfer error, body, header bytes, error text and thread. Most tests script a
 * reply, build a request with makeRequest and pass it to exchange(), which sends it and runs the
 * SDK main loop until the callback has filled an Answer. Tests about order or many requests at
 * once set their own callbacks and run the loop themselves. The client is one shared instance, so
 * the fixture puts its time-outs and CA setting back before each test.
 */
#include "KVHttpClient.h"
#include "KVTestHooks.h"

#include "Gzip.h"
#include "LoopbackServer.h"
#include "MainLoop.h"
#include "PromotionServer.h"
#include "RawSocketServer.h"
#include "TempDirectory.h"
#include "TestCertificates.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kavuna::network {
namespace {

using kavuna::testing::LoopbackServer;
using kavuna::testing::ScriptedReply;

// A host name that can never resolve and is rejected before any name server is asked: its first
// label is longer than the 63 bytes DNS allows.
const std::string kUnresolvableHost = std::string(64, 'a') + ".invalid";

// One finished exchange as the callback saw it.
struct Answer {
    bool called = false;
    // The flag above ends the wait in exchange(), while this counter shows whether the callback
    // ran more than once.
    int calls = 0;
    bool succeeded = false;
    long code = 0;
    // Starts at a value other than 0, because 0 is what a response reports when the transfer had
    // no error.
    long transportError = -2;
    std::string body;
    std::string headers;
    std::string errorText;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests shorten the time-outs to one second or set a test CA. As the instance is
        // shared, those settings would otherwise carry over into the next test.
        client()->setTimeoutForConnect(45);
        client()->setTimeoutForRead(60);
        client()->setSSLVerification("");
    }

    void TearDown() override {
        // The main thread is drained before the reset, so work queued by this test is not left
        // over for the next one.
        kavuna::testing::drainMainThread();
        kavuna::testing::resetRuntime();
    }

    static HttpClient* client() { return HttpClient::getInstance(); }

    static std::shared_ptr<HttpRequest> makeRequest(HttpRequest::Type type, const std::string& url) {
        auto request = std::make_shared<HttpRequest>();
        request->setRequestType(type);
        request->setUrl(url.c_str());
        return request;
    }

    // Sends the request with a callback that records its answer, and returns at once.
    static std::shared_ptr<Answer> sendRecorded(const std::shared_ptr<HttpRequest>& request) {
        // The callback and the caller share ownership, so a callback that runs after the caller
        // stopped waiting still writes to a live object.
        auto answer = std::make_shared<Answer>();
        request->setResponseCallback([answer](HttpClient*, std::shared_ptr<HttpResponse> response) {
            answer->called = true;
            ++answer->calls;
            answer->succeeded = response->isSucceed();
            answer->code = response->getResponseCode();
            answer->transportError = response->getTransportError();
            // Copies by iterator range, so zero bytes in a binary body are kept.
            answer->body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            answer->headers.assign(response->getResponseHeader()->begin(),
                                   response->getResponseHeader()->end());
            answer->errorText = response->getErrorBuffer();
            answer->thread = std::this_thread::get_id();
        });
        client()->sendImmediate(request);
        return answer;
    }

    // Sends the request and runs the SDK main loop until its callback has run.
    static Answer exchange(const std::shared_ptr<HttpRequest>& request) {
        const std::shared_ptr<Answer> answer = sendRecorded(request);
        // EXPECT is used because ASSERT needs a function that returns void. If the wait runs out,
        // the caller gets an Answer with called still false and its checks fail in turn.
        EXPECT_TRUE(kavuna::testing::runMainLoopUntil([&] { return answer->called; }));
        return *answer;
    }
};

TEST(HttpRequestTest, EmptyBodyIsNullAndBinaryBodyStaysWhole) {
    HttpRequest request;
    EXPECT_EQ(request.getRequestData(), nullptr);
    EXPECT_EQ(request.getRequestDataSize(), 0);
    EXPECT_EQ(request.getRequestType(), HttpRequest::UNKNOWN);

    // The zeros in the middle and at the end would cut the body to 2 bytes if its length were
    // taken as that of a C string. All 5 must come back.
    const char bytes[] = {'\x1f', '\x8b', '\0', 'a', '\0'};
    request.setRequestData(bytes, sizeof(bytes));
    ASSERT_EQ(request.getRequestDataSize(), 5);
    EXPECT_EQ(std::string(request.getRequestData(), 5), std::string(bytes, 5));
}

TEST_F(HttpClientTest, GetAnswersOnTheMainThreadWithBodyAndHeaderBytes) {
    LoopbackServer server;
    ScriptedReply reply = ScriptedReply::json("{\"a\":1}");
    reply.headers.emplace_back("X-Test", "yes");
    server.reply("GET", "/file.json", reply);

    // The reply is registered for the path alone, so the query must reach the server without being
    // part of the match.
    const Answer answer = exchange(makeRequest(HttpRequest::GET, server.baseUrl() + "file.json?v=2"));

    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "{\"a\":1}");
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(answer.headers.rfind("HTTP/1.1 200", 0), 0u) << answer.headers;
    EXPECT_NE(answer.headers.find("X-Test: yes\r\n"), std::string::npos);
    // The collected header bytes include the empty line that ends the block.
    EXPECT_EQ(answer.headers.substr(answer.headers.size() - 4), "\r\n\r\n");
    EXPECT_TRUE(answer.errorText.empty());
    // The callback must run on the thread that runs the main loop, here the test's own thread.
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(answer.calls, 1);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].query, "v=2");
}

TEST_F(HttpClientTest, PostSendsTheExactBytesAndTheHeaderLinesInOrder) {
    LoopbackServer server;
    server.reply("POST", "/upload", ScriptedReply::json("ok"));
    auto request = makeRequest(HttpRequest::POST, server.baseUrl() + "upload");
    // The explicit length keeps the zero byte after "a" and all that follows. Without it the
    // string would end after one character.
    const std::string body("a\0b\x1f\x8b", 5);
    request->setRequestData(body.data(), static_cast<unsigned int>(body.size()));
    request->setHeaders({"X-First: 1", "X-Second: 2"});

    const Answer answer = exchange(request);

    EXPECT_TRUE(answer.succeeded);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto seen = server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.header("X-First"), "1");
    EXPECT_EQ(seen.header("X-Second"), "2");
    // No content type of its own: libcurl's form default.
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded");
    // The client offers gzip without being asked, which is why it must also be able to decode such
    // a reply.
    EXPECT_NE(seen.header("Accept-Encoding").find("gzip"), std::string::npos);
}

TEST_F(HttpClientTest, PostWithAnEmptyBodySendsNothingAndNeverReadsStandardInput) {
    LoopbackServer server;
    server.reply("POST", "/empty", ScriptedReply::json("ok"));

    // Standard input holds bytes that must not end up in the request.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // All ten bytes are written before the write end is closed. A client that did read standard
    // input would get them and then end of file, instead of hanging.
    ASSERT_EQ(::write(pipeFds[1], "FROM-STDIN", 10), 10);
    ::close(pipeFds[1]);
    // Keeps the real standard input so that it can be put back. That happens before the ASSERT
    // below, which could otherwise leave the test with the pipe still in place.
    const int savedStdin = ::dup(STDIN_FILENO);
    ::dup2(pipeFds[0], STDIN_FILENO);
    ::close(pipeFds[0]);

    const Answer answer = exchange(makeRequest(HttpRequest::POST, server.baseUrl() + "empty"));

    char left[16] = {};
    // Whatever the client did not consume is still in the pipe. The full ten bytes must be there.
    const ssize_t unread = ::read(STDIN_FILENO, left, sizeof(left));
    ::dup2(savedStdin, STDIN_FILENO);
    ::close(savedStdin);

    EXPECT_TRUE(answer.succeeded);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].body, "");
    EXPECT_EQ(server.requests()[0].header("Content-Length"), "0");
    // A failed read returns -1, which would turn into a huge length if converted directly, so it
    // is treated as nothing read.
    EXPECT_EQ(std::string(left, unread > 0 ? static_cast<std::size_t>(unread) : 0), "FROM-STDIN");
}

TEST_F(HttpClientTest, StatusesOutsideTwoHundredsFailWithTheStatusAndNoErrorText) {
    struct Case {
        int status;
        bool succeeded;
    };
    // The rows sit on both sides of the upper limit: 299 still counts as success and 304 does not,
    // even though 304 is no error in HTTP terms.
    const std::array<Case, 6> cases{
        {{200, true}, {204, true}, {299, true}, {304, false}, {404, false}, {500, false}}};
    LoopbackServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/status" + std::to_string(c.status);
        server.reply("GET", path, ScriptedReply::json("", c.status));
        // The base URL already ends with a slash, so the one at the start of the path is cut off.
        const Answer answer = exchange(makeRequest(HttpRequest::GET, server.baseUrl() + path.substr(1)));
        EXPECT_EQ(answer.succeeded, c.succeeded);
        EXPECT_EQ(answer.code, c.status);
        EXPECT_EQ(answer.transportError, 0) << "an HTTP status is no transfer error";
        EXPECT_TRUE(answer.errorText.empty());
    }
}

TEST_F(HttpClientTest, GetFollowsRedirectsAndKeepsEveryHeaderBlock) {
    LoopbackServer server;
    server.reply("GET", "/old", ScriptedReply::redirect(server.baseUrl() + "new"));
    server.reply("GET", "/new", ScriptedReply::json("moved here"));

    const Answer answer = exchange(makeRequest(HttpRequest::GET, server.baseUrl() + "old"));

    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "moved here");
    // The status line of the final answer comes second. The headers must begin with the 302 block,
    // since each answer in a redirect chain adds its own.
    const auto second = answer.headers.find("HTTP/1.1 200");
    EXPECT_EQ(answer.headers.rfind("HTTP/1.1 302", 0), 0u);
    // Stops here if the second block is absent, because the position npos would make substr throw.
    ASSERT_NE(second, std::string::npos);
    // The four bytes before the second status line are the empty line that closes the first block,
    // so the blocks follow each other directly.
    EXPECT_EQ(answer.headers.substr(second - 4, 4), "\r\n\r\n");
}

TEST_F(HttpClientTest, PostDoesNotFollowARedirect) {
    LoopbackServer server;
    server.reply("POST", "/app/start", ScriptedReply::redirect(server.baseUrl() + "elsewhere", 301));
    // The target would answer a POST, so a client that followed the redirect would succeed and the
    // request count would be 2.
    server.reply("POST", "/elsewhere", ScriptedReply::json("{}"));

    const Answer answer = exchange(makeRequest(HttpRequest::POST, server.baseUrl() + "app/start"));

    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.code, 301);
    EXPECT_EQ(server.requestCount(), 1u);
}

// A local file that a transfer must never read or write: its text must not reach a body.
struct LocalSecret {
    // The order of the members matters: path is built from directory and url from path, and
    // members are initialised in the order of declaration.
    kavuna::testing::TempDirectory directory;
    std::string path = directory.file("secret.txt");
    std::string url = "file://" + path;

    // The temporary stream is destroyed at the end of the statement, which flushes and closes it,
    // so the text is in the file before the constructor returns.
    LocalSecret() { std::ofstream(path) << "SECRET"; }
};

TEST_F(HttpClientTest, UrlsWithASchemeOtherThanHttpOrHttpsAreRefusedBeforeAnythingIsFetched) {
    LocalSecret secret;
    // Nothing listens on this port. A client that did try one of the other schemes would report a
    // failed connection rather than the refused scheme expected below.
    kavuna::testing::ClosedLoopbackPort port;
    const std::string loopback = "127.0.0.1:" + std::to_string(port.port()) + "/x";
    const std::string written = secret.directory.file("written.txt");

    struct Case {
        const char* name;
        HttpRequest::Type method;
        std::string url;
    };
    // The row without "://" matters because libcurl guesses a protocol from a host name that
    // begins with "ftp.". A check that looked only for a written scheme would let it through. The
    // row in capitals covers schemes being case-insensitive.
    const std::vector<Case> cases{
        {"GET of a local file", HttpRequest::GET, secret.url},
        {"scheme in capitals", HttpRequest::GET, "FILE://" + secret.path},
        {"DELETE of a local file", HttpRequest::DELETE, secret.url},
        {"POST to a new local file", HttpRequest::POST, "file://" + written},
        {"PUT to a new local file", HttpRequest::PUT, "file://" + written},
        {"ftp", HttpRequest::GET, "ftp://" + loopback},
        {"ftp guessed from the host name", HttpRequest::GET, "ftp.example.invalid/x"},
        {"gopher", HttpRequest::GET, "gopher://" + loopback},
        {"dict", HttpRequest::GET, "dict://" + loopback},
        {"telnet", HttpRequest::GET, "telnet://" + loopback},
        {"ldap", HttpRequest::GET, "ldap://" + loopback},
        {"smtp", HttpRequest::POST, "smtp://" + loopback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = makeRequest(c.method, c.url);
        // Every request gets a body, so POST and PUT have something that would end up in the new
        // file if the transfer were allowed.
        request->setRequestData("DATA", 4);
        const Answer answer = exchange(request);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.succeeded);
        // With no HTTP status to report, the response code carries the same value as the transfer
        // error.
        EXPECT_EQ(answer.code, kTransportSchemeRefused);
        EXPECT_EQ(answer.transportError, kTransportSchemeRefused);
        EXPECT_FALSE(answer.errorText.empty());
        EXPECT_EQ(answer.body, "");
        EXPECT_EQ(answer.headers, "");
    }
    // Both the POST and the PUT row name this path, so a single check after the loop covers them.
    EXPECT_FALSE(std::filesystem::exists(written));
}

TEST_F(HttpClientTest, RedirectsAreFollowedAtMostFiveTimesAndOnlyToHttpOrHttps) {
    LocalSecret secret;
    kavuna::testing::TempDirectory directory;
    const auto certificates = kavuna::testing::makeTestCertificates(directory.path());
    LoopbackServer secure(certificates.server);
    secure.reply("GET", "/secure", ScriptedReply::json("over tls"));
    secure.reply("DELETE", "/secure", ScriptedReply::json("over tls"));
    // Without the test CA the redirect to https would fail in the TLS handshake, and the test
    // could not show that changing from http to https is allowed.
    client()->setSSLVerification(certificates.caFile);

    LoopbackServer server;
    // /hop?n=N redirects to /hop?n=N-1; n=0 answers.
    for (const char* method : {"GET", "DELETE"}) {
        server.route(method, "/hop", [&server](const kavuna::testing::RecordedRequest& request) {
            // Skips the two characters "n=" to get the number of redirects still to come.
            const int left = std::stoi(request.query.substr(2));
            if (left == 0)
                return ScriptedReply::json("arrived");
            return ScriptedReply::redirect(server.baseUrl() + "hop?n=" + std::to_string(left - 1));
        });
        server.reply(method, "/loop", ScriptedReply::redirect(server.baseUrl() + "loop"));
        // The refused targets use 301 and 307 while the others keep the default, so the refusal is
        // seen to depend on the target and not on one redirect status.
        server.reply(method, "/to-file", ScriptedReply::redirect(secret.url, 301));
        server.reply(method, "/to-ftp", ScriptedReply::redirect("ftp://127.0.0.1:1/x", 307));
        server.reply(method, "/to-tls", ScriptedReply::redirect(secure.baseUrl() + "secure"));
    }

    struct Case {
        const char* name;
        std::string path;
        bool succeeded;
        long code;
        long transportError;
        std::size_t plainRequests;
        std::size_t secureRequests;
        std::string body;
    };
    constexpr long kTooMany = kTransportTooManyRedirects;
    constexpr long kRefused = kTransportSchemeRefused;
    // With n=5 the server sees n=5, 4, 3, 2, 1 and 0, which is six requests for five redirects.
    // With n=6 it sees n=6 down to 1, also six, and the redirect to n=0 is the sixth, which is not
    // followed. The loop ends at the same count. A refused target costs only the one request that
    // named it.
    const std::vector<Case> cases{
        {"five redirects", "hop?n=5", true, 200, 0, 6, 0, "arrived"},
        {"six redirects", "hop?n=6", false, kTooMany, kTooMany, 6, 0, ""},
        {"a loop stops at the limit", "loop", false, kTooMany, kTooMany, 6, 0, ""},
        {"to a local file", "to-file", false, kRefused, kRefused, 1, 0, ""},
        {"to ftp", "to-ftp", false, kRefused, kRefused, 1, 0, ""},
        {"from http to https", "to-tls", true, 200, 0, 1, 1, "over tls"},
    };
    for (const HttpRequest::Type method : {HttpRequest::GET, HttpRequest::DELETE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(method == HttpRequest::GET ? "GET " : "DELETE ") + c.name);
            // The servers are shared by all rows and both methods, so the counts must start from
            // zero for each exchange.
            server.clearRequests();
            secure.clearRequests();
            const Answer answer = exchange(makeRequest(method, server.baseUrl() + c.path));
            EXPECT_EQ(answer.succeeded, c.succeeded) << answer.errorText;
            // When a redirect is refused, the code is the transfer error and not the 301, 302 or
            // 307 that led there.
            EXPECT_EQ(answer.code, c.code);
            EXPECT_EQ(answer.transportError, c.transportError);
            EXPECT_EQ(server.requestCount(), c.plainRequests);
            EXPECT_EQ(secure.requestCount(), c.secureRequests);
            EXPECT_EQ(answer.body, c.body);
        }
    }
}

TEST_F(HttpClientTest, GzipEncodedAnswerArrivesDecoded) {
    LoopbackServer server;
    ScriptedReply reply = ScriptedReply::json("{\"packed\":true}");
    reply.gzip = true;
    server.reply("GET", "/packed", reply);

    const Answer answer = exchange(makeRequest(HttpRequest::GET, server.baseUrl() + "packed"));

    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.body, "{\"packed\":true}");
    // The header bytes stay as received and still name gzip although the body is already decoded,
    // so a reader of the response must not decode it again.
    EXPECT_NE(answer.headers.find("Content-Encoding: gzip"), std::string::npos);
}

TEST_F(HttpClientTest, ReplyBodyOverTheSizeCapFailsTheExchange) {
    struct Case {
        const char* name;
        std::size_t bytes;
        bool gzip;
        bool succeeded;
    };
    // The cap itself is still allowed and one byte more is not. The third row repeats a single
    // letter, which packs into very little, so only a limit on the decoded size can stop it.
    const Case cases[] = {
        {"exactly the cap", HttpClient::kMaxReplyBytes, false, true},
        {"one byte over", HttpClient::kMaxReplyBytes + 1, false, false},
        {"small on the wire, over the cap decoded", HttpClient::kMaxReplyBytes + 1, true, false},
    };
    LoopbackServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReply reply = ScriptedReply::json(std::string(c.bytes, 'x'));
        reply.gzip = c.gzip;
        server.reply("GET", "/big", reply);
        const Answer answer = exchange(makeRequest(HttpRequest::GET, server.baseUrl() + "big"));
        EXPECT_EQ(answer.succeeded, c.succeeded);
        // 23 is libcurl's write error, the one it reports when the receiving side does not accept
        // the data.
        EXPECT_EQ(answer.code, c.succeeded ? 200 : 23);
        EXPECT_EQ(answer.transportError, c.succeeded ? 0 : 23);
        // Holds for the failed rows too: whatever part of the body was kept before the stop may
        // not exceed the cap.
        EXPECT_LE(answer.body.size(), HttpClient::kMaxReplyBytes);
    }
}

TEST_F(HttpClientTest, TransferFailuresCarryLibcurlsErrorNumberAndMessage) {
    LoopbackServer slowServer;
    ScriptedReply slow = ScriptedReply::json("late");
    // Far longer than the one-second read time-out set below, so the answer cannot arrive first.
    slow.delay = std::chrono::seconds(20);
    slowServer.reply("GET", "/slow", slow);
    // The header promises 1000 bytes but only the 7 of "partial" follow, so the answer is
    // incomplete even though its status is 200.
    kavuna::testing::ResettingServer resetting("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\npartial");
    kavuna::testing::UnansweredPort unanswered;
    kavuna::testing::ClosedLoopbackPort closed;

    struct Case {
        const char* name;
        std::string url;
        bool timesOut;
        std::vector<long> codes;
    };
    // The numbers are libcurl's: 6 host not resolved, 7 connection failed, 18 transfer ended
    // short, 28 timed out, 56 receive error. The reset row allows two, since the cut may be seen
    // either as a short body or as a failed receive.
    const std::vector<Case> cases{
        {"name does not resolve", "http://" + kUnresolvableHost + "/", false, {6}},
        {"nothing listens", closed.baseUrl(), false, {7}},
        {"connection reset mid-answer", resetting.baseUrl() + "x", false, {18, 56}},
        {"answer slower than the read time-out", slowServer.baseUrl() + "slow", true, {28}},
        {"connection never accepted",
         "http://127.0.0.1:" + std::to_string(unanswered.port()) + "/",
         true,
         {28}},
    };
    // First the failures that come at once, with the usual time-outs, so that a loaded machine
    // cannot turn them into time-outs; then the two time-outs, with short ones, side by side so
    // that they run out together.
    for (const bool timesOut : {false, true}) {
        client()->setTimeoutForRead(timesOut ? 1 : 60);
        client()->setTimeoutForConnect(timesOut ? 1 : 45);
        std::vector<const Case*> sent;
        std::vector<std::shared_ptr<Answer>> answers;
        for (const Case& c : cases) {
            if (c.timesOut != timesOut)
                continue;
            // Pointing into the vector is fine because it is const and outlives both passes. The
            // entries of sent and answers share an index.
            sent.push_back(&c);
            answers.push_back(sendRecorded(makeRequest(HttpRequest::GET, c.url)));
        }
        // Waits for all requests of this pass, since the time-outs are changed again at the start
        // of the next.
        ASSERT_TRUE(kavuna::testing::runMainLoopUntil([&] {
            return std::all_of(answers.begin(), answers.end(),
                               [](const auto& answer) { return answer->called; });
        }));
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const Case& c = *sent[i];
            const Answer& answer = *answers[i];
            SCOPED_TRACE(c.name);
            EXPECT_EQ(answer.calls, 1);
            EXPECT_FALSE(answer.succeeded);
            EXPECT_NE(std::find(c.codes.begin(), c.codes.end(), answer.code), c.codes.end()) << answer.code;
            // Without a complete answer the response code is the transfer error as well, so the
            // 200 of the reset row does not appear.
            EXPECT_EQ(answer.transportError, answer.code);
            EXPECT_FALSE(answer.errorText.empty());
        }
    }
}

TEST_F(HttpClientTest, RequestWithoutAMethodFailsWithoutATransfer) {
    LoopbackServer server;
    const Answer answer = exchange(makeRequest(HttpRequest::UNKNOWN, server.baseUrl()));
    EXPECT_FALSE(answer.succeeded);
    // -1 with a transfer error of 0 sets this case apart from a libcurl failure. The callback
    // still runs, otherwise exchange() would not return in time.
    EXPECT_EQ(answer.code, -1);
    EXPECT_EQ(answer.transportError, 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, EmptyRequestPointerSendsNothingAndNeverCallsBack) {
    // There is no request and so no callback to wait for, which is why the main thread is drained
    // here instead of using exchange().
    client()->sendImmediate(nullptr);
    EXPECT_TRUE(kavuna::testing::drainMainThread());
}

TEST_F(HttpClientTest, TlsTrustsOnlyTheConfiguredCaAndChecksTheHostName) {
    kavuna::testing::TempDirectory directory;
    const auto certificates = kavuna::testing::makeTestCertificates(directory.path());
    LoopbackServer trusted(certificates.server);
    LoopbackServer untrusted(certificates.untrusted);
    LoopbackServer wrongHost(certificates.wrongHost);
    // All three servers give the same reply to the same path, so a different outcome can only come
    // from the certificate or the CA setting.
    for (LoopbackServer* server : {&trusted, &untrusted, &wrongHost})
        server->reply("GET", "/appconfig.json", ScriptedReply::json("{}"));

    struct Case {
        const char* name;
        std::string caFile;
        std::string url;
        bool succeeded;
    };
    const std::vector<Case> cases{
        {"chain to the test CA, name matches", certificates.caFile, trusted.baseUrl() + "appconfig.json",
         true},
        {"localhost is a name of the certificate too", certificates.caFile,
         trusted.baseUrl("localhost") + "appconfig.json", true},
        {"platform roots do not know the test CA", "", trusted.baseUrl() + "appconfig.json", false},
        {"self-signed certificate", certificates.caFile, untrusted.baseUrl() + "appconfig.json", false},
        {"certificate for another host", certificates.caFile, wrongHost.baseUrl() + "appconfig.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, because the setting stays on the shared client until it is
        // changed.
        client()->setSSLVerification(c.caFile);
        const Answer answer = exchange(makeRequest(HttpRequest::GET, c.url));
        EXPECT_EQ(answer.succeeded, c.succeeded) << answer.errorText;
        if (!c.succeeded) {
            // libcurl's TLS errors: peer verification failed, or the CA file problem.
            EXPECT_TRUE(answer.code == 60 || answer.code == 77 || answer.code == 35) << answer.code;
        }
    }
    // The handshake fails before the request is sent, so these two servers must not have seen one.
    // The trusted server is left out, as it does answer two rows.
    EXPECT_EQ(untrusted.requestCount(), 0u);
    EXPECT_EQ(wrongHost.requestCount(), 0u);
}

TEST_F(HttpClientTest, CallbacksRunInTheOrderTheAnswersArrive) {
    LoopbackServer server;
    // Held until the second answer is in; the cap only stays under the client's 60 s read
    // time-out.
    ScriptedReply held = ScriptedReply::json("first sent");
    held.delay = std::chrono::seconds(50);
    server.reply("GET", "/held", held);
    server.reply("GET", "/quick", ScriptedReply::json("second sent"));

    std::vector<std::string> order;
    const auto record = [&order](HttpClient*, std::shared_ptr<HttpResponse> response) {
        order.emplace_back(response->getResponseData()->begin(), response->getResponseData()->end());
    };
    auto first = makeRequest(HttpRequest::GET, server.baseUrl() + "held");
    first->setResponseCallback(record);
    auto second = makeRequest(HttpRequest::GET, server.baseUrl() + "quick");
    // The held reply is released only from inside this callback, so the first answer cannot arrive
    // before the second has been recorded.
    second->setResponseCallback([&](HttpClient* c, std::shared_ptr<HttpResponse> response) {
        record(c, response);
        server.releaseDelayedReplies();
    });
    client()->sendImmediate(first);
    // Makes sure the first request has reached the server before the second is sent. Otherwise the
    // order of sending would be open and the result would prove nothing.
    ASSERT_TRUE(server.waitForRequests(1));
    client()->sendImmediate(second);

    ASSERT_TRUE(kavuna::testing::runMainLoopUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"second sent", "first sent"}));
}

TEST_F(HttpClientTest, HundredConcurrentRequestsAreEachAnsweredOnce) {
    LoopbackServer server;
    // Sends the query back as the body, so each answer names the request it belongs to.
    server.route("GET", "/echo", [](const kavuna::testing::RecordedRequest& request) {
        return ScriptedReply::json(request.query);
    });
    constexpr int kRequests = 100;
    // Counts the callbacks for each answer text. The map needs no lock, because the callbacks run
    // on the thread that runs the main loop.
    std::map<std::string, int> answers;
    int failures = 0;
    for (int i = 0; i < kRequests; ++i) {
        auto request = makeRequest(HttpRequest::GET, server.baseUrl() + "echo?n=" + std::to_string(i));
        request->setResponseCallback([&](HttpClient*, std::shared_ptr<HttpResponse> response) {
            if (!response->isSucceed())
                ++failures;
            ++answers[std::string(response->getResponseData()->begin(), response->getResponseData()->end())];
        });
        client()->sendImmediate(request);
    }

    ASSERT_TRUE(kavuna::testing::runMainLoopUntil(
        [&] {
            int total = 0;
            for (const auto& entry : answers)
                total += entry.second;
            // Counts all callbacks and not just different texts. A doubled answer also ends the
            // wait, and the checks below then report it.
            return total >= kRequests;
        },
        std::chrono::seconds(60)));
    // Gives surplus callbacks a chance to run before the counts are checked.
    EXPECT_TRUE(kavuna::testing::drainMainThread());
    EXPECT_EQ(failures, 0);
    // One hundred different texts, each counted once, means that no answer was lost, doubled or
    // given to another request.
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kRequests));
    for (const auto& entry : answers)
        EXPECT_EQ(entry.second, 1) << entry.first;
    EXPECT_EQ(server.requestCount(), static_cast<std::size_t>(kRequests));
}

TEST_F(HttpClientTest, ImageHostRevalidatesByTagAndServesEmptyMissingAndMovedPictures) {
    kavuna::testing::FileHost images;
    kavuna::testing::FileHost::File picture;
    // The length of 10 keeps the two zero bytes at the end, which a plain C string would lose.
    picture.body = std::string("\x89PNG\r\n\x1a\n\0\0", 10);
    picture.etag = "pic-1";
    picture.contentType = "image/png";
    images.put("/icons/one.png", picture);
    kavuna::testing::FileHost::File empty;
    empty.contentType = "image/png";
    images.put("/icons/empty.png", empty);
    kavuna::testing::FileHost::File moved;
    // Points to the first picture, so following the redirect must give exactly that picture's
    // bytes.
    moved.redirectTo = images.baseUrl() + "icons/one.png";
    images.put("/icons/old.png", moved);

    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> headers;
        bool succeeded;
        long code;
        std::string body;
    };
    // A matching tag gives 304 with no body, and that counts as not succeeded. Code that
    // revalidates a stored picture therefore has to look at the status, not only at the success
    // flag. An empty picture, by contrast, is a success with an empty body.
    const std::vector<Case> cases{
        {"picture with a query string", "icons/one.png?w=64", {}, true, 200, picture.body},
        {"matching tag", "icons/one.png", {"If-None-Match: \"pic-1\""}, false, 304, ""},
        {"stale tag", "icons/one.png", {"If-None-Match: \"pic-0\""}, true, 200, picture.body},
        {"empty picture", "icons/empty.png", {}, true, 200, ""},
        {"missing picture", "icons/none.png", {}, false, 404, ""},
        {"moved picture", "icons/old.png", {}, true, 200, picture.body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = makeRequest(HttpRequest::GET, images.baseUrl() + c.path);
        request->setHeaders(c.headers);
        const Answer answer = exchange(request);
        EXPECT_EQ(answer.succeeded, c.succeeded);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.body, c.body);
    }
    // The first recorded request belongs to the first row, the only one with a query string.
    EXPECT_EQ(images.requests().front().query, "w=64");
}

TEST_F(HttpClientTest, QueuedSendAnswersThroughTheWorker) {
    LoopbackServer server;
    server.reply("GET", "/queued", ScriptedReply::json("from the worker"));
    auto request = makeRequest(HttpRequest::GET, server.baseUrl() + "queued");
    std::string body;
    request->setResponseCallback([&](HttpClient*, std::shared_ptr<HttpResponse> response) {
        body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    });
    // Uses send() where the other tests use sendImmediate(). The callback must still arrive
    // through the main loop.
    client()->send(request);
    // The wait ends when the body is no longer empty, so the scripted reply must hold some text. A
    // failed exchange with no body would let the wait run out.
    EXPECT_TRUE(kavuna::testing::runMainLoopUntil([&] { return !body.empty(); }));
    EXPECT_EQ(body, "from the worker");
}

} // namespace
} // namespace kavuna::network
