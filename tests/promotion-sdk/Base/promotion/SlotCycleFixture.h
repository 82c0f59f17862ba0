#pragma once

#include "KVAppManager.h"
#include "KVAppManagerAux.h"
#include "KVSchedule.h"
#include "KVTimeManager.h"
#include "KVTrackManager.h"
#include "KVUserDefaultManager.h"
#include "KVWebManager.h"
#include "PromotionJvmFixture.h"

#include "PromotionServer.h"

#include <rapidjson/document.h>

#include <sstream>
#include <string>
#include <vector>

namespace kavuna::testing {

// The settings of one scripted slot reply. Every body carries all the members any slot's reply
// reads, and each app every key any item kind reads; each app's picture is served by the
// fixture's picture host.
struct SlotReply {
    std::vector<std::string> packages;
    double time = 1700000000.0;
    double method = 30.0;
    int cache = 10;
    int restartMinutes = 120;
    int mergeInterval = 90;
    double switchTime = 5.0;
    int frame = 0;
    int jumpMode = 1;
    std::string showMode = "always";
};

// One show or click row as an "app/action" upload carried it.
struct UploadedRow {
    std::string kind; // "show" or "click"
    std::string mode;
    std::string target;
    double method = 0.0;
    int frame = 0;

    bool operator==(const UploadedRow& other) const {
        return kind == other.kind && mode == other.mode && target == other.target && method == other.method &&
               frame == other.frame;
    }
};

inline void PrintTo(const UploadedRow& row, std::ostream* out) {
    *out << "{" << row.kind << " " << row.mode << " " << row.target << " method " << row.method << " frame "
         << row.frame << "}";
}

// The slot request cycle against the loopback promotion server: device facts of a fixed device,
// every slot answering two apps until a test scripts another reply, pictures on the fixture's
// host, and the request cycle and the manager back at their start state.
class SlotCycleTest : public PromotionJvmTest {
protected:
    using Route = PromotionServer::Route;

    void SetUp() override {
        PromotionJvmTest::SetUp();
        m_savedPromotionBase = kKavunaBaseURL;
        kKavunaBaseURL = server.baseUrl();
        androidhost::setAnswer("KVHelper.getDeviceId", "device-1");
        androidhost::setAnswer("KVHelper.getCountry", "us");
        androidhost::setAnswer("KVHelper.getLanguage", "en");
        androidhost::setAnswer("KVHelper.getDeviceWidth", "640");
        androidhost::setAnswer("KVHelper.getDeviceHeight", "960");
        AppManagerAux::getInstance()->resetForTesting();
        AppManager::getInstance()->resetForTesting();
        for (Route route : {Route::ScreenStart, Route::StickeeStart, Route::AlertStart, Route::ScreenCatch,
                            Route::StickeeCatch, Route::AlertCatch, Route::More})
            script(route, {{"com.example.one", "com.example.two"}});
        (void)androidhost::takeCalls();
    }

    void TearDown() override {
        settle();
        AppManagerAux::getInstance()->resetForTesting();
        AppManager::getInstance()->resetForTesting();
        kKavunaBaseURL = m_savedPromotionBase;
        PromotionJvmTest::TearDown();
    }

    static AppManager* manager() { return AppManager::getInstance(); }
    static AppManagerAux* aux() { return AppManagerAux::getInstance(); }

