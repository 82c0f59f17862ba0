/*
 * Creates scenes by running the node initialiser first and then fitting them to the window.
 */
#include "engine/core/Scene.h"

#include "WindowSized.h"
#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return createWithInit<Scene>();
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    detail::makeWindowSized(*this);
    return true;
}

} // namespace engine
