#pragma once

#include "KVRespondItem.h"
#include "KVRespondItemSlot.h"
#include "KVSingleton.h"
#include "KVTracedItem.h"
#include "KVTracedItemAction.h"
#include "KVUserTracedItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One sender per request of the promotion SDK. A sender turns a request record into an HTTP
// request, hands it to HttpClient and returns; on the SDK main thread it turns the answer into a
// reply record, reports a failure (NetworkError, the sender's detail, "Code: <code>"), passes the
// response time to TrackManager and calls the caller's callback exactly once.
//
// Wire format. Promotion server: POST of the record's JSON to kKavunaBaseURL + path ("app/init",
// "app/start", "app/catch", "app/more", "app/show", "app/click"); "app/action" and "track/event"
// carry the JSON gzip-compressed with exactly the headers "Content-Encoding: gzip" and
// "Content-Length: <compressed bytes>". Configuration store: GET of kAppConfigBaseURL +
// "<package>/<version>.json" and of kLocalCBConfigBaseURL + "<os>/<list>.json", revalidated with
// "If-None-Match: \"<tag>\"". The last accepted entity tag of a URL is kept in the SDK key-value
// store under the full URL, without its quotes.

namespace kavuna {

namespace network {
class HttpResponse;
}

// Base URLs, each ending in "/". Built at load from the deployment's host settings; a program may
// replace them on the SDK main thread before its first request (tests point them at loopback).
extern std::string kKavunaBaseURL;
extern std::string kAppConfigBaseURL;
extern std::string kLocalCBConfigBaseURL;

// The entity tag that came with a configuration file. The sender does not store it: the caller
// calls store() once it has accepted the body and written its cached copy, so a body that was
// rejected or could not be written is never revalidated against later.
class ConfigETag {
public:
    ConfigETag() = default;
    ConfigETag(std::string url, std::string value) : m_url(std::move(url)), m_value(std::move(value)) {}

    [[nodiscard]] const std::string& getUrl() const { return m_url; }
    // The tag without its quotes; empty when the reply carried no usable tag.
    [[nodiscard]] const std::string& getValue() const { return m_value; }
    [[nodiscard]] bool isEmpty() const { return m_value.empty(); }

    // Stores the tag under its URL in the SDK key-value store and flushes it. An empty tag of a
    // reply clears the entry (the accepted body came without a usable tag, so an earlier tag no
    // longer describes the kept copy); a default-made tag, with no URL, stores nothing.
    void store() const;

private:
    std::string m_url;
    std::string m_value;
};

class WebManager : public Singleton<WebManager> {
public:
    // Answer of a POST sender; the reply is of the sender's kind (RespondItemScreenStart for
    // sendScreenStartRequest and so on). Read the other fields only when getSuccess() holds.
    using RespondCallback = std::function<void(const RespondItem&)>;
    // Answer of a configuration GET: the reply (RespondItemAppConfig or RespondItemLocalCB), the
    // body text (empty unless the file came with the answer) and the file's entity tag.
    using ConfigCallback =
        std::function<void(const RespondItem&, const std::string& body, const ConfigETag& tag)>;

    void sendInitRequest(const TracedItemInit& body, RespondCallback callback);
    void sendScreenStartRequest(const TracedItemScreenStart& body, RespondCallback callback);
    void sendStickeeStartRequest(const TracedItemStickeeStart& body, RespondCallback callback);
    void sendAlertStartRequest(const TracedItemAlertStart& body, RespondCallback callback);
    void sendScreenCatchRequest(const TracedItemScreenCatch& body, RespondCallback callback);
    void sendStickeeCatchRequest(const TracedItemStickeeCatch& body, RespondCallback callback);
    void sendAlertCatchRequest(const TracedItemAlertCatch& body, RespondCallback callback);
    void sendMoreRequest(const TracedItemMore& body, RespondCallback callback);
    void sendShowRequest(const TracedItemShowGroup& body, RespondCallback callback);
    void sendClickRequest(const TracedItemClickGroup& body, RespondCallback callback);
    // gzip senders: when the JSON cannot be compressed (an empty text) the callback runs at once,
    // inside the call, with success false, and nothing is sent.
    void sendActionRequest(const TracedItemActionGroup& body, RespondCallback callback);
    void sendUserTrackRequest(const UserTracedItem& body, RespondCallback callback);

    // Configuration GETs. `cachedCopyPath` is the caller's cached copy of the file: the stored tag
    // is sent as If-None-Match only while that file exists, so a 304 ("use your copy") never
    // answers a caller that has none. A 304 gives success and use-cache with an empty body.
    void sendAppConfigRequest(const std::string& cachedCopyPath, ConfigCallback callback);
    void sendLocalCBRequest(const std::string& listName, const std::string& cachedCopyPath,
                            ConfigCallback callback);

    // The first strong tag in the header bytes: the text between the quotes that directly follow
    // "ETag: " (case-sensitive). Empty when there is none, or when it holds a character an entity
    // tag may not (a control character such as CR or LF, a space, a quote, DEL).
    [[nodiscard]] static std::string findEntityTag(const std::vector<char>& headerBytes);
    // Whether `tag` is a non-empty sequence of entity-tag characters (0x21, 0x23-0x7E, 0x80-0xFF).
    [[nodiscard]] static bool isValidEntityTag(const std::string& tag);

private:
    friend class Singleton<WebManager>;
    WebManager() = default;
};

} // namespace kavuna
