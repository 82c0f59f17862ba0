/*
 * Runs actions that take effect in a single update: calling a function, or showing, hiding,
 * placing or removing the target. Stepped directly, such an action marks itself done and updates
 * once; a sequence, spawn or repeat calls update itself, and done_ then plays no part. Call-backs
 * may run any code, including code that removes the node or lets go of the action, so what they
 * use is held until the call returns.
 */
#include "engine/core/ActionInstant.h"

#include "engine/Log.h"
#include "engine/core/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared on each start so that the same action can be run again.
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    // Set before the call, so code run from update already finds it set.
    done_ = true;
    update(1.f);
}

// ---- Call-backs --------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) {
        log("CallFunc: empty function");
        return nullptr;
    }
    return createWithInit<CallFunc>([&](CallFunc& call) {
        call.function_ = std::move(function);
        return true;
    });
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    if (!target || !selector) {
        log("CallFunc: null target or selector");
        return nullptr;
    }
    return createWithInit<CallFunc>([&](CallFunc& call) {
        call.selectorTarget_ = target;
        call.selector_ = selector;
        return true;
    });
}

void CallFunc::update(float /*t*/) {
    if (selectorTarget_) {
        // Keeps the target alive until its method returns, even if that method drops the last
        // other reference.
        RefPtr<Ref> keep(selectorTarget_);
        (keep.get()->*selector_)();
    } else if (function_) {
        // Calls a copy: the call-back may destroy this action, and function_ with it, while it is
        // still running.
        auto function = function_;
        function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) {
        log("CallFuncN: empty function");
        return nullptr;
    }
    return createWithInit<CallFuncN>([&](CallFuncN& call) {
        call.function_ = std::move(function);
        return true;
    });
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    if (!target || !selector) {
        log("CallFuncN: null target or selector");
        return nullptr;
    }
    return createWithInit<CallFuncN>([&](CallFuncN& call) {
        call.selectorTarget_ = target;
        call.selector_ = selector;
        return true;
    });
}

void CallFuncN::update(float /*t*/) {
    // A call-back that stops this action sets target_ to null, so the node is held in a local.
    Node* node = target_;
    if (!node) {
        return;
    }
    RefPtr<Node> keepNode(node);
    if (selectorTarget_) {
        RefPtr<Ref> keep(selectorTarget_);
        (keep.get()->*selector_)(node);
    } else if (function_) {
        auto function = function_;
        function(node);
    }
}

// ---- Visibility and place ----------------------------------------------------------------

Show* Show::create() {
    return createWithInit<Show>([](Show&) { return true; });
}

void Show::update(float /*t*/) {
    if (target_) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    return createWithInit<Hide>([](Hide&) { return true; });
}

void Hide::update(float /*t*/) {
    if (target_) {
        target_->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() {
    return createWithInit<ToggleVisibility>([](ToggleVisibility&) { return true; });
}

void ToggleVisibility::update(float /*t*/) {
    if (target_) {
        target_->setVisible(!target_->isVisible());
    }
}

Place* Place::create(const Vec2& position) {
    return createWithInit<Place>([&](Place& place) {
        place.position_ = position;
        return true;
    });
}

void Place::update(float /*t*/) {
    if (target_) {
        target_->setPosition(position_);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createWithInit<RemoveSelf>([&](RemoveSelf& remove) {
        remove.cleanup_ = cleanup;
        return true;
    });
}

void RemoveSelf::update(float /*t*/) {
    if (target_) {
        // Removal may drop the last other reference, so this one keeps the node alive until the
        // call returns.
        RefPtr<Node> keep(target_);
        target_->removeFromParentAndCleanup(cleanup_);
    }
}

} // namespace engine
