#pragma once

#include <string>
#include <vector>

// gzip compression (RFC 1952) of request bodies.

namespace kavuna {

class ZipUtil {
public:
    // Compresses `input` into `output` with the gzip wrapper. Returns false for an empty input
    // (nothing reported, `output` untouched) and when zlib fails (reported with the domain
    // Error::GzipError, the detail "reason" and zlib's return code as reason; `output` untouched).
    // On success `output` holds exactly the compressed bytes.
    static bool gzipCompress(const std::string& input, std::vector<unsigned char>& output);
};

} // namespace kavuna
