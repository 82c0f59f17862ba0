#pragma once
// A node the application keeps for its whole life (never on a scene): it answers the
// configuration's installed-app question and has a configuration refresh step that runs 0.4 s
// after each return to the foreground (the step itself does nothing).
#include "engine/core/Node.h"

class CustomCBData;

class WeakListener : public engine::Node {
public:
    static WeakListener* create() { return engine::createWithInit<WeakListener>(); }

    // Schedules doRefreshConfig once, 0.4 s later, on the director's scheduler.
    void refreshConfig();
    void doRefreshConfig(float dt);
    // Whether the app of the record's package is installed (ZBSpread::isAppInstalled).
    [[nodiscard]] bool checkAppIsInstall(const CustomCBData& record);
};
