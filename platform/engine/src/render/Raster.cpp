#include "engine/render/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine::raster {
namespace {

// ---- pixel arithmetic (two channels per 32-bit multiply, exact rounding of x / 255) ----

inline uint32_t scalePixel(uint32_t p, uint32_t s) {
    uint32_t rb = (p & 0x00FF00FFu) * s + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = ((p >> 8) & 0x00FF00FFu) * s + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

inline uint32_t div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline uint32_t modulatePixel(uint32_t p, const Color4B& m) {
    uint32_t r = div255((p & 0xFFu) * m.r);
    uint32_t g = div255(((p >> 8) & 0xFFu) * m.g);
    uint32_t b = div255(((p >> 16) & 0xFFu) * m.b);
    uint32_t a = div255((p >> 24) * m.a);
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Bilinear blend of four pixels (a b over c d) at fractions fx, fy in [0, 255]: the four weights
// add up to 256, so every lane stays below 2^16 and two channels share each multiply.
inline uint32_t bilinearPixel(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t fx, uint32_t fy) {
    uint32_t w11 = (fx * fy + 128) >> 8;
    uint32_t w01 = fx - w11, w10 = fy - w11, w00 = 256 - fx - fy + w11;
    const uint32_t m = 0x00FF00FFu;
    uint32_t rb = (((a & m) * w00 + (b & m) * w01 + (c & m) * w10 + (d & m) * w11) >> 8) & m;
    uint32_t ga =
        (((a >> 8) & m) * w00 + ((b >> 8) & m) * w01 + ((c >> 8) & m) * w10 + ((d >> 8) & m) * w11) & ~m;
    return rb | ga;
}

// ---- blending ----

struct BlendPremultipliedOver { // ONE, ONE_MINUS_SRC_ALPHA
    static uint32_t apply(uint32_t s, uint32_t d) {
        uint32_t sa = s >> 24;
        if (sa == 255) {
            return s;
        }
        if (sa == 0 && s == 0) {
            return d;
        }
        return s + scalePixel(d, 255 - sa);
    }
};

struct BlendErase { // ZERO, ONE_MINUS_SRC_ALPHA
    static uint32_t apply(uint32_t s, uint32_t d) { return scalePixel(d, 255 - (s >> 24)); }
};

struct BlendReplace { // ONE, ZERO
    static uint32_t apply(uint32_t s, uint32_t) { return s; }
};

struct BlendGeneric {
    BlendFunc func;

    static uint32_t factor(uint32_t f, uint32_t sc, uint32_t sa, uint32_t dc, uint32_t da) {
        switch (f) {
        case gl::ZERO:
            return 0;
        case gl::ONE:
            return 255;
        case gl::SRC_COLOR:
            return sc;
        case gl::ONE_MINUS_SRC_COLOR:
            return 255 - sc;
        case gl::SRC_ALPHA:
            return sa;
        case gl::ONE_MINUS_SRC_ALPHA:
            return 255 - sa;
        case gl::DST_ALPHA:
            return da;
        case gl::ONE_MINUS_DST_ALPHA:
            return 255 - da;
        case gl::DST_COLOR:
            return dc;
        case gl::ONE_MINUS_DST_COLOR:
            return 255 - dc;
        default:
            return 0;
        }
    }

    uint32_t apply(uint32_t s, uint32_t d) const {
        uint32_t sa = s >> 24, da = d >> 24, out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t sc = (s >> shift) & 0xFFu, dc = (d >> shift) & 0xFFu;
            uint32_t fs = factor(func.src, sc, sa, dc, da);
            uint32_t fd = factor(func.dst, sc, sa, dc, da);
            uint32_t v = std::min<uint32_t>(255, div255(sc * fs + dc * fd));
            out |= v << shift;
        }
        return out;
    }
};

// ---- sources: what colour each pixel of a span gets before blending ----
// A source fills a run of pixels at once (sampling, then modulating), so the loops stay tight and
// the blend loop runs over a finished buffer.

constexpr int kChunk = 256;

struct SolidSource {
    uint32_t colour;
    void beginRow(float, float) {}
    void fill(uint32_t* out, int n) { std::fill(out, out + n, colour); }
};

inline int wrapIndex(int64_t i, int size, Wrap wrap) {
    if (wrap == Wrap::Repeat) {
        int64_t m = i % size;
        return int(m < 0 ? m + size : m);
    }
    return int(i < 0 ? 0 : i >= size ? size - 1 : i);
}

constexpr double kFixedOne = 65536.0;

// A texel position or step (texels) in 16.16 fixed point, clamped to +-2^30 texels (NaN to the low
// end), like geometry: far beyond every picture's edge, yet a span of steps from there never
// overflows 64 bits. In range it is the nearest fixed-point value, halves away from zero.
inline int64_t toFixed(double texels) {
    constexpr double kLimit = double(int64_t(1) << 30);
    const double clamped = texels > -kLimit ? (texels < kLimit ? texels : kLimit) : -kLimit;
    return int64_t(std::llround(clamped * kFixedOne));
}

// Multiplies a run of premultiplied pixels by a premultiplied colour.
void modulateRun(uint32_t* px, int n, const Color4B& m) {
    if (m.r == m.a && m.g == m.a && m.b == m.a) {
        // Opacity only (white tint): two channels per multiply.
        for (int i = 0; i < n; ++i) {
            px[i] = scalePixel(px[i], m.a);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        px[i] = modulatePixel(px[i], m);
    }
}

// Texture sampling along a span with 16.16 fixed-point texel coordinates stepped per pixel.
template <bool Linear> struct TextureSource {
    const Image* texture;
    AffineTransform map;
    Sampling sampling;
    Color4B modulate;
    bool modulated;
    int64_t u = 0, v = 0;
    // The steps per pixel are the same on every row.
    int64_t du = toFixed(map.a);
    int64_t dv = toFixed(map.b);

    TextureSource(const Image* texture, const AffineTransform& map, const Sampling& sampling,
                  const Color4B& modulate, bool modulated)
        : texture(texture), map(map), sampling(sampling), modulate(modulate), modulated(modulated) {}

    void beginRow(float px, float py) {
        Vec2 t = map.apply({px, py});
        double offset = Linear ? 0.5 : 0.0;
        u = toFixed(double(t.x) - offset);
        v = toFixed(double(t.y) - offset);
    }

    // Narrows [first, last] to the steps i whose coordinate c + dc * i lies in [0, limit].
    static void narrow(int64_t c, int64_t dc, int64_t limit, int64_t& first, int64_t& last) {
        auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
        auto ceilDiv = [&](int64_t a, int64_t b) { return -floorDiv(-a, b); };
        if (dc == 0) {
            if (c < 0 || c > limit) {
                last = first - 1;
            }
            return;
        }
        int64_t a = ceilDiv(-c, dc), b = floorDiv(limit - c, dc);
        if (dc < 0) {
            a = ceilDiv(limit - c, dc);
            b = floorDiv(-c, dc);
        }
        first = std::max(first, a);
        last = std::min(last, b);
    }

    // The steps [first, last] of the next n whose samples (with their right and lower neighbours
    // when filtering) lie inside the picture; first = last = n when there are none.
    void insideSteps(int n, int64_t& first, int64_t& last) const {
        const int64_t margin = Linear ? 1 : 0;
        first = 0;
        last = n - 1;
        narrow(u, du, (int64_t(texture->width() - margin) << 16) - 1, first, last);
        narrow(v, dv, (int64_t(texture->height() - margin) << 16) - 1, first, last);
        if (last < first) {
            first = last = n;
        }
    }

    // Samples one pixel with wrapping or clamping at the picture's edges.
    uint32_t sampleAtEdge() {
        const int w = texture->width(), h = texture->height();
        uint32_t texel;
        if constexpr (Linear) {
            int64_t x0 = u >> 16, y0 = v >> 16;
            uint32_t fx = uint32_t((u >> 8) & 0xFF), fy = uint32_t((v >> 8) & 0xFF);
            int ix0 = wrapIndex(x0, w, sampling.wrapS), ix1 = wrapIndex(x0 + 1, w, sampling.wrapS);
            const PackedPixel* r0 = texture->row(wrapIndex(y0, h, sampling.wrapT));
            const PackedPixel* r1 = texture->row(wrapIndex(y0 + 1, h, sampling.wrapT));
            texel = bilinearPixel(r0[ix0], r0[ix1], r1[ix0], r1[ix1], fx, fy);
        } else {
            texel =
                texture->row(wrapIndex(v >> 16, h, sampling.wrapT))[wrapIndex(u >> 16, w, sampling.wrapS)];
        }
        u += du;
        v += dv;
        return texel;
    }

    void fill(uint32_t* out, int n) {
        const int w = texture->width();
        const PackedPixel* pixels = texture->data();
        // The steps whose samples (with their right and lower neighbours when filtering) lie inside
        // the picture need no wrapping or clamping; only the ends of a span reach the edges.
        int64_t first = 0, last = n - 1;
        insideSteps(n, first, last);
        int i = 0;
        for (; i < int(first); ++i) {
            out[i] = sampleAtEdge();
        }
        for (; i <= int(last) && i < n; ++i) {
            const PackedPixel* p = pixels + (v >> 16) * w + (u >> 16);
            if constexpr (Linear) {
                uint32_t a = p[0], b = p[1], c = p[w], d = p[w + 1];
                if ((a | b | c | d) == 0) {
                    out[i] = 0;
                } else {
                    uint32_t fx = uint32_t((u >> 8) & 0xFF), fy = uint32_t((v >> 8) & 0xFF);
                    out[i] = bilinearPixel(a, b, c, d, fx, fy);
                }
            } else {
                out[i] = *p;
            }
            u += du;
            v += dv;
        }
        for (; i < n; ++i) {
            out[i] = sampleAtEdge();
        }
        if (modulated) {
            modulateRun(out, n, modulate);
        }
    }
};

// ---- polygon scan conversion ----

// The polygon's non-horizontal edges, prepared once for the rows that cross them.
class Edges {
public:
    Edges(const Vec2* pts, int count) {
        if (count > int(kInline)) {
            spill_.resize(std::size_t(count));
        }
        Edge* out = data();
        for (int i = 0; i < count; ++i) {
            const Vec2& p = pts[i];
            const Vec2& q = pts[(i + 1) % count];
            if (p.y == q.y) {
                continue;
            }
            // In double: far-away corners must not overflow the product.
            out[n_++] = {double(p.x),       double(p.y),        double(q.x) - p.x,
                         double(q.y) - p.y, std::min(p.y, q.y), std::max(p.y, q.y)};
        }
    }

    // Pixel span of the row whose centre is at yc: [x0, x1), empty when x1 <= x0.
    void rowSpan(float yc, int& x0, int& x1) const {
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        const Edge* edges = data();
        for (int i = 0; i < n_; ++i) {
            const Edge& e = edges[i];
            if (yc < e.ymin || yc >= e.ymax) {
                continue;
            }
            double x = e.x + (double(yc) - e.y) * e.dx / e.dy;
            lo = std::min(lo, float(x));
            hi = std::max(hi, float(x));
        }
        if (hi < lo) {
            x0 = x1 = 0;
            return;
        }
        x0 = firstPixelFrom(lo);
        x1 = firstPixelFrom(hi);
    }

private:
    struct Edge {
        double x, y, dx, dy;
        float ymin, ymax;
    };
    static constexpr std::size_t kInline = 8;
    Edge* data() { return spill_.empty() ? inline_.data() : spill_.data(); }
    const Edge* data() const { return spill_.empty() ? inline_.data() : spill_.data(); }

    std::array<Edge, kInline> inline_{};
    std::vector<Edge> spill_;
    int n_ = 0;
};

#if defined(__x86_64__) && defined(__GNUC__)
#define COOK_RASTER_AVX2 1
// x * s / 255 on both channel pairs of eight pixels, rounded exactly like scalePixel.
__attribute__((target("avx2"))) inline __m256i scalePixels8(__m256i x, __m256i sv, __m256i m, __m256i round) {
    __m256i rb = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(x, m), sv), round);
    rb = _mm256_and_si256(
        _mm256_srli_epi32(_mm256_add_epi32(rb, _mm256_and_si256(_mm256_srli_epi32(rb, 8), m)), 8), m);
    __m256i ga =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(x, 8), m), sv), round);
    ga = _mm256_andnot_si256(m, _mm256_add_epi32(ga, _mm256_and_si256(_mm256_srli_epi32(ga, 8), m)));
    return _mm256_or_si256(rb, ga);
}

