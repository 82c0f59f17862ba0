#include "shell/StartApplication.h"

#include "shell/StartScene.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"

namespace shell {

bool StartApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::createWithFrameSize("cooking", engine::Size(640.f, 960.f)));
    }
    engine::Scene* scene = createStartScene();
    if (scene == nullptr) {
        engine::log("start: the start scene cannot be built");
        return false;
    }
    director->runWithScene(scene);
    return true;
}

} // namespace shell
