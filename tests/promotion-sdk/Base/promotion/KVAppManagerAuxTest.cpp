// The slot request cycle without the SDK's Java side, so that it also runs under the
// sanitizers: the alert slot needs no picture on the device, so its items become current from
// the replies of the loopback promotion server alone.

#include "KVAppManagerAux.h"
#include "KVAppManager.h"
#include "KVTestHooks.h"
#include "KVWebManager.h"

#include "MainLoop.h"
#include "PromotionServer.h"

#include <gtest/gtest.h>

#include <string>

namespace kavuna {
namespace {

using testing::PromotionServer;
using Route = PromotionServer::Route;

const char* const kAlertReply =
    R"({"time":1700000000,"method":30,"cache":0,"time_interval":120,"merge_interval":90,"ios_jump_mode":1,)"
    R"("apps":[{"package":"com.a","store_url":"market://a","icon_url":"","name":"A","popup_desc":"Play A"}]})";

class AppManagerAuxTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedBase = kKavunaBaseURL;
        kKavunaBaseURL = m_server.baseUrl();
        m_server.setReply(Route::AlertStart, testing::ScriptedReply::json(kAlertReply));
        m_server.setReply(Route::AlertCatch, testing::ScriptedReply::json(kAlertReply));
        AppManagerAux::getInstance()->resetForTesting();
        AppManager::getInstance()->startInit();
        AppManager::getInstance()->startAlert();
        ASSERT_TRUE(testing::runMainLoopUntil(
            [] { return bool(AppManagerAux::getInstance()->getCurrentAppAlertItem()); }));
    }

    void TearDown() override {
        EXPECT_TRUE(testing::drainMainThread());
        AppManagerAux::getInstance()->resetForTesting();
        testing::resetRuntime();
        kKavunaBaseURL = m_savedBase;
    }

    PromotionServer m_server;

private:
    std::string m_savedBase;
};

TEST_F(AppManagerAuxTest, TheCurrentItemMayBePassedStraightInWhenItsPresentationUsesTheListUp) {
    AppManagerAux* aux = AppManagerAux::getInstance();
    // The reference points into the list that the used-up test of the presentation clears.
    aux->setAppAlertIsPresented(aux->getCurrentAppAlertItem(), true);
    EXPECT_FALSE(aux->getCurrentAppAlertItem());
    ASSERT_TRUE(testing::runMainLoopUntil([&] { return bool(aux->getCurrentAppAlertItem()); }));

    aux->setAppAlertIsPresented(aux->getCurrentAppAlertItem(), false);
    EXPECT_FALSE(aux->getCurrentAppAlertItem());
    EXPECT_TRUE(testing::drainMainThread());
    EXPECT_EQ(m_server.requestsFor(Route::AlertCatch).size(), 2u);
}

} // namespace
} // namespace kavuna
