/*
 * Delivers named notifications to registered observers, in the order they were registered. An
 * observer is a target plus either a member function or a handler, optionally limited to one
 * sender object. Posting works on a copy of the matching records, and a removed flag on each
 * record connects removal with a post that is still running.
 */
#include "engine/services/NotificationCenter.h"

#include "ServiceSlot.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

ServiceSlot<NotificationCenter>& notificationCenterSlot() {
    static ServiceSlot<NotificationCenter> slot;
    return slot;
}

NotificationCenter* NotificationCenter::getInstance() {
    return notificationCenterSlot().get();
}

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::add(std::shared_ptr<Observer> observer) {
    if (!observer->target) {
        log("NotificationCenter: observer of \"" + observer->name + "\" without a target ignored");
        return;
    }
    // A target can hold one registration per name. The sender object and the callback are not
    // compared, so a second registration that differs only in those is ignored and the first one
    // stays.
    if (hasObserver(observer->target, observer->name)) {
        return;
    }
    observers_.push_back(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* object) {
    // Empty callbacks are refused here, which lets postNotification call whichever of the two is
    // present without testing it.
    if (!selector) {
        log("NotificationCenter: observer of \"" + name + "\" without a selector ignored");
        return;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->selector = selector;
    observer->name = name;
    observer->object = object;
    add(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, const std::string& name, NotificationHandler handler,
                                     Ref* object) {
    if (!handler) {
        log("NotificationCenter: observer of \"" + name + "\" without a handler ignored");
        return;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->handler = std::move(handler);
    observer->name = name;
    observer->object = object;
    add(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    // At most one record can match, because add refuses a second with the same target and name.
    auto match = [&](const std::shared_ptr<Observer>& o) { return o->target == target && o->name == name; };
    auto it = std::find_if(observers_.begin(), observers_.end(), match);
    // The flag must be set before the erase: a running post may still hold this record and looks
    // at the flag before calling it.
    if (it != observers_.end()) {
        (*it)->removed = true;
        observers_.erase(it);
    }
}

int NotificationCenter::removeAllObservers(Ref* target) {
    // The stable partition moves this target's records to the end while the others keep their
    // order, and with it the order in which they are called.
    auto first =
        std::stable_partition(observers_.begin(), observers_.end(),
                              [&](const std::shared_ptr<Observer>& o) { return o->target != target; });
    int count = static_cast<int>(observers_.end() - first);
    for (auto it = first; it != observers_.end(); ++it) {
        (*it)->removed = true;
    }
    observers_.erase(first, observers_.end());
    return count;
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A snapshot, so observers may add and remove registrations while being called; the shared
    // pointers keep each record alive until the post is over.
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& observer : observers_) {
        // A record without an object hears every post of the name; one with an object hears only
        // posts that pass that same object.
        if (observer->name == name && (!observer->object || observer->object == object)) {
            called.push_back(observer);
        }
    }
    for (const auto& observer : called) {
        // Tested at call time rather than while collecting, so an observer removed by an earlier
        // one in this post is not called. One added during the post is not in the copy and first
        // hears the next post.
        if (observer->removed) {
            continue;
        }
        if (observer->selector) {
            (observer->target->*observer->selector)(object);
        } else {
            observer->handler(object);
        }
    }
}

} // namespace engine
