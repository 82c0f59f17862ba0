#include "KVWebManager.h"

#include "KVClock.h"
#include "KVConsole.h"
#include "KVDeviceInfoManager.h"
#include "KVError.h"
#include "KVFileManager.h"
#include "KVHttpClient.h"
#include "KVStringUtil.h"
#include "KVTrackManager.h"
#include "KVUserDefaultManager.h"
#include "KVZipUtil.h"

#include <type_traits>

namespace kavuna {

std::string kKavunaBaseURL = "http://" KAVUNA_PROMOTION_HOST ":7777/";
std::string kAppConfigBaseURL = "https://" KAVUNA_CONFIG_HOST "/tambleres/projconfig2/";
std::string kLocalCBConfigBaseURL = "http://" KAVUNA_CONFIG_HOST "/tambleres/ccbconfig/config/";

// ---- types ---------------------------------------------------------------------------------

namespace {

using network::HttpClient;
using network::HttpRequest;
using network::HttpResponse;

// How a sender writes its debug line for a completed reply.
enum class ReplyLine { None, Fixed, Bundles, SuccessFlag };

// The names one sender uses: error detail, tracking name and its two debug lines.
struct Sender {
    const char* detail;
    const char* trackingName;
    const char* sendingLine;
    const char* replyLine;
    ReplyLine replyLineKind;
};

constexpr Sender kInit{"Init Request", "Init", "Init Request!", "Init Respond", ReplyLine::Fixed};
constexpr Sender kScreenStart{"Screen Start Request", "ScreenStart", "Screen Start Request!",
                              "Screen Start Respond!\nBundles:%s", ReplyLine::Bundles};
constexpr Sender kStickeeStart{"Stickee Start Request", "StickeeStart", "Stickee Start Request!",
                               "Stickee Start Respond!\nBundles:%s", ReplyLine::Bundles};
constexpr Sender kAlertStart{"Alert Start Request", "AlertStart", "Alert Start Request!",
                             "Alert Start Respond!\nBundles:%s", ReplyLine::Bundles};
constexpr Sender kScreenCatch{"Screen Catch Request", "ScreenCatch", "Screen Catch Request!",
                              "Screen Catch Respond!\nBundles:%s", ReplyLine::Bundles};
constexpr Sender kStickeeCatch{"Stickee Catch Request", "StickeeCatch", "Stickee Catch Request!",
                               "Stickee Catch Respond!\nBundles:%s", ReplyLine::Bundles};
constexpr Sender kAlertCatch{"Alert Catch Request", "AlertCatch", "Alert Catch Request!",
                             "Alert Catch Respond!\nBundles:%s", ReplyLine::Bundles};
constexpr Sender kMore{"More Request", "More", "More Request!", "More Respond!\nBundles:%s",
                       ReplyLine::Bundles};
constexpr Sender kShow{"Show Request", "Show", nullptr, nullptr, ReplyLine::None};
constexpr Sender kClick{"Click Request", "Click", nullptr, nullptr, ReplyLine::None};
constexpr Sender kAction{"Action Request", "Action", "Action Request!", "Action Respond %d!",
                         ReplyLine::SuccessFlag};
constexpr Sender kUserTrack{"User Track Request", "User Track", "User Track Request!",
                            "User Track Respond %d!", ReplyLine::SuccessFlag};
constexpr Sender kAppConfig{"AppConfig Request", "AppConfig", "AppConfig Request!", "AppConfig Respond %d!",
                            ReplyLine::SuccessFlag};
constexpr Sender kLocalCB{"LocalCB Request", "LocalCB", "LocalCB Request!", "LocalCB Respond %d!",
                          ReplyLine::SuccessFlag};

enum class BodyEncoding { Plain, Gzip };

template <typename Reply, typename = void> struct HasApps : std::false_type {};
template <typename Reply>
struct HasApps<Reply, std::void_t<decltype(std::declval<const Reply&>().getApps())>> : std::true_type {};

// ---- internals -----------------------------------------------------------------------------

void logSending(const Sender& sender) {
    if (sender.sendingLine)
        Console::log("%s", sender.sendingLine);
}

template <typename Reply> void logReply(const Sender& sender, const Reply& reply) {
    switch (sender.replyLineKind) {
    case ReplyLine::None:
        break;
    case ReplyLine::Fixed:
        Console::log("%s", sender.replyLine);
        break;
    case ReplyLine::SuccessFlag:
        Console::log(sender.replyLine, reply.getSuccess() ? 1 : 0);
        break;
    case ReplyLine::Bundles:
        if constexpr (HasApps<Reply>::value) {
            std::string bundles = "{\n";
            for (const auto& app : reply.getApps())
                bundles += "\t" + app.getPackage() + "\n";
            bundles += "}";
            Console::log(sender.replyLine, bundles.c_str());
        }
        break;
    }
}

// Reports a failed exchange, except a failed name look-up while the device is offline.
void reportFailure(const Sender& sender, const HttpResponse& response) {
    if (response.getTransportError() == network::kTransportHostNotResolved &&
        !DeviceInfoManager::getInstance()->getNetworkIsAvailable())
        return;
    Error::handleError(Error::NetworkError, sender.detail,
                       StringUtil::format("Code: %d", static_cast<int>(response.getResponseCode())));
}

void trackResponseTime(const Sender& sender, double sendTime) {
    const int elapsed = static_cast<int>(static_cast<double>(Clock::unixSeconds()) - sendTime);
    TrackManager::getInstance()->trackRequestRespondTime(sender.trackingName, elapsed);
}

std::string bodyText(const std::shared_ptr<HttpResponse>& response) {
    const std::vector<char>* bytes = response->getResponseData();
    return std::string(bytes->begin(), bytes->end());
}

template <typename Reply>
void answerPost(const Sender& sender, const WebManager::RespondCallback& callback, double sendTime,
                const std::shared_ptr<HttpResponse>& response) {
    Reply reply;
    if (!response->isSucceed()) {
        reply.setSuccess(false);
        reportFailure(sender, *response);
    } else {
        trackResponseTime(sender, sendTime);
        if constexpr (std::is_same_v<Reply, RespondItemInit>) {
            reply.setSuccess(true);
        } else {
            reply.setSuccess(reply.deserialize(bodyText(response)));
        }
        logReply(sender, reply);
    }
    if (callback)
        callback(reply);
}

template <typename Reply>
void sendPost(const Sender& sender, const char* path, const std::string& json, BodyEncoding encoding,
              const WebManager::RespondCallback& callback) {
    auto request = std::make_shared<HttpRequest>();
    request->setRequestType(HttpRequest::POST);
    request->setUrl((kKavunaBaseURL + path).c_str());

    if (encoding == BodyEncoding::Gzip) {
        std::vector<unsigned char> compressed;
        if (!ZipUtil::gzipCompress(json, compressed)) {
            Reply reply;
            reply.setSuccess(false);
            if (callback)
                callback(reply);
            return;
        }
        request->setHeaders({"Content-Encoding: gzip",
                             StringUtil::format("Content-Length: %d", static_cast<int>(compressed.size()))});
        request->setRequestData(reinterpret_cast<const char*>(compressed.data()),
                                static_cast<unsigned int>(compressed.size()));
    } else {
        request->setRequestData(json.data(), static_cast<unsigned int>(json.size()));
    }

    const double sendTime = static_cast<double>(Clock::unixSeconds());
    logSending(sender);
    request->setResponseCallback(
        [&sender, callback, sendTime](HttpClient*, std::shared_ptr<HttpResponse> response) {
            answerPost<Reply>(sender, callback, sendTime, response);
        });
    HttpClient::getInstance()->sendImmediate(request);
}

template <typename Reply>
void answerConfigGet(const Sender& sender, const std::string& url, bool conditional,
                     const WebManager::ConfigCallback& callback, double sendTime,
                     const std::shared_ptr<HttpResponse>& response) {
    Reply reply;
    ConfigETag tag;
    std::string body;
    if (!response->isSucceed() && response->getResponseCode() == 304 && conditional) {
        trackResponseTime(sender, sendTime);
        reply.setSuccess(true);
        reply.setUseCache(true);
    } else if (!response->isSucceed()) {
        // A 304 to a request that offered no tag is a failure: the caller has no copy to use.
        reply.setSuccess(false);
        reportFailure(sender, *response);
    } else {
        trackResponseTime(sender, sendTime);
        body = bodyText(response);
        reply.setSuccess(reply.deserialize(body));
        // The tag goes to the caller, which stores it only once it has kept the body.
        if (reply.getSuccess())
            tag = ConfigETag(url, WebManager::findEntityTag(*response->getResponseHeader()));
        logReply(sender, reply);
    }
    if (callback)
        callback(reply, body, tag);
}

template <typename Reply>
void sendConfigGet(const Sender& sender, const std::string& url, const std::string& cachedCopyPath,
                   const WebManager::ConfigCallback& callback) {
    auto request = std::make_shared<HttpRequest>();
    request->setRequestType(HttpRequest::GET);
    request->setUrl(url.c_str());

    // Revalidate only a copy that exists, and only with a tag that is safe in a header line.
    const std::string storedTag = UserDefaultManager::getInstance()->getStringForKey(url.c_str(), "");
    const bool conditional = WebManager::isValidEntityTag(storedTag) && !cachedCopyPath.empty() &&
                             FileManager::getInstance()->isFileExist(cachedCopyPath);
    if (conditional)
        request->setHeaders({StringUtil::format("If-None-Match: \"%s\"", storedTag.c_str())});

    logSending(sender);
    const double sendTime = static_cast<double>(Clock::unixSeconds());
    request->setResponseCallback(
        [&sender, url, conditional, callback, sendTime](HttpClient*, std::shared_ptr<HttpResponse> response) {
            answerConfigGet<Reply>(sender, url, conditional, callback, sendTime, response);
        });
    HttpClient::getInstance()->sendImmediate(request);
}

} // namespace

// ---- public functions ----------------------------------------------------------------------

void ConfigETag::store() const {
    if (m_url.empty())
        return;
    // Without a tag the kept copy has none either: an older tag would describe another body.
    UserDefaultManager::getInstance()->setStringForKey(m_url.c_str(), m_value);
    UserDefaultManager::getInstance()->flush();
}

void WebManager::sendInitRequest(const TracedItemInit& body, RespondCallback callback) {
    sendPost<RespondItemInit>(kInit, "app/init", body.serialize(), BodyEncoding::Plain, callback);
}

void WebManager::sendScreenStartRequest(const TracedItemScreenStart& body, RespondCallback callback) {
    sendPost<RespondItemScreenStart>(kScreenStart, "app/start", body.serialize(), BodyEncoding::Plain,
                                     callback);
}

void WebManager::sendStickeeStartRequest(const TracedItemStickeeStart& body, RespondCallback callback) {
    sendPost<RespondItemStickeeStart>(kStickeeStart, "app/start", body.serialize(), BodyEncoding::Plain,
                                      callback);
}

void WebManager::sendAlertStartRequest(const TracedItemAlertStart& body, RespondCallback callback) {
    sendPost<RespondItemAlertStart>(kAlertStart, "app/start", body.serialize(), BodyEncoding::Plain,
                                    callback);
}

void WebManager::sendScreenCatchRequest(const TracedItemScreenCatch& body, RespondCallback callback) {
    sendPost<RespondItemScreenCatch>(kScreenCatch, "app/catch", body.serialize(), BodyEncoding::Plain,
                                     callback);
}

void WebManager::sendStickeeCatchRequest(const TracedItemStickeeCatch& body, RespondCallback callback) {
    sendPost<RespondItemStickeeCatch>(kStickeeCatch, "app/catch", body.serialize(), BodyEncoding::Plain,
                                      callback);
}

void WebManager::sendAlertCatchRequest(const TracedItemAlertCatch& body, RespondCallback callback) {
    sendPost<RespondItemAlertCatch>(kAlertCatch, "app/catch", body.serialize(), BodyEncoding::Plain,
                                    callback);
}

void WebManager::sendMoreRequest(const TracedItemMore& body, RespondCallback callback) {
    sendPost<RespondItemMore>(kMore, "app/more", body.serialize(), BodyEncoding::Plain, callback);
}

void WebManager::sendShowRequest(const TracedItemShowGroup& body, RespondCallback callback) {
    sendPost<RespondItemShow>(kShow, "app/show", body.serialize(), BodyEncoding::Plain, callback);
}

void WebManager::sendClickRequest(const TracedItemClickGroup& body, RespondCallback callback) {
    sendPost<RespondItemClick>(kClick, "app/click", body.serialize(), BodyEncoding::Plain, callback);
}

void WebManager::sendActionRequest(const TracedItemActionGroup& body, RespondCallback callback) {
    sendPost<RespondItemAction>(kAction, "app/action", body.serialize(), BodyEncoding::Gzip, callback);
}

void WebManager::sendUserTrackRequest(const UserTracedItem& body, RespondCallback callback) {
    sendPost<RespondItemUserTrack>(kUserTrack, "track/event", body.serialize(), BodyEncoding::Gzip, callback);
}

void WebManager::sendAppConfigRequest(const std::string& cachedCopyPath, ConfigCallback callback) {
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    const std::string url =
        kAppConfigBaseURL + device->getPackageName() + "/" + device->getAppVersion() + ".json";
    sendConfigGet<RespondItemAppConfig>(kAppConfig, url, cachedCopyPath, callback);
}

void WebManager::sendLocalCBRequest(const std::string& listName, const std::string& cachedCopyPath,
                                    ConfigCallback callback) {
    const std::string url =
        kLocalCBConfigBaseURL + DeviceInfoManager::getInstance()->getOSName() + "/" + listName + ".json";
    sendConfigGet<RespondItemLocalCB>(kLocalCB, url, cachedCopyPath, callback);
}

std::string WebManager::findEntityTag(const std::vector<char>& headerBytes) {
    const std::string headers(headerBytes.begin(), headerBytes.end());
    const std::string::size_type name = headers.find("ETag: \"");
    if (name == std::string::npos)
        return {};
    const std::string::size_type start = name + 7;
    const std::string::size_type end = headers.find('"', start);
    if (end == std::string::npos)
        return {};
    std::string tag = headers.substr(start, end - start);
    return isValidEntityTag(tag) ? tag : std::string();
}

bool WebManager::isValidEntityTag(const std::string& tag) {
    if (tag.empty())
        return false;
    for (const char c : tag) {
        const auto byte = static_cast<unsigned char>(c);
        if (!(byte == 0x21 || (byte >= 0x23 && byte <= 0x7e) || byte >= 0x80))
            return false;
    }
    return true;
}

} // namespace kavuna
