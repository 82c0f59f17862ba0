#pragma once

#include "KVAppItem.h"
#include "KVSingleton.h"

#include <functional>

// The view of the stickee slot: the small banner that the promotion manager's rotation fills. It
// keeps the banner's position, its item and the three callbacks the facade installs; the
// platform subclass hands them to its native banner and shows or hides it.
//
// getInstance() gives the platform's one view (defined by the platform layer). Calls run on the
// SDK main thread or under the SDK entry lock.

namespace kavuna {

class StickeeShower : public Singleton<StickeeShower> {
public:
    // Where the banner stands; the value is the game's and is passed on unchanged.
    enum Position : int {};
    using ItemCallback = std::function<void(const AppStickeeItem&)>;

    // The platform's view; never null.
    [[nodiscard]] static StickeeShower* getInstance();

    [[nodiscard]] virtual Position getPosition() const { return position_; }
    virtual void setPosition(Position position);
    // Put the stored item up / take the banner down; the base does nothing.
    virtual void show();
    virtual void hide();
    virtual void setAppStickeeItem(const AppStickeeItem& item);
    [[nodiscard]] virtual const AppStickeeItem& getAppStickeeItem() const { return appStickeeItem_; }
    virtual void setDidShowAppCallback(ItemCallback callback);
    virtual void setDidCloseAppCallback(ItemCallback callback);
    virtual void setDidClickAppCallback(ItemCallback callback);
    [[nodiscard]] virtual ItemCallback getDidShowAppCallback() const;
    [[nodiscard]] virtual ItemCallback getDidCloseAppCallback() const;
    [[nodiscard]] virtual ItemCallback getDidClickAppCallback() const;

protected:
    StickeeShower() = default;
    ~StickeeShower() = default;

private:
    Position position_{};
    ItemCallback didShowApp_;
    ItemCallback didCloseApp_;
    ItemCallback didClickApp_;
    AppStickeeItem appStickeeItem_;
};

} // namespace kavuna