// The four texels of eight pixels blended by their bilinear weights (adding up to 256).
__attribute__((target("avx2"))) inline __m256i
weighLanes8(__m256i a, __m256i b, __m256i c, __m256i d, __m256i w00, __m256i w01, __m256i w10, __m256i w11) {
    return _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, w00), _mm256_mullo_epi32(b, w01)),
                            _mm256_add_epi32(_mm256_mullo_epi32(c, w10), _mm256_mullo_epi32(d, w11)));
}

__attribute__((target("avx2"))) inline __m256i weighTexels8(__m256i a, __m256i b, __m256i c, __m256i d,
                                                            __m256i w00, __m256i w01, __m256i w10,
                                                            __m256i w11, __m256i m) {
    __m256i rb = weighLanes8(_mm256_and_si256(a, m), _mm256_and_si256(b, m), _mm256_and_si256(c, m),
                             _mm256_and_si256(d, m), w00, w01, w10, w11);
    __m256i ga = weighLanes8(_mm256_and_si256(_mm256_srli_epi32(a, 8), m),
                             _mm256_and_si256(_mm256_srli_epi32(b, 8), m),
                             _mm256_and_si256(_mm256_srli_epi32(c, 8), m),
                             _mm256_and_si256(_mm256_srli_epi32(d, 8), m), w00, w01, w10, w11);
    return _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(rb, 8), m), _mm256_andnot_si256(m, ga));
}

