/*
 * Compresses texts with ZipUtil and unpacks them with zlib directly, so the result is judged by an
 * independent decoder. The fixture counts error reports, and each test drains the main thread
 * before it reads that count.
 */
#include "KVZipUtil.h"
#include "KVError.h"
#include "RuntimeFixture.h"

#include <zlib.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using kavuna::ZipUtil;

namespace {

// Decompresses gzip data with zlib the way gunzip does; empty on any failure.
std::string gunzip(const std::vector<unsigned char>& data) {
    z_stream zs{};
    // zlib takes 31 as a 15-bit window plus 16, which accepts the gzip wrapper only.
    if (inflateInit2(&zs, 31) != Z_OK) {
        return "";
    }
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    std::array<char, 4096> chunk{};
    int code = Z_OK;
    while (code == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&zs, Z_NO_FLUSH);
        // avail_out is the space left over, so the difference is what this round wrote. 100000
        // bytes need at least 25 rounds of 4096.
        out.append(chunk.data(), chunk.size() - zs.avail_out);
    }
    inflateEnd(&zs);
    // Only Z_STREAM_END means the stream was complete; cut-off data stops the loop with another
    // code and gives the marker instead of partial text.
    return code == Z_STREAM_END ? out : std::string("<corrupt>");
}

class ZipUtilTest : public RuntimeTest {
protected:
    int reports = 0;
    void SetUp() override {
        // The base set-up resets the runtime, so the callback is installed after it.
        RuntimeTest::SetUp();
        kavuna::Error::setCallback(
            [this](const std::string&, const std::string&, const std::string&) { ++reports; });
    }
};

TEST_F(ZipUtilTest, CompressedTextStartsWithTheGzipMagicAndDecompressesToTheInput) {
    // The fixed seed gives the same bytes in each run.
    std::mt19937 random(42);
    std::string incompressible(20000, '\0');
    for (char& c : incompressible) {
        c = static_cast<char>(random());
    }
    const std::array<std::string, 4> inputs{"a", R"({"actions":[{"package":"com.a","mode":"screen"}]})",
                                            std::string(100000, 'z'), incompressible};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.size());
        // Starts with stale bytes: if they stayed in front, the magic check below would fail.
        std::vector<unsigned char> output{9, 9, 9};
        ASSERT_TRUE(ZipUtil::gzipCompress(input, output));
        ASSERT_GE(output.size(), 2u);
        EXPECT_EQ(output[0], 0x1f);
        EXPECT_EQ(output[1], 0x8b);
        EXPECT_EQ(gunzip(output), input);
    }
    EXPECT_TRUE(kavuna::testing::drainMainThread());
    EXPECT_EQ(reports, 0);
}

TEST_F(ZipUtilTest, EmptyInputFailsWithoutAReportAndLeavesTheOutput) {
    std::vector<unsigned char> output{1, 2, 3};
    EXPECT_FALSE(ZipUtil::gzipCompress("", output));
    EXPECT_EQ(output, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_TRUE(kavuna::testing::drainMainThread());
    EXPECT_EQ(reports, 0);
}

} // namespace
