// Reads one asset manifest and expands its picture sequences. A malformed manifest must end in
// the reader's error naming the file and line; any other exception escapes and is reported.

#include "Manifest.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        static_cast<void>(assetgen::expandSequences(
            assetgen::parseManifest(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt")));
    } catch (const std::runtime_error& error) {
        if (std::string(error.what()).rfind("fuzz.txt:", 0) != 0) {
            throw;
        }
    }
    return 0;
}
