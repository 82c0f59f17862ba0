/*
 * Plays the promotion backend and a file host for tests. PromotionServer sorts each request into a
 * Route by method, path and, for two paths, the "mode" in the JSON body; a script set for that
 * route answers it, otherwise a canned body does. requestsFor() applies the same sorting to the
 * recorded requests. FileHost serves stored files by path, with redirects and entity tags. Scripts
 * and files each have their own mutex, because tests change them while workers read them.
 */
#include "PromotionServer.h"

#include <rapidjson/document.h>

namespace kavuna::testing {

namespace {

const char* const kScreenApps =
    "[{\"package\":\"com.example.one\",\"store_url\":\"market://one\",\"screen_url\":\"http://img/one.png\"},"
    "{\"package\":\"com.example.two\",\"store_url\":\"market://two\",\"screen_url\":\"http://img/two.png\"}]";
// The two apps differ in every value, such as 3 frames at 250 against 1 frame at 1000, so a mix-up
// between entries shows.
const char* const kStickeeApps =
    "[{\"package\":\"com.example.one\",\"store_url\":\"market://one\",\"stickee_url\":\"http://img/one.png\","
    "\"stickee_frame\":3,\"stickee_speed\":250},"
    "{\"package\":\"com.example.two\",\"store_url\":\"market://two\",\"stickee_url\":\"http://img/two.png\","
    "\"stickee_frame\":1,\"stickee_speed\":1000}]";
const char* const kAlertApps =
    "[{\"package\":\"com.example.one\",\"store_url\":\"market://one\",\"icon_url\":\"http://img/one.png\","
    "\"name\":\"One\",\"popup_desc\":\"Play one\"},"
    "{\"package\":\"com.example.two\",\"store_url\":\"market://two\",\"icon_url\":\"http://img/two.png\","
    "\"name\":\"Two\",\"popup_desc\":\"Play two\"}]";
const char* const kMoreApps =
    "[{\"package\":\"com.example.one\",\"store_url\":\"market://one\",\"icon_url\":\"http://img/one.png\","
    "\"name\":\"One\"},"
    "{\"package\":\"com.example.two\",\"store_url\":\"market://two\",\"icon_url\":\"http://img/two.png\","
    "\"name\":\"Two\"}]";

// An unreadable body, one that is not an object, and a missing or non-string mode all give an
// empty string, which routeOf() turns into Route::Unknown for the start and catch paths. The
// object test must precede FindMember(), which requires one.
std::string modeOf(const std::string& body) {
    rapidjson::Document document;
    document.Parse(body.c_str());
    if (document.HasParseError() || !document.IsObject())
        return {};
    const auto mode = document.FindMember("mode");
    if (mode == document.MemberEnd() || !mode->value.IsString())
        return {};
    return mode->value.GetString();
}

} // namespace

PromotionServer::PromotionServer() = default;

void PromotionServer::setReply(Route route, const ScriptedReply& reply) {
    setHandler(route, [reply](const RecordedRequest&) { return reply; });
}

// Replaces the route's earlier script. An empty handler brings the canned body back, since
// answer() tests the handler before calling it.
void PromotionServer::setHandler(Route route, Handler handler) {
    std::lock_guard<std::mutex> lock(m_scriptMutex);
    m_scripts[route] = std::move(handler);
}

// Paths must match exactly. A POST to /app/catch with {"mode":"popup"} is AlertCatch, and the same
// body sent to /app/start is AlertStart; any other mode on these two paths is Unknown.
PromotionServer::Route PromotionServer::routeOf(const RecordedRequest& request) {
    if (request.method != "POST")
        return Route::Unknown;
    const std::string& path = request.path;
    if (path == "/app/init")
        return Route::Init;
    if (path == "/app/more")
        return Route::More;
    if (path == "/app/show")
        return Route::Show;
    if (path == "/app/click")
        return Route::Click;
    if (path == "/app/action")
        return Route::Action;
    if (path == "/track/event")
        return Route::UserTrack;
    if (path == "/app/start" || path == "/app/catch") {
        const bool start = path == "/app/start";
        const std::string mode = modeOf(request.body);
        if (mode == "screen")
            return start ? Route::ScreenStart : Route::ScreenCatch;
        if (mode == "stickee")
            return start ? Route::StickeeStart : Route::StickeeCatch;
        if (mode == "popup")
            return start ? Route::AlertStart : Route::AlertCatch;
    }
    return Route::Unknown;
}

// Works on a snapshot in the order of recording. Asking for Route::Unknown lists the requests that
// answer() turned down with 404.
std::vector<RecordedRequest> PromotionServer::requestsFor(Route route) const {
    std::vector<RecordedRequest> matching;
    for (const RecordedRequest& request : requests()) {
        if (routeOf(request) == route)
            matching.push_back(request);
    }
    return matching;
}

// The catch bodies leave out time_interval and merge_interval, which the start bodies carry. Some
// values differ as well: full_show_mode is "always" for a screen start and "once" for a screen
// catch, and stickee_close is 1 and then 0.
std::string PromotionServer::fullBody(Route route) {
    const std::string head = "{\"time\":1700000000.5,";
    switch (route) {
    case Route::ScreenStart:
        return head +
               "\"method\":30,\"frame\":1,\"cache\":2,\"time_interval\":120,\"merge_interval\":90,"
               "\"full_delay_time\":1500,\"ios_jump_mode\":1,\"full_show_mode\":\"always\",\"apps\":" +
               kScreenApps + "}";
    case Route::StickeeStart:
        return head +
               "\"method\":30,\"cache\":2,\"stickee_time\":2.5,\"stickee_close\":1,\"time_interval\":120,"
               "\"merge_interval\":90,\"ios_jump_mode\":1,\"apps\":" +
               kStickeeApps + "}";
    case Route::AlertStart:
        return head +
               "\"method\":30,\"cache\":2,\"time_interval\":120,\"merge_interval\":90,\"ios_jump_mode\":1,"
               "\"apps\":" +
               kAlertApps + "}";
    case Route::ScreenCatch:
        return head +
               "\"method\":30,\"frame\":1,\"cache\":2,\"full_delay_time\":1500,\"ios_jump_mode\":1,"
               "\"full_show_mode\":\"once\",\"apps\":" +
               kScreenApps + "}";
    case Route::StickeeCatch:
        return head +
               "\"method\":30,\"cache\":2,\"stickee_time\":2.5,\"stickee_close\":0,\"ios_jump_mode\":1,"
               "\"apps\":" +
               kStickeeApps + "}";
    case Route::AlertCatch:
        return head + "\"method\":30,\"cache\":2,\"ios_jump_mode\":1,\"apps\":" + kAlertApps + "}";
    case Route::More:
        return head +
               "\"time_interval\":120,\"merge_interval\":90,\"ios_jump_mode\":1,\"apps\":" + kMoreApps + "}";
    // Naming these routes instead of using a default lets the compiler warn about a Route value
    // without a case.
    case Route::Init:
    case Route::Show:
    case Route::Click:
    case Route::Action:
    case Route::UserTrack:
    case Route::Unknown:
        break;
    }
    return "{\"result\":\"ok\"}";
}

// Zeros, empty strings and a single app for ScreenStart and More, and an empty body for the routes
// whose full answer is just the "ok" result.
std::string PromotionServer::minimalBody(Route route) {
    switch (route) {
    case Route::ScreenStart:
        return "{\"time\":1,\"method\":0,\"frame\":0,\"cache\":0,\"time_interval\":0,\"merge_interval\":0,"
               "\"full_delay_time\":0,\"ios_jump_mode\":0,\"full_show_mode\":\"\",\"apps\":[{\"package\":"
               "\"p\","
               "\"store_url\":\"\",\"screen_url\":\"\"}]}";
    case Route::More:
        // The app has no icon_url key at all, unlike those in the full body.
        return "{\"time\":1,\"time_interval\":0,\"merge_interval\":0,\"ios_jump_mode\":0,\"apps\":[{"
               "\"package\":\"p\","
               "\"store_url\":\"\",\"name\":\"\"}]}";
    case Route::Init:
    case Route::Show:
    case Route::Click:
    case Route::Action:
    case Route::UserTrack:
        return "";
    // The remaining start and catch routes have no smaller form here and get their full body.
    default:
        return fullBody(route);
    }
}

// Decides by Route alone and does not consult the routes set through route() or reply(). Unknown
// is turned down before the scripts are searched, so a script set for it is never run. The handler
// is copied under the lock and called outside it, so it may call setReply() or setHandler()
// itself.
ScriptedReply PromotionServer::answer(const RecordedRequest& request) {
    const Route route = routeOf(request);
    if (route == Route::Unknown)
        return ScriptedReply::json("", 404);
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_scriptMutex);
        const auto found = m_scripts.find(route);
        if (found != m_scripts.end())
            handler = found->second;
    }
    if (handler)
        return handler(request);
    return ScriptedReply::json(fullBody(route));
}

