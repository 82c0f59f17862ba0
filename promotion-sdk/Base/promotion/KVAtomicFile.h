#pragma once

#include <cstddef>
#include <string>

// Whole-file replacement that a crash or a full disk cannot leave half done. The bytes go to a
// temporary file beside the target (the target's path followed by ".tmp"), which is flushed to
// the disk and then renamed over the target, so a reader finds either the old file or the new
// one. Used for the SDK's cached configuration files and downloaded pictures.

namespace kavuna {

class AtomicFile {
public:
    // Replaces the file at `path` with `size` bytes. False, with the target untouched and no
    // temporary left behind, for a path that is not absolute (no writable folder: the SDK never
    // writes into the working directory) and when any step fails. Reports nothing; callers
    // decide. An empty content is written as an empty file.
    static bool replace(const std::string& path, const void* bytes, std::size_t size);
    static bool replace(const std::string& path, const std::string& text) {
        return replace(path, text.data(), text.size());
    }
};

} // namespace kavuna
