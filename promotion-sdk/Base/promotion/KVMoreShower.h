#pragma once

#include "KVAppItem.h"
#include "KVSingleton.h"

#include <functional>
#include <vector>

// The view of the more slot: the list of promoted apps. It keeps the list and the four callbacks
// the facade installs; the platform subclass hands the list to its native view and shows it. The
// did-show report always passes the stored list.
//
// getInstance() gives the platform's one view (defined by the platform layer). Calls run on the
// SDK main thread or under the SDK entry lock.

namespace kavuna {

class MoreShower : public Singleton<MoreShower> {
public:
    using ShouldShowCallback = std::function<bool()>;
    using ListCallback = std::function<void(const std::vector<AppMoreItem>&)>;
    using CloseCallback = std::function<void()>;
    using ItemCallback = std::function<void(const AppMoreItem&)>;

    // The platform's view; never null.
    [[nodiscard]] static MoreShower* getInstance();

    // Puts the stored list on screen; the base does nothing.
    virtual void show();
    virtual void setAppMoreItems(const std::vector<AppMoreItem>& items);
    virtual void setShouldShowMoreCallback(ShouldShowCallback callback);
    virtual void setDidShowMoreCallback(ListCallback callback);
    virtual void setDidCloseMoreCallback(CloseCallback callback);
    virtual void setDidClickMoreItemCallback(ItemCallback callback);
    [[nodiscard]] virtual ShouldShowCallback getShouldShowMoreCallback() const;
    [[nodiscard]] virtual ListCallback getDidShowMoreCallback() const;
    [[nodiscard]] virtual CloseCallback getDidCloseMoreCallback() const;
    [[nodiscard]] virtual ItemCallback getDidClickMoreItemCallback() const;

    [[nodiscard]] const std::vector<AppMoreItem>& getAppMoreItems() const { return appMoreItems_; }

protected:
    MoreShower() = default;
    ~MoreShower() = default;

private:
    ShouldShowCallback shouldShowMore_;
    ListCallback didShowMore_;
    CloseCallback didCloseMore_;
    ItemCallback didClickMoreItem_;
    std::vector<AppMoreItem> appMoreItems_;
};

} // namespace kavuna
