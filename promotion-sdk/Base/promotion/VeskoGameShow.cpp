#include "VeskoGameShow.h"

bool VeskoGameShow::hasInterstitial() {
    return false;
}

void VeskoGameShow::showInterstitial(const std::string&) {}

void VeskoGameShow::showStartInterstitial(const std::function<void()>& done, const std::string&) {
    // No full-screen item is ever showable yet, so the caller goes on at once.
    if (done) {
        done();
    }
}

bool VeskoGameShow::hasMore() {
    return false;
}

void VeskoGameShow::showMore(const std::string&) {}
