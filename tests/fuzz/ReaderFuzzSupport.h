#pragma once
// Set-up shared by the fuzz targets of the engine's file readers: the engine's services rooted in
// a temporary folder of this process (resources and the writable folder), log lines dropped, and a
// way to hand an input to a reader that takes a file name.

#include "engine/Log.h"
#include "engine/services/TestHooks.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace readerfuzz {

// The resource folder (created on first use, with the writable folder beside it); the services
// use them from then on.
inline const std::filesystem::path& resources() {
    // Removes the folder when the process ends.
    struct Folder {
        std::filesystem::path base;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(base, ignored);
        }
    };
    static const Folder folder = [] {
        Folder f{std::filesystem::temp_directory_path() / ("reader-fuzz-" + std::to_string(getpid()))};
        std::filesystem::create_directories(f.base / "res");
        std::filesystem::create_directories(f.base / "writable");
        engine::setLogSink([](const std::string&) {});
        engine::testhooks::resetServices(
            {(f.base / "res").string() + "/", (f.base / "writable").string() + "/", 1});
        return f;
    }();
    static const std::filesystem::path res = folder.base / "res";
    return res;
}

inline std::filesystem::path writable() {
    return resources().parent_path() / "writable";
}

// Writes the bytes to the file (replacing it).
inline void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace readerfuzz
