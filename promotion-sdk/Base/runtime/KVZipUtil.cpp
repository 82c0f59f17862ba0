#include "KVZipUtil.h"

#include "KVError.h"
#include "KVStringUtil.h"

#include <algorithm>
#include <zlib.h>

namespace kavuna {

namespace {

void reportFailure(int code) {
    Error::handleError(Error::GzipError, "reason", StringUtil::format("%d", code));
}

// A deflate stream with the gzip wrapper, ended on every path once it was opened. zlib keeps a
// pointer back to the z_stream, so it is opened in place and never copied.
class GzipStream {
public:
    GzipStream() {
        // Window bits 31: a 32 KiB window with the gzip header and trailer.
        initCode_ = deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    }
    ~GzipStream() {
        if (initCode_ == Z_OK) {
            deflateEnd(&stream_);
        }
    }
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;

    [[nodiscard]] int initCode() const { return initCode_; }
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
    int initCode_ = Z_OK;
};

} // namespace

bool ZipUtil::gzipCompress(const std::string& input, std::vector<unsigned char>& output) {
    if (input.empty()) {
        return false;
    }
    GzipStream deflater;
    if (deflater.initCode() != Z_OK) {
        reportFailure(deflater.initCode());
        return false;
    }
    z_stream& zs = deflater.stream();

    const std::size_t growth = std::max<std::size_t>(input.size() / 2, 1);
    std::vector<unsigned char> buffer(input.size() / 2);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    zs.avail_in = static_cast<uInt>(input.size());
    for (;;) {
        // Grow before each call whose buffer is already full (a buffer of 0 bytes included),
        // so deflate always has room to make progress.
        if (zs.total_out >= buffer.size()) {
            buffer.resize(buffer.size() + growth);
        }
        zs.next_out = buffer.data() + zs.total_out;
        zs.avail_out = static_cast<uInt>(buffer.size() - zs.total_out);
        const int code = deflate(&zs, Z_FINISH);
        if (code == Z_STREAM_END) {
            break;
        }
        if (code != Z_OK) {
            reportFailure(code);
            return false;
        }
    }
    output.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(zs.total_out));
    return true;
}

} // namespace kavuna
