// The NDK asset manager over a folder of packaged files (android/asset_manager.h).
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#include <android/log.h>

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/FolderAssets.h"
#include "engine/android/JniHelper.h"

// A manager has either a fixed folder or the Java asset manager it asks for its folder on each
// open (a global reference, kept for the life of the process).
struct AAssetManager {
    // Used only while javaManager is null; otherwise folderOf asks Java and ignores this field.
    std::string folder;
    jobject javaManager = nullptr;
};

struct AAsset {
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file;
    // The size stat reported at opening; reading does not change it.
    off_t length = 0;
};

namespace {

constexpr const char* kTag = "AssetManager";

std::mutex& managersMutex() {
    static std::mutex m;
    return m;
}

// Every manager handed out; they live until the process ends, as the pointers may be kept.
std::vector<std::unique_ptr<AAssetManager>>& managers() {
    static std::vector<std::unique_ptr<AAssetManager>> all;
    return all;
}

// The vector holds pointers, so a manager keeps its address when the vector grows and the raw
// pointer returned here stays valid.
AAssetManager* keep(std::unique_ptr<AAssetManager> manager) {
    std::lock_guard<std::mutex> lock(managersMutex());
    managers().push_back(std::move(manager));
    return managers().back().get();
}

// A packaged name is relative and stays inside the folder.
bool isPackagedName(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Checks the name one slash-separated part at a time: "a/../b" is refused for its middle part,
    // while "a..b" is one part and passes. When no slash is left, end becomes the size and start
    // moves past it, which ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Gives the folder to open files in, or an empty string on failure, which AAssetManager_open turns
// into a null asset.
std::string folderOf(const AAssetManager& manager) {
    if (manager.javaManager == nullptr) {
        return manager.folder;
    }
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) {
        return std::string();
    }
    jclass managerClass = env->GetObjectClass(manager.javaManager);
    jmethodID getRoot = env->GetMethodID(managerClass, "getRootPath", "()Ljava/lang/String;");
    env->DeleteLocalRef(managerClass);
    if (getRoot == nullptr) {
        // A failed lookup leaves a Java exception pending, and it has to be cleared before further
        // JNI calls are made.
        env->ExceptionClear();
        __android_log_write(ANDROID_LOG_ERROR, kTag, "The Java asset manager has no folder");
        return std::string();
    }
    // The local reference is released on return, so repeated opens from a long-running native
    // thread do not pile up references.
    engine::LocalRef<jstring> root(static_cast<jstring>(env->CallObjectMethod(manager.javaManager, getRoot)),
                                   engine::LocalRefDeleter(env));
    if (engine::JniHelper::clearException(env, "asking the asset folder")) {
        return std::string();
    }
    return engine::JniHelper::jstring2string(env, root.get());
}

} // namespace

AAssetManager* engine::createFolderAssetManager(const std::string& folder) {
    auto manager = std::make_unique<AAssetManager>();
    manager->folder = folder;
    return keep(std::move(manager));
}

extern "C" AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager) {
    if (env == nullptr || assetManager == nullptr) {
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(managersMutex());
        for (const auto& manager : managers()) {
            // Two different references can name the same Java object, so comparing the pointers
            // would miss a match; IsSameObject compares the objects themselves.
            if (manager->javaManager != nullptr && env->IsSameObject(manager->javaManager, assetManager)) {
                return manager.get();
            }
        }
    }
    auto manager = std::make_unique<AAssetManager>();
    // The caller's reference may end with the native call it came from. A global one stays valid
    // later and on other threads.
    manager->javaManager = env->NewGlobalRef(assetManager);
    if (manager->javaManager == nullptr) {
        engine::JniHelper::clearException(env, "keeping the asset manager");
        return nullptr;
    }
    return keep(std::move(manager));
}

extern "C" AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int /*mode*/) {
    if (mgr == nullptr || filename == nullptr) {
        return nullptr;
    }
    const std::string name = filename;
    if (!isPackagedName(name)) {
        __android_log_print(ANDROID_LOG_WARN, kTag, "Not a packaged file name: \"%s\"", filename);
        return nullptr;
    }
    // Asked anew on each open, so a Java manager that changes its root affects the next file
    // opened.
    const std::string folder = folderOf(*mgr);
    if (folder.empty()) {
        return nullptr;
    }
    const std::string path = folder + "/" + name;
    struct stat status {};
    // Only regular files count as assets. Without this test a directory could get past fopen,
    // which on Linux opens one for reading.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    auto asset = std::make_unique<AAsset>();
    asset->file.reset(std::fopen(path.c_str(), "rb"));
    if (asset->file == nullptr) {
        return nullptr;
    }
    asset->length = status.st_size;
    // The caller now owns the asset and has to hand it to AAsset_close, which also closes the
    // file.
    return asset.release();
}

extern "C" int AAsset_read(AAsset* asset, void* buf, size_t count) {
    if (asset == nullptr || (buf == nullptr && count > 0)) {
        return -1;
    }
    // The result is an int, so one call reads at most INT_MAX bytes; a larger request comes back
    // short and the caller reads on.
    const size_t wanted = count > static_cast<size_t>(INT_MAX) ? static_cast<size_t>(INT_MAX) : count;
    const size_t read = std::fread(buf, 1, wanted, asset->file.get());
    // A zero from fread means either the end of the file or an error. Only the error gives -1; the
    // end gives 0.
    if (read == 0 && std::ferror(asset->file.get()) != 0) {
        return -1;
    }
    return static_cast<int>(read);
}

extern "C" off_t AAsset_getLength(AAsset* asset) {
    return asset != nullptr ? asset->length : 0;
}

extern "C" void AAsset_close(AAsset* asset) {
    // Takes back the ownership handed out by AAssetManager_open.
    std::unique_ptr<AAsset> owned(asset);
}
