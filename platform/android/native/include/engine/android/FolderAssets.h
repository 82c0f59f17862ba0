#pragma once
// An NDK asset manager over a folder, without a Java VM: lets code that reads packaged files
// through android/asset_manager.h run in tests that start no JVM.
#include <string>

#include "android/asset_manager.h"

namespace engine {

// A manager serving the files below the folder. The pointer stays valid until the process ends;
// asking twice for the same folder gives two managers.
AAssetManager* createFolderAssetManager(const std::string& folder);

} // namespace engine
