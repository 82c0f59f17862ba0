// A child process for the crash test of the configuration cache: replaces the file at the given
// path, through the writer the SDK's configuration caches use, with one complete document after
// another until it is killed. Document n is {"version":n,"pad":"<n mod 7 + 1 times 512 KiB of
// 'x'>"}, so a reader can tell a whole document from a torn one. After each document is in
// place it writes the line "written" to standard output.
//
// Usage: config_cache_crash_child <absolute path>

#include "KVAtomicFile.h"

#include <cstdio>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::string path = argv[1];
    for (long n = 1;; ++n) {
        const std::size_t padBytes = static_cast<std::size_t>(n % 7 + 1) * 512 * 1024;
        const std::string document =
            "{\"version\":" + std::to_string(n) + ",\"pad\":\"" + std::string(padBytes, 'x') + "\"}";
        if (!kavuna::AtomicFile::replace(path, document)) {
            std::fputs("write failed\n", stderr);
            return 1;
        }
        if (::write(STDOUT_FILENO, "written\n", 8) != 8)
            return 1;
    }
}
