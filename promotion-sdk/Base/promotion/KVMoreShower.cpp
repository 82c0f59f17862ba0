#include "KVMoreShower.h"

namespace kavuna {

void MoreShower::show() {}

void MoreShower::setAppMoreItems(const std::vector<AppMoreItem>& items) {
    appMoreItems_ = items;
}

void MoreShower::setShouldShowMoreCallback(ShouldShowCallback callback) {
    shouldShowMore_ = std::move(callback);
}

void MoreShower::setDidShowMoreCallback(ListCallback callback) {
    didShowMore_ = std::move(callback);
}

void MoreShower::setDidCloseMoreCallback(CloseCallback callback) {
    didCloseMore_ = std::move(callback);
}

void MoreShower::setDidClickMoreItemCallback(ItemCallback callback) {
    didClickMoreItem_ = std::move(callback);
}

MoreShower::ShouldShowCallback MoreShower::getShouldShowMoreCallback() const {
    return shouldShowMore_;
}

MoreShower::ListCallback MoreShower::getDidShowMoreCallback() const {
    return didShowMore_;
}

MoreShower::CloseCallback MoreShower::getDidCloseMoreCallback() const {
    return didCloseMore_;
}

MoreShower::ItemCallback MoreShower::getDidClickMoreItemCallback() const {
    return didClickMoreItem_;
}

} // namespace kavuna