// Premultiplied "over" of eight source pixels onto eight target pixels: src + dst x (1 - src alpha).
__attribute__((target("avx2"))) inline __m256i over8(__m256i src, __m256i dst, __m256i m, __m256i round) {
    // 255 - alpha as alpha ^ 255 (the same for 0..255), with m's low byte as the 255.
    __m256i keep = _mm256_xor_si256(_mm256_srli_epi32(src, 24), _mm256_srli_epi32(m, 16));
    return _mm256_add_epi32(src, scalePixels8(dst, keep, m, round));
}

// Blends a run of finished premultiplied pixels onto the target, eight at a time, exactly like
// BlendPremultipliedOver; returns how many (a multiple of eight) it did.
__attribute__((target("avx2"))) int blendOverAvx2(PackedPixel* dst, const uint32_t* src, int count) {
    const __m256i m = _mm256_set1_epi32(0x00FF00FF);
    const __m256i round = _mm256_set1_epi32(0x00800080);
    const int done = count & ~7;
    for (int i = 0; i < done; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, s)) {
            continue; // fully transparent: the target stays
        }
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        _mm256_storeu_si256(out, over8(s, _mm256_loadu_si256(out), m, round));
    }
    return done;
}

// Eight pixels at a time of the middle of a span (every texel inside the picture): bilinear
// sampling, fading by `opacity` (when Fade) and premultiplied blending, with the same integer
// arithmetic as the scalar path (two channels per 32-bit lane), so results match it bit for bit.
// Each pixel's two upper texels and two lower texels are fetched as 64-bit pairs. Processes all
// `count` pixels (the last block may be partial) and returns count; u and v advance with them.
template <bool Fade>
__attribute__((target("avx2"))) int
blendBilinearOverAvx2(PackedPixel* dst, int count, const PackedPixel* pixels, int w, int64_t& u, int64_t& v,
                      int64_t du, int64_t dv, uint32_t opacity) {
    if (count <= 0) {
        return 0;
    }
    const int blocks = (count + 7) / 8;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i U = _mm256_add_epi32(_mm256_set1_epi32(int32_t(u)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(du))));
    __m256i V = _mm256_add_epi32(_mm256_set1_epi32(int32_t(v)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(dv))));
    const __m256i stepU = _mm256_set1_epi32(int32_t(du * 8)), stepV = _mm256_set1_epi32(int32_t(dv * 8));
    const __m256i width = _mm256_set1_epi32(w);
    const __m256i m = _mm256_set1_epi32(0x00FF00FF);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i round = _mm256_set1_epi32(0x00800080);
    const __m256i half = _mm256_set1_epi32(128);
    const __m256i full = _mm256_set1_epi32(256);
    const __m256i fade = _mm256_set1_epi32(int32_t(opacity));
    // Pixels 0, 1, 4, 5 in one pair of vectors and 2, 3, 6, 7 in the other: the pairs then separate
    // into left and right texels in pixel order with one in-lane shuffle each.
    for (int b = 0; b < blocks; ++b) {
        const int lanes = std::min(8, count - b * 8);
        __m256i idx =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(V, 16), width), _mm256_srai_epi32(U, 16));
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), idx);
        for (int k = lanes; k < 8; ++k) {
            at[k] = at[0]; // past the span: read texels known to be inside, the result is dropped
        }
        auto pairs = [](const PackedPixel* row, const int* at, int i, int j) {
            __m128d x = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at[i])));
            return _mm_castpd_si128(_mm_loadh_pd(x, reinterpret_cast<const double*>(row + at[j])));
        };
        const __m256 up0 =
            _mm256_castsi256_ps(_mm256_setr_m128i(pairs(pixels, at, 0, 1), pairs(pixels, at, 4, 5)));
        const __m256 up1 =
            _mm256_castsi256_ps(_mm256_setr_m128i(pairs(pixels, at, 2, 3), pairs(pixels, at, 6, 7)));
        const __m256 lo0 =
            _mm256_castsi256_ps(_mm256_setr_m128i(pairs(pixels + w, at, 0, 1), pairs(pixels + w, at, 4, 5)));
        const __m256 lo1 =
            _mm256_castsi256_ps(_mm256_setr_m128i(pairs(pixels + w, at, 2, 3), pairs(pixels + w, at, 6, 7)));
        const __m256i a = _mm256_castps_si256(_mm256_shuffle_ps(up0, up1, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m256i bq = _mm256_castps_si256(_mm256_shuffle_ps(up0, up1, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m256i c = _mm256_castps_si256(_mm256_shuffle_ps(lo0, lo1, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m256i d = _mm256_castps_si256(_mm256_shuffle_ps(lo0, lo1, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(U, 8), byte);
        const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(V, 8), byte);
        U = _mm256_add_epi32(U, stepU);
        V = _mm256_add_epi32(V, stepV);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, bq), _mm256_or_si256(c, d));
        if (_mm256_testz_si256(any, any)) {
            continue; // all eight samples transparent: the target stays
        }
        const __m256i w11 = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(fx, fy), half), 8);
        const __m256i w01 = _mm256_sub_epi32(fx, w11), w10 = _mm256_sub_epi32(fy, w11);
        const __m256i w00 = _mm256_add_epi32(_mm256_sub_epi32(_mm256_sub_epi32(full, fx), fy), w11);
        __m256i src = weighTexels8(a, bq, c, d, w00, w01, w10, w11, m);
        if constexpr (Fade) {
            src = scalePixels8(src, fade, m, round);
        }
        PackedPixel* out = dst + b * 8;
        if (lanes == 8) {
            auto* target = reinterpret_cast<__m256i*>(out);
            _mm256_storeu_si256(target, over8(src, _mm256_loadu_si256(target), m, round));
        } else {
            // The end of the span: blend through a full block so nothing past it is touched.
            alignas(32) PackedPixel block[8] = {};
            std::copy(out, out + lanes, block);
            auto* staged = reinterpret_cast<__m256i*>(block);
            _mm256_store_si256(staged, over8(src, _mm256_load_si256(staged), m, round));
            std::copy(block, block + lanes, out);
        }
    }
    u += du * count;
    v += dv * count;
    return count;
}

