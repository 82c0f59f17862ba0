#include "KVStickeeShower.h"

namespace kavuna {

void StickeeShower::setPosition(Position position) {
    position_ = position;
}

void StickeeShower::show() {}

void StickeeShower::hide() {}

void StickeeShower::setAppStickeeItem(const AppStickeeItem& item) {
    appStickeeItem_ = item;
}

void StickeeShower::setDidShowAppCallback(ItemCallback callback) {
    didShowApp_ = std::move(callback);
}

void StickeeShower::setDidCloseAppCallback(ItemCallback callback) {
    didCloseApp_ = std::move(callback);
}

void StickeeShower::setDidClickAppCallback(ItemCallback callback) {
    didClickApp_ = std::move(callback);
}

StickeeShower::ItemCallback StickeeShower::getDidShowAppCallback() const {
    return didShowApp_;
}

StickeeShower::ItemCallback StickeeShower::getDidCloseAppCallback() const {
    return didCloseApp_;
}

StickeeShower::ItemCallback StickeeShower::getDidClickAppCallback() const {
    return didClickApp_;
}

} // namespace kavuna
