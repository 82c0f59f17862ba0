#pragma once
// The tail of every two-phase `create` of the render nodes: run the initialiser, autorelease on
// success, destroy and return null on failure.
#include <utility>

namespace engine::render {

template <class T, class Init> T* finishCreate(T* object, Init&& init) {
    if (std::forward<Init>(init)(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine::render
