#pragma once

#include <memory>
#include <mutex>

// A process-wide function (a callback, a hook, a replaceable source) that one thread may replace
// while others call it. get() hands out a shared copy, so a caller runs the function outside the
// slot's lock and a replacement never destroys a function that is still running.

namespace kavuna {

template <typename Function> class FunctionSlot {
public:
    // Replaces the function; an empty function empties the slot.
    void set(Function function) {
        std::shared_ptr<const Function> next;
        if (function) {
            next = std::make_shared<const Function>(std::move(function));
        }
        std::lock_guard<std::mutex> lock(mutex_);
        function_ = std::move(next);
    }

    // The current function, or null when the slot is empty.
    [[nodiscard]] std::shared_ptr<const Function> get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return function_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Function> function_;
};

} // namespace kavuna
