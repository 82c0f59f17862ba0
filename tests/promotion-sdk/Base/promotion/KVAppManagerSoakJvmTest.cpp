// A long run of the promotion slots: 10,000 simulated minutes on the hand-stepped clock, a server
// that answers every request at random from a table of good, bad and failing replies, stays in
// the background, and a second thread that shows and clicks whatever the slots offer through the
// SDK entry lock. At the end every show and click row the SDK took must have reached an accepted
// upload exactly once, nothing may be left waiting, and the native heap must not have grown
// with the run.

#include "KVSdkLock.h"
#include "KVTrackDatabase.h"
#include "SlotCycleFixture.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace kavuna {
namespace {

using testing::ScriptedReply;
using testing::SlotReply;

// (kind, mode, target package) of one row; counted as a multiset.
using RowKey = std::tuple<std::string, std::string, std::string>;
using RowCounts = std::map<RowKey, int>;

constexpr double kSimulatedSeconds = 10000.0 * 60.0;
constexpr float kTickSeconds = 120.0f;
// How much the native heap may grow after the first two fifths of the run, when the JVM has
// compiled what it runs; its compiler keeps memory in bursts. A leak of a few kilobytes per
// request or row would pass the limit.
constexpr std::size_t kHeapGrowthLimit = 32u * 1024u * 1024u;

class AppManagerSoakTest : public testing::SlotCycleTest {
protected:
    void SetUp() override {
        SlotCycleTest::SetUp();
        for (int i = 0; i < 8; ++i)
            m_packages.push_back("com.soak.app" + std::to_string(i));
        for (Route route : {Route::Init, Route::ScreenStart, Route::StickeeStart, Route::AlertStart,
                            Route::ScreenCatch, Route::StickeeCatch, Route::AlertCatch, Route::More})
            server.setHandler(route,
                              [this, route](const testing::RecordedRequest&) { return randomReply(route); });
        server.setHandler(Route::Action,
                          [this](const testing::RecordedRequest& request) { return upload(request); });
    }

    // One answer from the table: mostly a good list, sometimes an empty list, an error member, a
    // body that does not parse or a server failure. After `m_settling` every answer is good.
    ScriptedReply randomReply(Route route) {
        std::lock_guard<std::mutex> lock(m_serverMutex);
        const int roll = m_settling ? 0 : std::uniform_int_distribution<int>(0, 99)(m_serverRandom);
        if (route == Route::Init)
            return roll < 70 ? ScriptedReply::json("") : ScriptedReply::json("", 500);
        if (roll >= 85)
            return ScriptedReply::json("", roll >= 95 ? 404 : 500);
        if (roll >= 80)
            return ScriptedReply::json("not json");
        if (roll >= 70)
            return ScriptedReply::json("{\"err\":\"busy\"}");
        SlotReply reply;
        if (roll < 60) {
            const int size = std::uniform_int_distribution<int>(1, 4)(m_serverRandom);
            for (int i = 0; i < size; ++i)
                reply.packages.push_back(m_packages[pick(m_packages.size())]);
        }
        reply.time = 1700000000.0 + std::uniform_int_distribution<int>(-600, 600)(m_serverRandom);
        reply.method = std::vector<double>{0.0, 0.5, 30.0}[pick(3)];
        reply.cache = std::vector<int>{0, 1, 2, 5}[pick(4)];
        reply.switchTime = std::vector<double>{0.0, 3.0, 10.0}[pick(3)];
        reply.restartMinutes = std::vector<int>{0, 2, 120}[pick(3)];
        reply.mergeInterval = std::vector<int>{-1, 0, 10, 60}[pick(4)];
        reply.frame = std::vector<int>{0, 4}[pick(2)];
        reply.showMode = pick(2) == 0 ? "once" : "always";
        return ScriptedReply::json(replyBody(reply));
    }

