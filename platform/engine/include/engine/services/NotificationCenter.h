#pragma once
// Notifications posted by name: observers register a target and a member-function selector (or
// a function) under a name, and every post of that name calls them in the order they
// registered. The centre does not retain targets: a target removes itself (usually in its exit
// hook or destructor) before it is destroyed. One process-wide instance, used on the frame loop.
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename T> class ServiceSlot;

using NotificationHandler = std::function<void(Ref* object)>;

class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;
    ~NotificationCenter();

    // Calls (target->*selector)(posted object) on each post of name. With an object, only posts
    // of that same object are delivered; with null, every post of the name. A target already
    // observing the name is not added again. A null target or selector is logged and ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object);
    // The same with a function in place of the selector; target is the key for removal.
    void addObserver(Ref* target, const std::string& name, NotificationHandler handler,
                     Ref* object = nullptr);

    // Removing is safe at any time, also from inside an observer during a post: a removed
    // observer that has not been called yet in that post is not called.
    void removeObserver(Ref* target, const std::string& name);
    // Removes every registration of the target; returns how many there were.
    int removeAllObservers(Ref* target);
    [[nodiscard]] bool hasObserver(const Ref* target, const std::string& name) const;

    // Calls the observers of name registered before the post began, in registration order.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    friend class ServiceSlot<NotificationCenter>;
    NotificationCenter();

    struct Observer {
        Ref* target = nullptr;
        SEL_CallFuncO selector = nullptr;
        NotificationHandler handler;
        std::string name;
        Ref* object = nullptr;
        bool removed = false;
    };

    void add(std::shared_ptr<Observer> observer);

    std::vector<std::shared_ptr<Observer>> observers_;
};

} // namespace engine
