#pragma once

#include "KVAppItem.h"
#include "KVSingleton.h"
#include "KVTypes.h"

#include <functional>
#include <vector>

// The promotion manager that the promotion facade talks to about the four promotion slots. It
// forwards every slot operation to the worker (AppManagerAux) and adds two things: starting the
// screen, stickee or alert slot registers that slot's restart-after-background callback with the
// server-corrected clock ("Screen", "Stickee", "Alert", 7200 s until the slot's next start reply
// sets the server's interval), and it keeps the start-full show mode that screen replies send for
// the start interstitial ("once" at every launch until a screen reply with a list sets it).
//
// Threads: as the worker, no lock; calls run on the SDK main thread or under the SDK entry lock.
// A restart callback starts the slot on the worker directly, so it registers nothing again.
namespace kavuna {

class AppManager : public Singleton<AppManager> {
public:
    void startInit();
    void showScreenAsS3ConfigFirst();

    // Screen slot.
    void startScreen();
    [[nodiscard]] virtual const AppScreenItem& getCurrentAppScreenItem() const;
    [[nodiscard]] virtual StartFullShowMode getStartFullShowMode() const;
    virtual void setStartFullShowMode(StartFullShowMode mode);
    void setAppIsPresented(const AppScreenItem& item);
    void setAppIsClicked(const AppScreenItem& item);

    // Stickee slot: its item is chosen and marked shown by the rotation, which hands it over
    // through the will-display callback.
    void startStickee();
    void setAppIsClicked(const AppStickeeItem& item);
    void startAutoShowStickeeApp();
    void stopAutoShowStickeeApp();
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback);
    void setStickeeAppWillCloseCallback(std::function<void()> callback);

    // Alert slot.
    void startAlert();
    void setAlertDataRespondCallback(const std::function<void()>& callback);
    [[nodiscard]] virtual const AppAlertItem& getCurrentAppAlertItem() const;
    void setAppIsPresented(const AppAlertItem& item, bool flag);
    void setAppIsClicked(const AppAlertItem& item);

    // More slot: no restart callback; its list is fetched again after every presentation.
    void startMore();
    [[nodiscard]] bool hasMore();
    [[nodiscard]] virtual std::vector<AppMoreItem> getSortedMoreItems() const;
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items);
    void setAppIsClicked(const AppMoreItem& item);

    // Back to "once" (tests).
    void resetForTesting();

private:
    friend class Singleton<AppManager>;
    AppManager() = default;
    ~AppManager() = default;

    StartFullShowMode startFullShowMode_ = StartFullShowModeOnce;
};

} // namespace kavuna
