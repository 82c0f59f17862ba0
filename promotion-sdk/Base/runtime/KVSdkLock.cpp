#include "KVSdkLock.h"

namespace kavuna {

std::recursive_mutex& SdkLock::mutex()
{
    static std::recursive_mutex sdkMutex;
    return sdkMutex;
}

} // namespace kavuna