bool cpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Blends n finished source pixels into dst.
template <class Blend> void blendPixels(const Blend& blend, PackedPixel* dst, const uint32_t* src, int n) {
    int i = 0;
#if defined(COOK_RASTER_AVX2)
    if constexpr (std::is_same_v<Blend, BlendPremultipliedOver>) {
        if (cpuHasAvx2()) {
            i = blendOverAvx2(dst, src, n);
        }
    }
#endif
    for (; i < n; ++i) {
        dst[i] = blend.apply(src[i], dst[i]);
    }
}

// Fills n pixels from the source and blends them into dst.
template <class Source, class Blend>
void blendRun(Source& source, const Blend& blend, PackedPixel* dst, int n) {
    uint32_t buffer[kChunk];
    source.fill(buffer, n);
    blendPixels(blend, dst, buffer, n);
}

#if defined(__SSE2__)
// The most common draw, a filtered, faded sprite with premultiplied blending, in one pass: the
// middle of a span (all four texels inside the picture) is sampled, faded and blended in 16-bit
// lanes; the ends go through the general path.
inline void blendRun(TextureSource<true>& source, const BlendPremultipliedOver& blend, PackedPixel* dst,
                     int n) {
    const Color4B& m = source.modulate;
    const bool uniform = m.r == m.a && m.g == m.a && m.b == m.a;
    if (!uniform && source.modulated) {
        blendRun<TextureSource<true>, BlendPremultipliedOver>(source, blend, dst, n);
        return;
    }
    int64_t first = 0, last = n - 1;
    source.insideSteps(n, first, last);
    if (last - first < 8) {
        blendRun<TextureSource<true>, BlendPremultipliedOver>(source, blend, dst, n);
        return;
    }
    // Edge pixels before the middle.
    uint32_t edge[kChunk];
    for (int i = 0; i < int(first); ++i) {
        edge[i] = source.sampleAtEdge();
    }
    if (source.modulated) {
        modulateRun(edge, int(first), m);
    }
    blendPixels(blend, dst, edge, int(first));
    const int w = source.texture->width();
    const PackedPixel* pixels = source.texture->data();
    const __m128i zero = _mm_setzero_si128();
    const uint32_t fade = source.modulated ? m.a : 255u;
    const __m128i fadeLanes = _mm_set1_epi16(int16_t(fade));
    const __m128i half = _mm_set1_epi16(128);
    // x * s / 255 per 16-bit lane, rounded exactly like scalePixel (x * s + 128 stays below 2^16).
    auto scaleLanes = [&](__m128i x, __m128i sv) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, sv), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    int64_t u = source.u, v = source.v;
    const int64_t du = source.du, dv = source.dv;
    int start = int(first);
