#pragma once
// Something that closes a view it was handed; the mini-game pop layer closes itself.
namespace engine {
class Node;
}

class MiniGamePopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~MiniGamePopLayerCloseDelegate() = default;
};
