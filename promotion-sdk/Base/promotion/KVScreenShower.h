#pragma once

#include "KVAppItem.h"
#include "KVSingleton.h"

#include <functional>

// The view of the screen slot: the full-screen interstitial and the start interstitial. It keeps
// the item to show and the four callbacks the facade installs; the platform subclass hands the
// item to its native view, and the view's reports come back through the callbacks. A start
// interstitial (frame 4) with a start-full delay is shown that many seconds later, on the SDK
// main loop (timer "ScreenShowerDoShow"); every other item is shown at once.
//
// getInstance() gives the platform's one view (defined by the platform layer). Calls run on the
// SDK main thread or under the SDK entry lock.

namespace kavuna {

class ScreenShower : public Singleton<ScreenShower> {
public:
    using ShouldShowCallback = std::function<bool(const AppScreenItem&)>;
    using ItemCallback = std::function<void(const AppScreenItem&)>;

    static constexpr const char* kDelayedShowKey = "ScreenShowerDoShow";

    // The platform's view; never null.
    [[nodiscard]] static ScreenShower* getInstance();

    // Stores the item (the platform subclass also hands it to its view).
    virtual void setAppScreenItem(const AppScreenItem& item);
    virtual void setShouldShowAppCallback(ShouldShowCallback callback);
    virtual void setDidShowAppCallback(ItemCallback callback);
    virtual void setDidCloseAppCallback(ItemCallback callback);
    virtual void setDidClickAppCallback(ItemCallback callback);
    [[nodiscard]] virtual ShouldShowCallback getShouldShowAppCallback() const;
    [[nodiscard]] virtual ItemCallback getDidShowAppCallback() const;
    [[nodiscard]] virtual ItemCallback getDidCloseAppCallback() const;
    [[nodiscard]] virtual ItemCallback getDidClickAppCallback() const;
    // Puts the stored item on screen now; the base does nothing.
    virtual void doShow();

    [[nodiscard]] const AppScreenItem& getAppScreenItem() const { return appScreenItem_; }
    // doShow now, or for a start interstitial with a delay once that delay has passed (a second
    // delayed show before then replaces the first).
    void show();

protected:
    ScreenShower() = default;
    ~ScreenShower() = default;

private:
    ShouldShowCallback shouldShowApp_;
    ItemCallback didShowApp_;
    ItemCallback didCloseApp_;
    ItemCallback didClickApp_;
    AppScreenItem appScreenItem_;
};

} // namespace kavuna