    // The action upload: accepted or failed at random; the rows of an accepted one are counted.
    ScriptedReply upload(const testing::RecordedRequest& request) {
        std::lock_guard<std::mutex> lock(m_serverMutex);
        if (!m_settling && pick(4) == 0)
            return ScriptedReply::json("", 500);
        rapidjson::Document document;
        document.Parse(request.body.c_str());
        for (const char* kind : {"show", "click"}) {
            if (!document.IsObject() || !document.HasMember(kind))
                continue;
            for (const auto& row : document[kind].GetArray())
                ++m_accepted[{kind, row["mode"].GetString(), row["target_package"].GetString()}];
        }
        return ScriptedReply::json("");
    }

    std::size_t pick(std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(m_serverRandom);
    }

public:
    // What the second thread does, one random call at a time under the entry lock; each call
    // that records a row counts it.
    void playerStep(std::mt19937& random) {
        const SdkEntryLock lock;
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        const bool click = roll % 2 == 0;
        if (roll < 30) {
            const AppScreenItem item = manager()->getCurrentAppScreenItem();
            const std::string mode = item.getFrame() == FrameTypeStartInterstitial ? "screen_full" : "screen";
            click ? manager()->setAppIsClicked(item) : manager()->setAppIsPresented(item);
            expect(item, click ? "click" : "show", mode);
        } else if (roll < 55) {
            AppAlertItem item = manager()->getCurrentAppAlertItem();
            item.setUsingInBanner(roll % 3 == 0 ? 1 : 0);
            const std::string mode = item.getUsingInBanner() != 0 ? "banner" : "popup";
            click ? manager()->setAppIsClicked(item) : manager()->setAppIsPresented(item, roll % 5 == 0);
            expect(item, click ? "click" : "show", mode);
        } else if (roll < 70) {
            const std::vector<AppMoreItem> items = manager()->getSortedMoreItems();
            if (click && !items.empty()) {
                manager()->setAppIsClicked(items.front());
                expect(items.front(), "click", "more");
            } else if (!click) {
                manager()->setMoreItemsIsPresented(items);
                for (const AppMoreItem& item : items)
                    expect(item, "show", "more");
            }
        } else if (roll < 85) {
            // A copy: the click puts the next item up, which replaces the last one.
            const AppStickeeItem item = m_lastStickee;
            manager()->setAppIsClicked(item);
            expect(item, "click", "stickee");
        } else if (roll < 92) {
            roll % 2 == 0 ? manager()->startAutoShowStickeeApp() : manager()->stopAutoShowStickeeApp();
        } else {
            const int slot = roll % 4;
            slot == 0   ? manager()->startScreen()
            : slot == 1 ? manager()->startStickee()
            : slot == 2 ? manager()->startAlert()
                        : manager()->startMore();
        }
        ++m_playerCalls;
    }

protected:
    template <typename Item> void expect(const Item& item, const std::string& kind, const std::string& mode) {
        if (item)
            ++m_expected[{kind, mode, item.getPackage()}];
    }

    // The native heap in use, without what the test's servers have recorded so far.
    std::size_t heapInUse() {
        server.clearRequests();
        host.clearRequests();
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    std::size_t waitingRows() {
        std::size_t waiting = 0;
        bool read = false;
        TrackDatabase::getInstance()->getUnsendedVeskoTracks([&](const VeskoTrackBatch& batch) {
            waiting = batch.rows.size();
            read = true;
        });
        EXPECT_TRUE(testing::drainMainThread());
        EXPECT_TRUE(read);
        return waiting;
    }

    std::vector<std::string> m_packages;
    std::mutex m_serverMutex;
    std::mt19937 m_serverRandom{20261229};
    bool m_settling = false;
    RowCounts m_accepted;
    // Touched only under the SDK entry lock.
    RowCounts m_expected;
    AppStickeeItem m_lastStickee;
    std::atomic<int> m_playerCalls{0};
};

// The second thread: takes one random step each time the main loop allows one; stopped and
// joined when it goes.
class Player {
public:
    explicit Player(AppManagerSoakTest& test) : m_test(test), m_thread([this] { run(); }) {}
    ~Player() { stop(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void allowStep() {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_allowed;
        m_changed.notify_all();
    }
    // Waits until every step allowed so far has been taken; false when that took longer than
    // `timeout`.
    bool waitForSteps(std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_taken == m_allowed; });
    }
    void stop() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run() {
        std::mt19937 random(7);
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopping || m_taken < m_allowed; });
                if (m_stopping)
                    return;
            }
            m_test.playerStep(random);
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_taken;
            m_changed.notify_all();
        }
    }

    AppManagerSoakTest& m_test;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_allowed = 0;
    int m_taken = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

