/*
 * Compresses and expands whole strings in gzip format with zlib. gzip() finishes in one deflate
 * call on a buffer sized beforehand, while gunzip() cannot know the size and collects the output
 * in chunks. Both release the zlib stream before they check the result, so a throw leaks nothing.
 */
#include "Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace kavuna::testing {

namespace {

// 15 is zlib's largest window, 32 KiB; adding 16 selects the gzip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;

} // namespace

bool isGzip(const std::string& bytes) {
    // Without the casts a signed char holding 0x8b would be negative and never match.
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::string gzip(const std::string& text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string output(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    return output;
}

std::string gunzip(const std::string& bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::runtime_error("inflateInit2 failed");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string output;
    char chunk[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the unused part of the chunk, so the difference is what this call produced.
        output.append(chunk, sizeof(chunk) - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Empty or cut-off input ends here, having never reached the stream's end.
    if (result != Z_STREAM_END)
        throw std::runtime_error("not a complete gzip stream");
    return output;
}

} // namespace kavuna::testing
