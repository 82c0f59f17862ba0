#pragma once

#include "KVFileManager.h"

#include <android/asset_manager.h>

// The Android file layer: the writable folder comes from the Java class KVHelper on every call,
// packaged files from the native asset manager that nativeSetContext hands over.

namespace kavuna {

class FileManagerAndroid : public FileManager {
public:
    FileManagerAndroid() = default;

    // Stores the process-wide asset manager (null forgets it). Set once by nativeSetContext.
    static void setAssetManager(AAssetManager* assetManager);
    [[nodiscard]] static AAssetManager* getAssetManager();

    // KVHelper.getWritablePath() + "/", or "" when Java has none.
    [[nodiscard]] std::string getWritablePath() const override;
    [[nodiscard]] std::string getPackagePathForFile(const std::string& name) const override;
    // Plain files exist when they open for reading; packaged files when the asset manager has them.
    [[nodiscard]] bool isFileExistInternal(const std::string& path) const override;
    // Plain files as the base reads them; packaged files through the asset manager (null when
    // there is no asset manager or no such asset).
    [[nodiscard]] std::shared_ptr<Data> getData(const std::string& path, bool text) override;
};

} // namespace kavuna
