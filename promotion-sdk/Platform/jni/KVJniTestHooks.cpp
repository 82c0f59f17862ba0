#define KAVUNA_TEST_HOOKS 1
#include "KVFileManagerAndroid.h"
#include "KVJniHelper.h"
#include "KVTestHooks.h"

namespace kavuna::testing {

void resetPlatform() {
    JniHelper::resetClassLoaderForTesting();
    FileManagerAndroid::setAssetManager(nullptr);
}

} // namespace kavuna::testing