#if defined(COOK_RASTER_AVX2)
    if (cpuHasAvx2()) {
        const int middle = int(last - first) + 1;
        start += fade != 255
                     ? blendBilinearOverAvx2<true>(dst + start, middle, pixels, w, u, v, du, dv, fade)
                     : blendBilinearOverAvx2<false>(dst + start, middle, pixels, w, u, v, du, dv, fade);
    }
#endif
    for (int i = start; i <= int(last); ++i) {
        const PackedPixel* p = pixels + (v >> 16) * w + (u >> 16);
        const int fx = int((u >> 8) & 0xFF), fy = int((v >> 8) & 0xFF);
        u += du;
        v += dv;
        if ((p[0] | p[1] | p[w] | p[w + 1]) == 0) {
            continue;
        }
        // The same four weights as bilinearPixel: (a w00 + b w01) + (c w10 + d w11), then >> 8.
        const int w11 = (fx * fy + 128) >> 8, w01 = fx - w11, w10 = fy - w11, w00 = 256 - fx - fy + w11;
        __m128i ab = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        __m128i cd = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + w)), zero);
        __m128i wab = _mm_set_epi16(int16_t(w01), int16_t(w01), int16_t(w01), int16_t(w01), int16_t(w00),
                                    int16_t(w00), int16_t(w00), int16_t(w00));
        __m128i wcd = _mm_set_epi16(int16_t(w11), int16_t(w11), int16_t(w11), int16_t(w11), int16_t(w10),
                                    int16_t(w10), int16_t(w10), int16_t(w10));
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(ab, wab), _mm_mullo_epi16(cd, wcd));
        __m128i texel = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_si128(t, 8)), 8);
        if (fade != 255) {
            texel = scaleLanes(texel, fadeLanes);
        }
        // Over: texel + dst x (1 - texel alpha).
        __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(texel, 0xFF));
        __m128i d = scaleLanes(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst[i])), zero), keep);
        dst[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(texel, d), zero)));
    }
    source.u = u;
    source.v = v;
    // Edge pixels after the middle.
    int rest = n - int(last) - 1;
    for (int i = 0; i < rest; ++i) {
        edge[i] = source.sampleAtEdge();
    }
    if (source.modulated) {
        modulateRun(edge, rest, m);
    }
    blendPixels(blend, dst + int(last) + 1, edge, rest);
}
#endif

