#pragma once
// Test helpers: a node that writes what happens to it into a shared journal.
#include "engine/core/Layer.h"
#include "engine/core/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

using Journal = std::vector<std::string>;

class RecorderNode : public Node {
public:
    static RecorderNode* create(Journal* journal, const std::string& label) {
        return createWithInit<RecorderNode>([&](RecorderNode& node) {
            node.journal_ = journal;
            node.setName(label);
            return true;
        });
    }
    ~RecorderNode() override {
        if (destroyed_) {
            *destroyed_ = true;
        }
    }

    // Noted before the base enters the children and after the base made them exit, so the
    // journal shows the engine's walk order.
    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        note("exit");
    }
    void update(float /*dt*/) override {
        note("update");
        if (onUpdate) {
            onUpdate(this);
        }
    }
    void tick(float /*dt*/) { note("tick"); }
    void note(const std::string& what) {
        if (journal_) {
            journal_->push_back(getName() + ":" + what);
        }
    }
    void watchDestruction(bool* flag) { destroyed_ = flag; }

    std::function<void(RecorderNode*)> onUpdate;

private:
    Journal* journal_ = nullptr;
    bool* destroyed_ = nullptr;
};

} // namespace engine::test
