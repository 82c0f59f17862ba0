#pragma once

#include "LoopbackServer.h"

#include <map>
#include <string>
#include <vector>

namespace kavuna::testing {

// The SDK's promotion server on loopback: POST "app/init", "app/start" and "app/catch" (told
// apart by the body's "mode": "screen", "stickee" or "popup"), "app/more", "app/show",
// "app/click", and the gzip uploads "app/action" and "track/event". Each route answers from its
// script: a full valid reply until a test sets another. Requests are recorded with their bodies
// decoded.
class PromotionServer : public LoopbackServer {
public:
    enum class Route {
        Init,
        ScreenStart,
        StickeeStart,
        AlertStart,
        ScreenCatch,
        StickeeCatch,
        AlertCatch,
        More,
        Show,
        Click,
        Action,
        UserTrack,
        Unknown,
    };

    PromotionServer();

    // Replaces the route's script with one fixed reply, or with a handler.
    void setReply(Route route, const ScriptedReply& reply);
    void setHandler(Route route, Handler handler);

    // The route a recorded request reached.
    [[nodiscard]] static Route routeOf(const RecordedRequest& request);
    [[nodiscard]] std::vector<RecordedRequest> requestsFor(Route route) const;

    // A reply body with every member the route's reply reads and two apps.
    [[nodiscard]] static std::string fullBody(Route route);
    // Only the members the route's reply needs, with one app holding only its required keys.
    [[nodiscard]] static std::string minimalBody(Route route);

protected:
    ScriptedReply answer(const RecordedRequest& request) override;

private:
    mutable std::mutex m_scriptMutex;
    std::map<Route, Handler> m_scripts;
};

// A static file host on loopback (the configuration store, an image host): GET of a path answers
// its file with an entity tag, and 304 when If-None-Match names the strong tag. A file may carry
// its tag weak (W/"tag") or under a lower-case header name, answer with another status, or
// redirect. Paths match without their query string.
class FileHost : public LoopbackServer {
public:
    enum class TagStyle { Strong, Weak, LowerCaseName, Raw };

    struct File {
        std::string body;
        // Without quotes; empty for none. With TagStyle::Raw it is the header value as sent.
        std::string etag;
        TagStyle tagStyle = TagStyle::Strong;
        int status = 200;
        // When set: answered with 302 to this URL.
        std::string redirectTo;
        std::string contentType = "application/json; charset=utf-8";
    };

    FileHost() = default;
    explicit FileHost(const TlsFiles& tls) : LoopbackServer(tls) {}

    void put(const std::string& path, const File& file);

protected:
    ScriptedReply answer(const RecordedRequest& request) override;

private:
    mutable std::mutex m_filesMutex;
    std::map<std::string, File> m_files;
};

} // namespace kavuna::testing
