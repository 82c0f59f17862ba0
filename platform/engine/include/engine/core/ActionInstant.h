#pragma once
// Actions that act in one step: call-backs and visibility or position changes. A call-back may
// remove its own target or replace the scene; the target stays alive until the call returns.
#include "engine/core/Action.h"

#include <functional>

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    [[nodiscard]] bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    // Runs update(1) once.
    void step(float dt) override;

protected:
    ActionInstant() = default;

    bool done_ = false;
};

// Calls a function, or a member function of a target (retained until the action is destroyed).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    template <class T> static CallFunc* create(T* target, void (T::*method)()) {
        return create(static_cast<Ref*>(target), callfuncSelector(method));
    }
    void update(float t) override;

private:
    std::function<void()> function_;
    RefPtr<Ref> selectorTarget_;
    SEL_CallFunc selector_ = nullptr;
};

// Calls a function, or a member function of a target, with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    template <class T> static CallFuncN* create(T* target, void (T::*method)(Node*)) {
        return create(static_cast<Ref*>(target), callfuncNSelector(method));
    }
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
    RefPtr<Ref> selectorTarget_;
    SEL_CallFuncN selector_ = nullptr;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
};

// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

private:
    Vec2 position_;
};

// Removes the node from its parent (with cleanup unless asked otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool cleanup_ = true;
};

} // namespace engine