TEST_F(AppManagerSoakTest, TenThousandMinutesOfRandomRepliesAndCallsLoseAndRepeatNoRow) {
    manager()->setStickeeAppWillDisplayCallback([this](const AppStickeeItem& item) {
        m_lastStickee = item;
        ++m_expected[{"show", "stickee", item.getPackage()}];
    });
    manager()->setStickeeAppWillCloseCallback([this] { m_lastStickee = AppStickeeItem(); });
    {
        const SdkEntryLock lock;
        manager()->startInit();
        manager()->startScreen();
        manager()->startStickee();
        manager()->startAlert();
        manager()->startMore();
        manager()->startAutoShowStickeeApp();
    }

    // The player takes one step per tick of the main loop, at the same time as the loop handles
    // what the tick started, and has taken it before the next tick.
    Player player(*this);
    std::mt19937 background(11);
    std::size_t heapAfterWarmUp = 0;
    const int ticks = static_cast<int>(kSimulatedSeconds / kTickSeconds);
    for (int i = 0; i < ticks; ++i) {
        clock.advanceBy(kTickSeconds);
        testing::tick(kTickSeconds);
        player.allowStep();
        ASSERT_TRUE(testing::drainMainThread());
        ASSERT_TRUE(player.waitForSteps(std::chrono::minutes(2)));
        // What the step started is answered before the clock moves on.
        ASSERT_TRUE(testing::drainMainThread());
        // Now and then a stay in the background of up to three hours.
        if (std::uniform_int_distribution<int>(0, 999)(background) == 0) {
            const double away = std::uniform_int_distribution<int>(1, 3 * 3600)(background);
            const SdkEntryLock lock;
            TimeManager::getInstance()->onSleep();
            clock.advanceBy(away);
            TimeManager::getInstance()->onWakeUp();
        }
        if (i == ticks * 2 / 5)
            heapAfterWarmUp = heapInUse();
    }
    player.stop();
    ASSERT_TRUE(testing::drainMainThread());
    const std::size_t heapAtEnd = heapInUse();

    // Every answer good from now on: what is waiting goes out.
    {
        std::lock_guard<std::mutex> lock(m_serverMutex);
        m_settling = true;
    }
    for (int i = 0; i < 20; ++i)
        advance(60.0);

    EXPECT_EQ(m_playerCalls.load(), ticks);
    EXPECT_EQ(waitingRows(), 0u);
    std::lock_guard<std::mutex> lock(m_serverMutex);
    EXPECT_FALSE(m_expected.empty());
    for (const auto& [row, taken] : m_expected) {
        const auto uploaded = m_accepted.find(row);
        EXPECT_EQ(uploaded == m_accepted.end() ? 0 : uploaded->second, taken)
            << std::get<0>(row) << " " << std::get<1>(row) << " " << std::get<2>(row);
    }
    for (const auto& [row, uploaded] : m_accepted)
        EXPECT_EQ(m_expected.count(row), 1u)
            << "never taken: " << std::get<0>(row) << " " << std::get<1>(row) << " " << std::get<2>(row);
    EXPECT_LT(heapAtEnd, heapAfterWarmUp + kHeapGrowthLimit)
        << "native heap after warm-up " << heapAfterWarmUp << ", at the end " << heapAtEnd;
    for (const testing::LogicReport& report : reports)
        EXPECT_NE(report.event, "KVError_DatabaseError") << report.detail << ": " << report.reason;
}

} // namespace
} // namespace kavuna