    // The reply body for the settings; serves each app's picture at "/img/<package>.png".
    std::string replyBody(const SlotReply& reply) {
        std::ostringstream apps;
        for (std::size_t i = 0; i < reply.packages.size(); ++i) {
            const std::string& package = reply.packages[i];
            const std::string picture = pictureUrl(package);
            host.put("/img/" + package + ".png", {"picture of " + package, "tag-" + package,
                                                  FileHost::TagStyle::Strong, 200, "", "image/png"});
            apps << (i == 0 ? "" : ",") << "{\"package\":\"" << package << "\",\"store_url\":\"market://"
                 << package << "\",\"screen_url\":\"" << picture << "\",\"stickee_url\":\"" << picture
                 << "\",\"stickee_frame\":1,\"stickee_speed\":1000,\"icon_url\":\"" << picture
                 << "\",\"name\":\"" << package << "\",\"popup_desc\":\"Play " << package << "\"}";
        }
        std::ostringstream body;
        body.precision(17);
        body << "{\"time\":" << reply.time << ",\"method\":" << reply.method << ",\"frame\":" << reply.frame
             << ",\"cache\":" << reply.cache << ",\"stickee_time\":" << reply.switchTime
             << ",\"stickee_close\":1,\"time_interval\":" << reply.restartMinutes
             << ",\"merge_interval\":" << reply.mergeInterval
             << ",\"full_delay_time\":0,\"ios_jump_mode\":" << reply.jumpMode << ",\"full_show_mode\":\""
             << reply.showMode << "\",\"apps\":[" << apps.str() << "]}";
        return body.str();
    }

    std::string pictureUrl(const std::string& package) const {
        return host.baseUrl() + "img/" + package + ".png";
    }

    // The route answers the settings from now on.
    void script(Route route, const SlotReply& reply) {
        server.setReply(route, ScriptedReply::json(replyBody(reply)));
    }
    // The route fails from now on (a server error).
    void fail(Route route) { server.setReply(route, ScriptedReply::json("", 500)); }

    [[nodiscard]] std::size_t count(Route route) const { return server.requestsFor(route).size(); }
    [[nodiscard]] std::string lastBody(Route route) const {
        const auto requests = server.requestsFor(route);
        return requests.empty() ? std::string() : requests.back().body;
    }
    [[nodiscard]] bool lastFirstStart(Route route) const {
        rapidjson::Document document;
        document.Parse(lastBody(route).c_str());
        return document.IsObject() && document.HasMember("first_start") && document["first_start"].GetBool();
    }

    // The facade's start, and the slots it then caches.
    void launch() {
        manager()->startInit();
        settle();
    }
    // As after a restart of the app on the same device: the cycle's memory and its timers are
    // gone, the key-value store is read again from its file.
    void relaunch() {
        settle();
        Schedule::getInstance()->clearForTesting();
        AppManagerAux::getInstance()->resetForTesting();
        AppManager::getInstance()->resetForTesting();
        ASSERT_TRUE(androidhost::restartUserDefault());
    }
    // A stay in the background of `seconds`, then the return.
    void stayInBackground(double seconds) {
        TimeManager::getInstance()->onSleep();
        clock.advanceBy(seconds);
        TimeManager::getInstance()->onWakeUp();
        settle();
    }

    static bool storedFlag(const char* key) {
        return UserDefaultManager::getInstance()->getBoolForKey(key, true);
    }

    // Every show and click row of the "app/action" uploads the server accepted, in upload order.
    [[nodiscard]] std::vector<UploadedRow> uploadedRows() const {
        std::vector<UploadedRow> rows;
        for (const RecordedRequest& request : server.requestsFor(Route::Action)) {
            rapidjson::Document document;
            document.Parse(request.body.c_str());
            if (!document.IsObject())
                continue;
            for (const char* kind : {"show", "click"}) {
                if (!document.HasMember(kind))
                    continue;
                for (const auto& row : document[kind].GetArray()) {
                    rows.push_back({kind, row["mode"].GetString(), row["target_package"].GetString(),
                                    row["method"].GetDouble(), row["frame"].GetInt()});
                }
            }
        }
        return rows;
    }

    // The Java calls opening a store page since the last look.
    [[nodiscard]] static std::vector<std::string> storeOpenings() {
        std::vector<std::string> openings;
        for (const std::string& call : androidhost::takeCalls()) {
            if (call.rfind("KVHelper.openStoreURL", 0) == 0)
                openings.push_back(call);
        }
        return openings;
    }

    PromotionServer server;

private:
    std::string m_savedPromotionBase;
};

} // namespace kavuna::testing
