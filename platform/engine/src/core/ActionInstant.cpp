#include "engine/core/ActionInstant.h"

#include "engine/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

template <class T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

} // namespace

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1.f);
}

// ---- Call-backs --------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) {
        log("CallFunc: empty function");
        return nullptr;
    }
    auto* call = new CallFunc();
    call->function_ = std::move(function);
    return autoreleased(call);
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    if (!target || !selector) {
        log("CallFunc: null target or selector");
        return nullptr;
    }
    auto* call = new CallFunc();
    call->selectorTarget_ = target;
    call->selector_ = selector;
    return autoreleased(call);
}

void CallFunc::update(float /*t*/) {
    if (selectorTarget_) {
        RefPtr<Ref> keep(selectorTarget_);
        (keep.get()->*selector_)();
    } else if (function_) {
        auto function = function_;
        function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) {
        log("CallFuncN: empty function");
        return nullptr;
    }
    auto* call = new CallFuncN();
    call->function_ = std::move(function);
    return autoreleased(call);
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    if (!target || !selector) {
        log("CallFuncN: null target or selector");
        return nullptr;
    }
    auto* call = new CallFuncN();
    call->selectorTarget_ = target;
    call->selector_ = selector;
    return autoreleased(call);
}

void CallFuncN::update(float /*t*/) {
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
    return autoreleased(new Show());
}

void Show::update(float /*t*/) {
    if (target_) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::update(float /*t*/) {
    if (target_) {
        target_->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new ToggleVisibility());
}

void ToggleVisibility::update(float /*t*/) {
    if (target_) {
        target_->setVisible(!target_->isVisible());
    }
}

Place* Place::create(const Vec2& position) {
    auto* place = new Place();
    place->position_ = position;
    return autoreleased(place);
}

void Place::update(float /*t*/) {
    if (target_) {
        target_->setPosition(position_);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* remove = new RemoveSelf();
    remove->cleanup_ = cleanup;
    return autoreleased(remove);
}

void RemoveSelf::update(float /*t*/) {
    if (target_) {
        RefPtr<Node> keep(target_);
        target_->removeFromParentAndCleanup(cleanup_);
    }
}

} // namespace engine
