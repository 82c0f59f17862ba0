#pragma once
// The game's application object until the game's own one is built: when launching has finished
// it makes sure there is a GL view (640 x 960 when the host made none) and runs the start scene.
#include "engine/services/Application.h"

namespace shell {

class StartApplication : public engine::Application {
public:
    // False (with a log line) when the start scene cannot be built.
    bool applicationDidFinishLaunching() override;
};

} // namespace shell