// Calls fn(y, x0, x1) for every row y of the polygon inside the clip with its covered pixels
// [x0, x1) (non-empty); stops early, returning false, when fn returns false.
template <class Fn> bool forEachSpan(const PixelRect& clip, const Vec2* pts, int count, Fn&& fn) {
    float top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    int y0 = std::max(clip.y0, firstPixelFrom(top));
    int y1 = std::min(clip.y1, firstPixelFrom(bottom));
    if (y1 <= y0) {
        return true;
    }
    const Edges edges(pts, count);
    for (int y = y0; y < y1; ++y) {
        int x0, x1;
        edges.rowSpan(float(y) + 0.5f, x0, x1);
        x0 = std::max(x0, clip.x0);
        x1 = std::min(x1, clip.x1);
        if (x1 > x0 && !fn(y, x0, x1)) {
            return false;
        }
    }
    return true;
}

template <class Source, class Blend>
void scan(Image& target, const PixelRect& clip, const Vec2* pts, int count, Source source, Blend blend) {
    forEachSpan(clip, pts, count, [&](int y, int x0, int x1) {
        source.beginRow(float(x0) + 0.5f, float(y) + 0.5f);
        PackedPixel* row = target.row(y);
        for (int x = x0; x < x1; x += kChunk) {
            blendRun(source, blend, row + x, std::min(kChunk, x1 - x));
        }
        return true;
    });
}

