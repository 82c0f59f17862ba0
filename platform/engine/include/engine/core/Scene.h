#pragma once
// The root of what the director shows. A scene covers the window (its content size is the window
// size) and its position places its bottom-left corner. It may also serve as a plain container
// added to another scene.
#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene() = default;
    bool init() override;
};

} // namespace engine