// Stores a copy and replaces an earlier file at the same path; an answer already being built keeps
// the old one.
void FileHost::put(const std::string& path, const File& file) {
    std::lock_guard<std::mutex> lock(m_filesMutex);
    m_files[path] = file;
}

ScriptedReply FileHost::answer(const RecordedRequest& request) {
    File file;
    {
        std::lock_guard<std::mutex> lock(m_filesMutex);
        const auto found = m_files.find(request.path);
        if (request.method != "GET" || found == m_files.end())
            return ScriptedReply::json("", 404);
        file = found->second;
    }
    // A redirect wins over the file's status, body and tag.
    if (!file.redirectTo.empty())
        return ScriptedReply::redirect(file.redirectTo);

    ScriptedReply reply;
    reply.status = file.status;
    reply.contentType = file.contentType;
    if (!file.etag.empty()) {
        // For the tag abc, Strong sends "abc" in quotes, Weak puts W/ before the quotes,
        // LowerCaseName changes only the header's name, and Raw sends abc bare.
        switch (file.tagStyle) {
        case TagStyle::Strong:
            reply.headers.emplace_back("ETag", "\"" + file.etag + "\"");
            break;
        case TagStyle::Weak:
            reply.headers.emplace_back("ETag", "W/\"" + file.etag + "\"");
            break;
        case TagStyle::LowerCaseName:
            reply.headers.emplace_back("etag", "\"" + file.etag + "\"");
            break;
        case TagStyle::Raw:
            reply.headers.emplace_back("ETag", file.etag);
            break;
        }
        // Whatever the style, the client must send the quoted strong form: for the tag abc, "abc"
        // in quotes matches, while W/"abc" or a bare abc gets the full file again. A missing
        // header reads as empty and cannot match, because the expected text always has its quotes.
        // The 304 keeps the tag header and has no body.
        if (file.status == 200 && request.header("If-None-Match") == "\"" + file.etag + "\"") {
            reply.status = 304;
            return reply;
        }
    }
    reply.body = file.body;
    return reply;
}

} // namespace kavuna::testing
