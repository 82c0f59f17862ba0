#pragma once
// The NDK's access to the packaged assets. On this host the packaged assets are the files below
// one folder: the folder of the Java asset manager the native manager came from (see
// android/asset_manager_jni.h), or the folder given to engine::createFolderAssetManager.
#include <stddef.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AAssetManager AAssetManager;
typedef struct AAsset AAsset;

enum {
    AASSET_MODE_UNKNOWN = 0,
    AASSET_MODE_RANDOM = 1,
    AASSET_MODE_STREAMING = 2,
    AASSET_MODE_BUFFER = 3,
};

// Opens the packaged file at the relative path ("Configs/JSON/appconfig.json"); the mode is
// accepted and ignored. Null when the manager is null, the file is missing or not a plain
// file, or the name is empty, absolute or climbs out of the folder with "..". Close the asset
// with AAsset_close.
AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int mode);

// Reads up to count bytes into buf; returns the bytes read, 0 at the end, negative on an error.
int AAsset_read(AAsset* asset, void* buf, size_t count);

// The whole length of the asset in bytes (not what is left to read).
off_t AAsset_getLength(AAsset* asset);

// Closes the asset and frees it; a null asset is ignored.
void AAsset_close(AAsset* asset);

#ifdef __cplusplus
}
#endif
