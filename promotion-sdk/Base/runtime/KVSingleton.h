#pragma once

// One instance per process of a manager class. A manager derives from Singleton of itself; the
// instance is built on the first getInstance() call (thread-safe) and lives until the process
// exits. There is no destroy or reset operation.

namespace kavuna {

template <typename T> class Singleton {
public:
    // The one T of the process; never null.
    static T* getInstance() {
        static T instance;
        return &instance;
    }

protected:
    Singleton() = default;
};

} // namespace kavuna
