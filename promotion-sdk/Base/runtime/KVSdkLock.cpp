#include "KVSdkLock.h"

namespace kavuna {

// The runtime's process-wide state that other threads reach (this lock, the main-thread queue,
// the error reporter, the clock, the log, the worker count, the JNI class loader, the device
// facts and files) is built on first use and never destroyed: the HTTP and database threads
// are detached and may still post or report while the process exits, after static destructors
// have run.
std::recursive_mutex& SdkLock::mutex() {
    static auto* const sdkMutex = new std::recursive_mutex();
    return *sdkMutex;
}

} // namespace kavuna
