#pragma once
// The native asset manager behind a Java android.content.res.AssetManager.
#include <jni.h>

#include "android/asset_manager.h"

#ifdef __cplusplus
extern "C" {
#endif

// The native manager of the Java asset manager: the same object gives the same pointer, which
// stays valid until the process ends (it keeps a global reference to the Java object). Each
// open asks the Java object for its folder, so a later change of the folder is seen. Null for
// a null object.
AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager);

#ifdef __cplusplus
}
#endif
