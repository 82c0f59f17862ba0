#pragma once
// A small stage for the fuzz targets whose reader feeds the renderer: a 32 x 32 frame drawn by the
// software renderer, one running scene, and frames stepped through the director (which also drains
// the autorelease pool).

#include "ReaderFuzzSupport.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace readerfuzz {

inline engine::Scene* stage() {
    static engine::Scene* const scene = [] {
        resources();
        engine::Director* director = engine::Director::getInstance();
        auto* view = engine::GLView::createWithFrameSize("fuzz", engine::Size(32.f, 32.f));
        view->setDesignResolutionSize(32.f, 32.f, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        engine::Renderer::installIntoDirector();
        engine::Scene* s = engine::Scene::create();
        director->runWithScene(s);
        director->mainLoop(0.f);
        return s;
    }();
    return scene;
}

// Steps and draws `count` frames of `dt` seconds.
inline void drawFrames(int count, float dt = 1.f / 60.f) {
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->mainLoop(dt);
    }
}

} // namespace readerfuzz