template <class Source>
void scanWithBlend(Image& target, const PixelRect& clip, const Vec2* pts, int count, const Source& source,
                   const BlendFunc& blend) {
    if (blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        scan(target, clip, pts, count, source, BlendPremultipliedOver{});
    } else if (blend == BlendFunc{gl::ZERO, gl::ONE_MINUS_SRC_ALPHA}) {
        scan(target, clip, pts, count, source, BlendErase{});
    } else if (blend == BlendFunc::DISABLE) {
        scan(target, clip, pts, count, source, BlendReplace{});
    } else {
        scan(target, clip, pts, count, source, BlendGeneric{blend});
    }
}

// A texture drawn one texel per pixel at a whole-pixel offset: rows are blended straight from the
// picture without any sampling arithmetic (backgrounds, render textures on screen). Returns false,
// drawing nothing, when some pixel would need a texel outside the picture (the general path then
// clamps or wraps).
template <class Blend>
bool blitAligned(Image& target, const PixelRect& clip, const Vec2* pts, int count, const Image& texture,
                 int offX, int offY, Blend blend) {
    bool inside = forEachSpan(clip, pts, count, [&](int y, int x0, int x1) {
        int ty = y + offY;
        return ty >= 0 && ty < texture.height() && x0 + offX >= 0 && x1 + offX <= texture.width();
    });
    if (!inside) {
        return false;
    }
    forEachSpan(clip, pts, count, [&](int y, int x0, int x1) {
        const PackedPixel* src = texture.row(y + offY) + x0 + offX;
        PackedPixel* dst = target.row(y);
        if constexpr (std::is_same_v<Blend, BlendReplace>) {
            std::copy(src, src + (x1 - x0), dst + x0);
        } else {
            blendPixels(blend, dst + x0, src, x1 - x0);
        }
        return true;
    });
    return true;
}

