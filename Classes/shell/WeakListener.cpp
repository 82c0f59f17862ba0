/*
 * Passes the installed-app question on to ZBSpread and sets a one-shot timer for the refresh step.
 */
#include "shell/WeakListener.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "template/CustomCBData.h"
#include "template/ZBSpread.h"

namespace {
constexpr float kRefreshDelay = 0.4f;
}

void WeakListener::refreshConfig() {
    // Interval 0 with repeat 0 means a single call after the delay; the final false starts the
    // timer unpaused.
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::scheduleSelector(&WeakListener::doRefreshConfig), this, 0.f, 0, kRefreshDelay, false);
}

void WeakListener::doRefreshConfig(float) {}

bool WeakListener::checkAppIsInstall(const CustomCBData& record) {
    return ZBSpread::isAppInstalled(record.package.c_str());
}