// True for a whole number of pixels within the range any picture's offset fits in.
bool isWhole(float v) {
    return std::fabs(v) < float(1 << 24) && std::fabs(v - std::round(v)) < 1e-4f;
}

bool polygonHasArea(const Vec2* pts, int count) {
    double area = 0.0;
    for (int i = 0; i < count; ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % count];
        area += double(p.x) * q.y - double(p.y) * q.x;
    }
    return std::fabs(area) > 1e-6 && std::isfinite(area);
}

} // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool isKnownBlendFactor(uint32_t f) {
    return f == gl::ZERO || f == gl::ONE || (f >= gl::SRC_COLOR && f <= gl::ONE_MINUS_DST_COLOR);
}

void fillPolygon(Image& target, const PixelRect& clipIn, const Vec2* pts, int count, const Color4B& colour,
                 const BlendFunc& blend) {
    PixelRect clip = clipIn.intersect(PixelRect::of(target));
    if (count < 3 || clip.empty() || !polygonHasArea(pts, count)) {
        return;
    }
    scanWithBlend(target, clip, pts, count, SolidSource{packPixel(colour)}, blend);
}

void drawTexturedPolygon(Image& target, const PixelRect& clipIn, const Vec2* pts, int count,
                         const Image& texture, const AffineTransform& map, const Sampling& sampling,
                         const Color4B& modulate, const BlendFunc& blend) {
    PixelRect clip = clipIn.intersect(PixelRect::of(target));
    if (count < 3 || clip.empty() || texture.empty() || !polygonHasArea(pts, count)) {
        return;
    }
    const bool modulated = modulate != Color4B::WHITE;
    const bool unitMap = map.a == 1.f && map.b == 0.f && map.c == 0.f && map.d == 1.f;
    if (unitMap && !modulated && isWhole(map.tx) && isWhole(map.ty)) {
        int ox = int(std::lround(map.tx)), oy = int(std::lround(map.ty));
        bool done = false;
        if (blend == BlendFunc::ALPHA_PREMULTIPLIED) {
            done = blitAligned(target, clip, pts, count, texture, ox, oy, BlendPremultipliedOver{});
        } else if (blend == BlendFunc::DISABLE) {
            done = blitAligned(target, clip, pts, count, texture, ox, oy, BlendReplace{});
        }
        if (done) {
            return;
        }
        // Nearest sampling gives the same texels as linear on this grid; fall through otherwise.
    }
    const bool linear = sampling.filter == Filter::Linear && !(unitMap && isWhole(map.tx) && isWhole(map.ty));
    if (linear) {
        scanWithBlend(target, clip, pts, count,
                      TextureSource<true>{&texture, map, sampling, modulate, modulated}, blend);
    } else {
        scanWithBlend(target, clip, pts, count,
                      TextureSource<false>{&texture, map, sampling, modulate, modulated}, blend);
    }
}

void drawLine(Image& target, const PixelRect& clip, Vec2 from, Vec2 to, float width, const Color4B& colour,
              const BlendFunc& blend) {
    Vec2 dir = (to - from).normalized();
    if (dir == Vec2::ZERO) {
        return;
    }
    Vec2 n = Vec2{-dir.y, dir.x} * (width * 0.5f);
    Vec2 quad[4] = {from + n, to + n, to - n, from - n};
    fillPolygon(target, clip, quad, 4, colour, blend);
}

} // namespace engine::raster
