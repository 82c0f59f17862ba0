#include "engine/render/Raster.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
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

#if defined(__x86_64__) && defined(__GNUC__)
#define COOK_RASTER_AVX2 1
#endif

std::atomic<bool> vectorInstructionsAllowed{true};

#if defined(COOK_RASTER_AVX2)
bool cpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && vectorInstructionsAllowed.load(std::memory_order_relaxed);
}
#endif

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
    struct RowStart {};
    [[nodiscard]] RowStart rowStart(float, float) const { return {}; }
    void beginRow(const RowStart&) {}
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
    // Without branches: the values come from picture positions nothing predicts. std::min keeps
    // a NaN, std::max then replaces it by the low end.
    const double clamped = std::max(-kLimit, std::min(texels, kLimit));
    // llround, inline: the truncation and the remainder are exact in this range.
    const double scaled = clamped * kFixedOne;
    const auto whole = int64_t(scaled);
    const double rest = scaled - double(whole);
    return whole + int64_t(rest >= 0.5) - int64_t(rest <= -0.5);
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

// Where a filtered picture's samples can be other than transparent for one draw: a sample at position
// (x, y) (texels, half a texel in, as TextureSource steps them) reads the texels at floor(x),
// floor(x) + 1 and floor(y), floor(y) + 1, clamped to the picture; when all four are transparent it
// is transparent black, which premultiplied "over" leaves the target as it is. Samples that can read
// a visible texel lie within lo[k] <= a x + b y <= hi[k] for the directions of VisibleTexels: the
// octagon around the visible texels (and the copies clamping makes of those on the picture's edges,
// as far as the draw reaches), widened by the reach of a sample and a texel of margin. Rows are
// narrowed to it; the pixels left out would not have changed.
struct Coverage {
    bool narrows = false; // false: whole rows are drawn
    double lo[VisibleTexels::kDirections] = {}, hi[VisibleTexels::kDirections] = {};
};

#if defined(COOK_RASTER_AVX2)
// The widest and highest picture the eight-pixel loops sample: every 16.16 texel position inside it
// fits 31 bits.
constexpr int kLaneTexels = 1 << 14;

// Filters n pixels from 16.16 position (u, v) on, stepping by (du, dv), eight at a time: every
// sample and its right and lower neighbours inside the picture, the positions up to eight pixels
// past the end fitting 32 bits.
void sampleInsideAvx2(const Image& texture, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                      uint32_t* out);
#endif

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
    Coverage coverage; // where rows may be narrowed to

    TextureSource(const Image* texture, const AffineTransform& map, const Sampling& sampling,
                  const Color4B& modulate, bool modulated)
        : texture(texture), map(map), sampling(sampling), modulate(modulate), modulated(modulated) {}

    // The texel position of a row's first pixel centre (px, py), then taking it up.
    struct RowStart {
        int64_t u, v;
    };
    [[nodiscard]] RowStart rowStart(float px, float py) const {
        Vec2 t = map.apply({px, py});
        double offset = Linear ? 0.5 : 0.0;
        return {toFixed(double(t.x) - offset), toFixed(double(t.y) - offset)};
    }
    void beginRow(const RowStart& start) {
        u = start.u;
        v = start.v;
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

    // True when the positions of a row's n pixels starting at `start`, and of the 8 after them,
    // fit 32 bits (what the eight-pixel loop steps in).
    [[nodiscard]] bool fitsLanes(const RowStart& start, int n) const {
        constexpr int64_t kLimit = int64_t(1) << 30;
        auto fits = [&](int64_t c, int64_t dc) {
            const int64_t end = c + dc * (n + 8);
            return c > -kLimit && c < kLimit && end > -kLimit && end < kLimit;
        };
        return fits(start.u, du) && fits(start.v, dv);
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

    // Brings the position back onto the picture along the axes that repeat: whole periods of the
    // picture change neither the texels a sample reads (wrapIndex) nor its fractions.
    void wrapRepeats() {
        auto wrap = [](int64_t c, int size) {
            const int64_t period = int64_t(size) << 16;
            const int64_t m = c % period;
            return m < 0 ? m + period : m;
        };
        if (sampling.wrapS == Wrap::Repeat) {
            u = wrap(u, texture->width());
        }
        if (sampling.wrapT == Wrap::Repeat) {
            v = wrap(v, texture->height());
        }
    }

    // n pixels whose samples (with their right and lower neighbours when filtering) all lie inside
    // the picture.
    void fillInside(uint32_t* out, int n) {
#if defined(COOK_RASTER_AVX2)
        if constexpr (Linear) {
            if (n >= 8 && texture->width() <= kLaneTexels && texture->height() <= kLaneTexels &&
                fitsLanes({u, v}, n) && cpuHasAvx2()) {
                sampleInsideAvx2(*texture, u, v, du, dv, n, out);
                u += du * n;
                v += dv * n;
                return;
            }
        }
#endif
        const int w = texture->width();
        const PackedPixel* pixels = texture->data();
        for (int i = 0; i < n; ++i) {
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
    }

    void fill(uint32_t* out, int n) {
        // The steps whose samples lie inside the picture need no wrapping or clamping. Clamped, only
        // the ends of a span reach the edges; repeating, the span is back on the picture after each
        // of its seams.
        const bool repeats = sampling.wrapS == Wrap::Repeat || sampling.wrapT == Wrap::Repeat;
        int i = 0;
        while (i < n) {
            wrapRepeats();
            int64_t first = 0, last = 0;
            insideSteps(n - i, first, last);
            const int begin = i + int(first);
            const int end = first == n - i ? n : i + int(last) + 1;
            for (; i < begin; ++i) {
                out[i] = sampleAtEdge();
            }
            fillInside(out + i, end - i);
            i = end;
            // The step off the picture; clamped, the rest of the span stays off it.
            for (; i < n && (i == end || !repeats); ++i) {
                out[i] = sampleAtEdge();
            }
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

    // The spans of rows [y, y + n) as rowSpan gives them, into x0[i], x1[i]; both arrays hold n
    // rounded up to a multiple of eight.
    void rowSpans(int y, int n, int* x0, int* x1) const {
#if defined(COOK_RASTER_AVX2)
        if (cpuHasAvx2()) {
            rowSpansAvx2(y, n, x0, x1);
            return;
        }
#endif
        for (int i = 0; i < n; ++i) {
            rowSpan(float(y + i) + 0.5f, x0[i], x1[i]);
        }
    }

private:
#if defined(COOK_RASTER_AVX2)
    // rowSpan for eight rows at a time: the same operations in the same order on each lane (four
    // rows per double vector), so the same roundings.
    __attribute__((target("avx2"))) void rowSpansAvx2(int y, int n, int* x0, int* x1) const {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const float inf = std::numeric_limits<float>::infinity();
        const Edge* edges = data();
        for (int i = 0; i < n; i += 8) {
            const __m256 yc = _mm256_add_ps(
                _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(y + i), lane)), _mm256_set1_ps(0.5f));
            const __m256d ycLow = _mm256_cvtps_pd(_mm256_castps256_ps128(yc));
            const __m256d ycHigh = _mm256_cvtps_pd(_mm256_extractf128_ps(yc, 1));
            __m256 lo = _mm256_set1_ps(inf), hi = _mm256_set1_ps(-inf);
            for (int k = 0; k < n_; ++k) {
                const Edge& e = edges[k];
                // Neither yc < ymin nor yc >= ymax.
                const __m256 crosses = _mm256_and_ps(_mm256_cmp_ps(yc, _mm256_set1_ps(e.ymin), _CMP_NLT_UQ),
                                                     _mm256_cmp_ps(yc, _mm256_set1_ps(e.ymax), _CMP_NGE_UQ));
                const __m256d ex = _mm256_set1_pd(e.x), ey = _mm256_set1_pd(e.y);
                const __m256d edx = _mm256_set1_pd(e.dx), edy = _mm256_set1_pd(e.dy);
                const __m256d xLow =
                    _mm256_add_pd(ex, _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(ycLow, ey), edx), edy));
                const __m256d xHigh =
                    _mm256_add_pd(ex, _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(ycHigh, ey), edx), edy));
                const __m256 x = _mm256_set_m128(_mm256_cvtpd_ps(xHigh), _mm256_cvtpd_ps(xLow));
                // std::min(lo, x) and std::max(hi, x): x where it is below lo (above hi).
                lo = _mm256_blendv_ps(lo, _mm256_min_ps(x, lo), crosses);
                hi = _mm256_blendv_ps(hi, _mm256_max_ps(x, hi), crosses);
            }
            const __m256i empty = _mm256_castps_si256(_mm256_cmp_ps(hi, lo, _CMP_LT_OQ));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(x0 + i),
                                _mm256_andnot_si256(empty, firstPixels8(lo)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(x1 + i),
                                _mm256_andnot_si256(empty, firstPixels8(hi)));
        }
    }

    // firstPixelFrom on eight coordinates.
    __attribute__((target("avx2"))) static __m256i firstPixels8(__m256 v) {
        const __m256 limit = _mm256_set1_ps(float(1 << 24)), lowest = _mm256_set1_ps(-float(1 << 24));
        const __m256 below = _mm256_blendv_ps(limit, v, _mm256_cmp_ps(v, limit, _CMP_LT_OQ));
        const __m256 clamped = _mm256_blendv_ps(lowest, below, _mm256_cmp_ps(v, lowest, _CMP_GT_OQ));
        const __m256 from = _mm256_sub_ps(clamped, _mm256_set1_ps(0.5f));
        const __m256i truncated = _mm256_cvttps_epi32(from);
        const __m256 stepUp = _mm256_cmp_ps(_mm256_cvtepi32_ps(truncated), from, _CMP_LT_OQ);
        return _mm256_sub_epi32(truncated, _mm256_castps_si256(stepUp));
    }
#endif

    struct Edge {
        double x, y, dx, dy;
        float ymin, ymax;
    };
    static constexpr std::size_t kInline = 8;
    Edge* data() {
        return spill_.empty() ? inline_.data() : spill_.data();
    }
    const Edge* data() const {
        return spill_.empty() ? inline_.data() : spill_.data();
    }

    std::array<Edge, kInline> inline_{};
    std::vector<Edge> spill_;
    int n_ = 0;
};

// A row of a polygon to draw: its pixels [x0, x1) and where its source starts.
template <class Source> struct ScanRow {
    int y, x0, x1;
    typename Source::RowStart start;
};

#if defined(COOK_RASTER_AVX2)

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

// Premultiplied "over" of eight source pixels onto eight target pixels: src + dst x (1 - src alpha).
__attribute__((target("avx2"))) inline __m256i over8(__m256i src, __m256i dst, __m256i m, __m256i round) {
    // 255 - alpha as alpha ^ 255 (the same for 0..255), with m's low byte as the 255.
    __m256i keep = _mm256_xor_si256(_mm256_srli_epi32(src, 24), _mm256_srli_epi32(m, 16));
    return _mm256_add_epi32(src, scalePixels8(dst, keep, m, round));
}

__attribute__((target("avx2"))) void copyPixelsAvx2(PackedPixel* dst, const PackedPixel* src, int n) {
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 16));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 24));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 8), b);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 16), c);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 24), d);
    }
    std::copy(src + i, src + n, dst + i);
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

// x * s / 255 in every 16-bit lane (x, s at most 255), rounded exactly like scalePixel:
// (t + (t >> 8)) >> 8 of t = x * s + 128 equals (t * 257) >> 16 for every t below 2^16.
__attribute__((target("avx2"))) inline __m256i scaleLanes16(__m256i x, __m256i s) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, s), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// Every 32-bit lane limited to [0, last].
__attribute__((target("avx2"))) inline __m256i clampLanes(__m256i i, __m256i last) {
    return _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), last);
}

// The left and right texels of pixels i and j, as four 32-bit lanes.
inline __m128i texelPairs(const PackedPixel* pixels, int i, int j) {
    const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + i));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(x), reinterpret_cast<const double*>(pixels + j)));
}

// The upper left, upper right, lower left and lower right texels of eight pixels whose upper left
// texels are at[0..7] of `upper` (`lower` the row below).
struct FourTexels {
    __m256i a, b, c, d;
};

__attribute__((target("avx2"))) inline FourTexels texelsAt(const PackedPixel* upper, const PackedPixel* lower,
                                                           const int* at) {
    // Pixels 0, 1, 4, 5 in one pair of vectors and 2, 3, 6, 7 in the other: the pairs then
    // separate into left and right texels in pixel order with one in-lane shuffle each.
    const __m256 up0 = _mm256_castsi256_ps(
        _mm256_setr_m128i(texelPairs(upper, at[0], at[1]), texelPairs(upper, at[4], at[5])));
    const __m256 up1 = _mm256_castsi256_ps(
        _mm256_setr_m128i(texelPairs(upper, at[2], at[3]), texelPairs(upper, at[6], at[7])));
    const __m256 lo0 = _mm256_castsi256_ps(
        _mm256_setr_m128i(texelPairs(lower, at[0], at[1]), texelPairs(lower, at[4], at[5])));
    const __m256 lo1 = _mm256_castsi256_ps(
        _mm256_setr_m128i(texelPairs(lower, at[2], at[3]), texelPairs(lower, at[6], at[7])));
    return {_mm256_castps_si256(_mm256_shuffle_ps(up0, up1, _MM_SHUFFLE(2, 0, 2, 0))),
            _mm256_castps_si256(_mm256_shuffle_ps(up0, up1, _MM_SHUFFLE(3, 1, 3, 1))),
            _mm256_castps_si256(_mm256_shuffle_ps(lo0, lo1, _MM_SHUFFLE(2, 0, 2, 0))),
            _mm256_castps_si256(_mm256_shuffle_ps(lo0, lo1, _MM_SHUFFLE(3, 1, 3, 1)))};
}

// One channel of each 16-bit half of four texels' lanes weighted by w00..w11 (adding up to 256)
// and divided by 256, as in bilinearPixel.
__attribute__((target("avx2"))) inline __m256i weighTexels16(__m256i a, __m256i b, __m256i c, __m256i d,
                                                             __m256i w00, __m256i w01, __m256i w10,
                                                             __m256i w11) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, w00), _mm256_mullo_epi16(b, w01)),
                         _mm256_add_epi16(_mm256_mullo_epi16(c, w10), _mm256_mullo_epi16(d, w11))),
        8);
}

// A colour that filtered samples are multiplied by, as factors for the 16-bit halves of the lanes
// bilinearPixels8 works in: red and blue, then green and alpha. A fade has its opacity in all four.
struct LaneTint {
    __m256i rb, ga;
};

__attribute__((target("avx2"))) inline LaneTint laneTint(const Color4B& m) {
    return {_mm256_set1_epi32(int32_t(uint32_t(m.r) | uint32_t(m.b) << 16)),
            _mm256_set1_epi32(int32_t(uint32_t(m.g) | uint32_t(m.a) << 16))};
}

// The four weights of bilinearPixel for fractions fx, fy below 256 (in both halves of each lane).
struct LaneWeights {
    __m256i w00, w01, w10, w11;
};

__attribute__((target("avx2"))) inline LaneWeights laneWeights(__m256i fx, __m256i fy) {
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256i w11 =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(fx, fy), _mm256_set1_epi16(128)), 8);
    return {_mm256_add_epi16(_mm256_sub_epi16(_mm256_sub_epi16(whole, fx), fy), w11),
            _mm256_sub_epi16(fx, w11), _mm256_sub_epi16(fy, w11), w11};
}

// Eight pixels filtered from their four texels (upper left, upper right, lower left, lower right)
// with the given weights, tinted when Fade: the arithmetic of bilinearPixel and modulatePixel
// (scalePixel for a fade).
template <bool Fade>
__attribute__((target("avx2"))) inline __m256i weighPixels8(__m256i a, __m256i b, __m256i c, __m256i d,
                                                            const LaneWeights& w, const LaneTint& fade) {
    const __m256i low = _mm256_set1_epi32(0x00FF00FF);
    __m256i rb = weighTexels16(_mm256_and_si256(a, low), _mm256_and_si256(b, low), _mm256_and_si256(c, low),
                               _mm256_and_si256(d, low), w.w00, w.w01, w.w10, w.w11);
    __m256i ga = weighTexels16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8), _mm256_srli_epi16(c, 8),
                               _mm256_srli_epi16(d, 8), w.w00, w.w01, w.w10, w.w11);
    if constexpr (Fade) {
        rb = scaleLanes16(rb, fade.rb);
        ga = scaleLanes16(ga, fade.ga);
    }
    return _mm256_or_si256(rb, _mm256_slli_epi16(ga, 8));
}

template <bool Fade>
__attribute__((target("avx2"))) inline __m256i bilinearPixels8(__m256i a, __m256i b, __m256i c, __m256i d,
                                                               __m256i fx, __m256i fy, const LaneTint& fade) {
    return weighPixels8<Fade>(a, b, c, d, laneWeights(fx, fy), fade);
}

// What stays of eight target pixels under sources whose 255 - alpha is `keep` (in both halves of
// each lane): every channel scaled like scalePixel.
__attribute__((target("avx2"))) inline __m256i keptOver(__m256i target, __m256i keep, __m256i low) {
    const __m256i rb = scaleLanes16(_mm256_and_si256(target, low), keep);
    const __m256i ga = scaleLanes16(_mm256_srli_epi16(target, 8), keep);
    return _mm256_or_si256(rb, _mm256_slli_epi16(ga, 8));
}

// Samples pixels [0, count) of a span (rounded up to a multiple of eight), U, V the 16.16 positions
// of its first eight pixels, stepping by stepU, stepV per eight.
//
// Clamping needs no test: a position is limited to the picture's texel centres, [0, w - 1] x
// [0, h - 1] texels, and its texels are read from there. On the last column (row) the fraction is
// then 0 and the texel right of (below) it, which the picture's spare memory holds, gets no weight:
// what bilinearPixel gives from the clamped texels, two copies of one texel whose weights add up to
// the same.
template <bool Fade>
__attribute__((target("avx2"), always_inline)) inline void
samplePairs(const Image& texture, __m256i U, __m256i V, __m256i stepU, __m256i stepV, int count,
            const LaneTint& fade, PackedPixel* sampled) {
    const int w = texture.width(), h = texture.height();
    const PackedPixel* pixels = texture.data();
    const PackedPixel* below = pixels + w;
    const __m256i width = _mm256_set1_epi32(w);
    const __m256i lastU = _mm256_set1_epi32((w - 1) << 16), lastV = _mm256_set1_epi32((h - 1) << 16);
    // Byte 1 of each lane (a position's fraction) into both 16-bit halves.
    const __m256i fraction = _mm256_setr_epi8(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1, 1, -1,
                                              1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1);
    // Where each pixel's upper pair of texels starts and its fractions, for the whole span before any
    // texel is read: the reads then never wait for the index arithmetic, and indices come from memory
    // rather than being extracted from vectors.
    alignas(32) int starts[kChunk + 8];
    alignas(32) int32_t fracX[kChunk + 8], fracY[kChunk + 8];
    for (int b = 0; b < count; b += 8) {
        const __m256i u = clampLanes(U, lastU), v = clampLanes(V, lastV);
        _mm256_store_si256(
            reinterpret_cast<__m256i*>(starts + b),
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, 16), width), _mm256_srli_epi32(u, 16)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(fracX + b), u);
        _mm256_store_si256(reinterpret_cast<__m256i*>(fracY + b), v);
        U = _mm256_add_epi32(U, stepU);
        V = _mm256_add_epi32(V, stepV);
    }
    for (int b = 0; b < count; b += 8) {
        const FourTexels t = texelsAt(pixels, below, starts + b);
        const __m256i fx =
            _mm256_shuffle_epi8(_mm256_load_si256(reinterpret_cast<const __m256i*>(fracX + b)), fraction);
        const __m256i fy =
            _mm256_shuffle_epi8(_mm256_load_si256(reinterpret_cast<const __m256i*>(fracY + b)), fraction);
        _mm256_store_si256(reinterpret_cast<__m256i*>(sampled + b),
                           bilinearPixels8<Fade>(t.a, t.b, t.c, t.d, fx, fy, fade));
    }
}

// Eight texels from `from` on, the i-th taken from spread[i].
__attribute__((target("avx2"))) inline __m256i spreadEight(const PackedPixel* from, __m256i spread) {
    return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), spread);
}

// The four texels of eight pixels whose upper left texels are first + spread[i] of `upper` (`lower`
// the row below), read nine at a time from `first` on.
__attribute__((target("avx2"))) inline FourTexels
spreadTexels(const PackedPixel* upper, const PackedPixel* lower, int first, __m256i spread) {
    return {spreadEight(upper + first, spread), spreadEight(upper + first + 1, spread),
            spreadEight(lower + first, spread), spreadEight(lower + first + 1, spread)};
}

// The same as samplePairs for a span along a row of the picture (no vertical step) that moves at
// most one texel a pixel to the right, as pictures drawn unturned at their size or enlarged do: both
// rows of texels and the vertical fraction are the same for the whole span, and the texels of eight
// pixels lie within nine neighbours, read at once and spread to the pixels.
template <bool Fade>
__attribute__((target("avx2"))) inline void samplePairsAlongRow(const Image& texture, __m256i U, int32_t v,
                                                                int32_t du, __m256i stepU, int count,
                                                                const LaneTint& fade, PackedPixel* sampled) {
    const int w = texture.width(), h = texture.height();
    const int32_t clampedV = std::clamp(v, 0, (h - 1) << 16);
    const PackedPixel* upper = texture.row(clampedV >> 16);
    const PackedPixel* lower = upper + w;
    const __m256i fy = _mm256_set1_epi16(int16_t((clampedV >> 8) & 0xFF));
    const int32_t lastCentre = (w - 1) << 16;
    const __m256i lastU = _mm256_set1_epi32(lastCentre);
    // Byte 1 of each lane (a position's fraction) into both 16-bit halves.
    const __m256i fraction = _mm256_setr_epi8(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1, 1, -1,
                                              1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1);
    // Where eight pixels span whole texels (an enlargement by 2, 4 or 8), the fractions, the weights
    // and the spread repeat from block to block wherever no position is clamped: they are worked out
    // at the first such block and kept.
    const bool repeating = (du * 8) % (1 << 16) == 0;
    bool kept = false;
    LaneWeights keptWeights{};
    __m256i keptSpread = _mm256_setzero_si256();
    int32_t firstU = _mm256_cvtsi256_si32(U);
    for (int b = 0; b < count; b += 8, firstU += du * 8) {
        // No position clamped, and the nine texels read from the first inside the row.
        if (repeating && firstU >= 0 && firstU + du * 7 < lastCentre && (firstU >> 16) + 9 <= w) {
            const int first = firstU >> 16;
            if (!kept) {
                const __m256i x0 = _mm256_srli_epi32(U, 16);
                keptSpread = _mm256_sub_epi32(x0, _mm256_set1_epi32(first));
                keptWeights = laneWeights(_mm256_shuffle_epi8(U, fraction), fy);
                kept = true;
            }
            U = _mm256_add_epi32(U, stepU);
            const FourTexels t = spreadTexels(upper, lower, first, keptSpread);
            _mm256_store_si256(reinterpret_cast<__m256i*>(sampled + b),
                               weighPixels8<Fade>(t.a, t.b, t.c, t.d, keptWeights, fade));
            continue;
        }
        const __m256i u = clampLanes(U, lastU);
        const __m256i x0 = _mm256_srli_epi32(u, 16);
        const __m256i fx = _mm256_shuffle_epi8(u, fraction);
        U = _mm256_add_epi32(U, stepU);
        // The first pixel's left texel is the leftmost of the eight.
        const int first = _mm256_cvtsi256_si32(x0);
        FourTexels t;
        if (first + 9 <= w) {
            const __m256i spread = _mm256_sub_epi32(x0, _mm256_set1_epi32(first));
            t = spreadTexels(upper, lower, first, spread);
        } else {
            // Near the row's end: nine texels from the first would reach past it.
            alignas(32) int at[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), x0);
            t = texelsAt(upper, lower, at);
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(sampled + b),
                           bilinearPixels8<Fade>(t.a, t.b, t.c, t.d, fx, fy, fade));
    }
}

// Samples pixels [0, count) of a span (rounded up to a multiple of eight) with clamped edges, U, V
// the positions of its first eight pixels (v the first's), stepping by du, dv per pixel: the
// quickest of the loops above that fits the picture and the steps.
template <bool Fade>
__attribute__((target("avx2"))) inline void
sampleSpan(const Image& texture, __m256i U, __m256i V, int32_t v, int32_t du, int32_t dv, __m256i stepU,
           __m256i stepV, int count, const LaneTint& fade, PackedPixel* sampled) {
    if (dv == 0 && du >= 0 && du <= (1 << 16)) {
        samplePairsAlongRow<Fade>(texture, U, v, du, stepU, count, fade, sampled);
    } else {
        samplePairs<Fade>(texture, U, V, stepU, stepV, count, fade, sampled);
    }
}

// A span's steps: per pixel (du, dv), from the first of eight pixels to each (laneU, laneV) and
// from one eight to the next (stepU, stepV).
struct LaneSteps {
    int32_t du, dv;
    __m256i laneU, laneV, stepU, stepV;
};

__attribute__((target("avx2"))) inline LaneSteps laneSteps(int32_t du, int32_t dv) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return {du,
            dv,
            _mm256_mullo_epi32(lane, _mm256_set1_epi32(du)),
            _mm256_mullo_epi32(lane, _mm256_set1_epi32(dv)),
            _mm256_set1_epi32(du * 8),
            _mm256_set1_epi32(dv * 8)};
}

// sampleSpan for the span whose first pixel samples (u, v).
template <bool Fade>
__attribute__((target("avx2"))) inline void sampleChunk(const Image& texture, const LaneSteps& steps,
                                                        int32_t u, int32_t v, int count, const LaneTint& fade,
                                                        PackedPixel* sampled) {
    sampleSpan<Fade>(texture, _mm256_add_epi32(_mm256_set1_epi32(u), steps.laneU),
                     _mm256_add_epi32(_mm256_set1_epi32(v), steps.laneV), v, steps.du, steps.dv, steps.stepU,
                     steps.stepV, count, fade, sampled);
}

__attribute__((target("avx2"))) void sampleInsideAvx2(const Image& texture, int64_t u, int64_t v, int64_t du,
                                                      int64_t dv, int n, uint32_t* out) {
    alignas(32) PackedPixel sampled[kChunk + 8];
    sampleChunk<false>(texture, laneSteps(int32_t(du), int32_t(dv)), int32_t(u), int32_t(v), n,
                       laneTint(Color4B::WHITE), sampled);
    std::copy(sampled, sampled + n, out);
}

// Filtered, tinted or faded (when Fade) "over" of whole rows of a polygon, eight pixels at a time: bilinear
// samples with the picture's edges clamped, and the same integer arithmetic as the scalar path
// (bilinearPixel, scalePixel, BlendPremultipliedOver), so results match it bit for bit. Each row
// gives its span and the 16.16 texel position of its first pixel; du, dv are the steps per pixel.
// Every position up to 8 pixels past a row's end must fit 32 bits (TextureSource::fitsLanes), and
// the picture must be at most kLaneTexels wide and high.
//
// Channels travel in pairs, red with blue and green with alpha, one per 16-bit half of a pixel's
// lane, so that every product (at most 255 x 256) and every sum of the four weighted texels fits
// 16 bits and eight pixels share each multiply without shuffling.
template <bool Fade>
__attribute__((target("avx2"))) void
blendBilinearClampedOverAvx2(Image& target, const ScanRow<TextureSource<true>>* rows, int rowCount,
                             const Image& texture, int32_t du, int32_t dv, const Color4B& tint) {
    const LaneSteps steps = laneSteps(du, dv);
    const __m256i low = _mm256_set1_epi32(0x00FF00FF);
    const LaneTint fade = laneTint(tint);
    // Byte 3 of each lane (alpha) into both 16-bit halves.
    const __m256i alphas = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1,
                                            3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const int targetWidth = target.width();
    for (int r = 0; r < rowCount; ++r) {
        const ScanRow<TextureSource<true>>& row = rows[r];
        auto u = int32_t(row.start.u), v = int32_t(row.start.v);
        // The target's pixels of the next row are asked for while this one is blended, pixel for
        // pixel from its start and a little further (it may be longer). Only asked for: the
        // addresses may lie outside the picture.
        const ScanRow<TextureSource<true>>& next = rows[std::min(r + 1, rowCount - 1)];
        const std::uintptr_t nextLine = reinterpret_cast<std::uintptr_t>(target.row(next.y)) +
                                        std::uintptr_t(std::intptr_t(next.x0 - row.x0) * 4);
        for (int x = row.x0; x < row.x1; x += kChunk) {
            const int count = std::min(kChunk, row.x1 - x);
            PackedPixel* dst = target.row(row.y) + x;
            const std::uintptr_t ahead = nextLine + std::uintptr_t(std::intptr_t(x) * 4);
            // The samples of the whole span first, then the blending: two short chains of dependent
            // steps per block instead of one long one.
            alignas(32) PackedPixel sampled[kChunk + 8];
            sampleChunk<Fade>(texture, steps, u, v, count, fade, sampled);
            // Over: src + dst x (255 - src alpha) / 255, added as whole pixels like the scalar path.
            int b = 0;
            for (; b + 8 <= count; b += 8) {
                _mm_prefetch(reinterpret_cast<const char*>(ahead + std::uintptr_t(b) * 4), _MM_HINT_T0);
                const __m256i src = _mm256_load_si256(reinterpret_cast<const __m256i*>(sampled + b));
                const __m256i keep = _mm256_xor_si256(_mm256_shuffle_epi8(src, alphas), low);
                auto* out = reinterpret_cast<__m256i*>(dst + b);
                _mm256_storeu_si256(out, _mm256_add_epi32(src, keptOver(_mm256_loadu_si256(out), keep, low)));
            }
            _mm_prefetch(reinterpret_cast<const char*>(ahead + std::uintptr_t(b) * 4), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead + std::uintptr_t(b + 16) * 4), _MM_HINT_T0);
            if (b < count) {
                // The end of the span: only its pixels change. Where the target's row goes on for
                // eight more pixels, the others are blended under a transparent source (which leaves
                // them as they are) with plain loads and stores; at the row's end only the span's
                // pixels are read and written.
                const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - b),
                                                        _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
                const __m256i src =
                    _mm256_and_si256(_mm256_load_si256(reinterpret_cast<const __m256i*>(sampled + b)), mask);
                const __m256i keep = _mm256_xor_si256(_mm256_shuffle_epi8(src, alphas), low);
                auto* out = reinterpret_cast<__m256i*>(dst + b);
                if (x + b + 8 <= targetWidth) {
                    _mm256_storeu_si256(out,
                                        _mm256_add_epi32(src, keptOver(_mm256_loadu_si256(out), keep, low)));
                } else {
                    auto* ints = reinterpret_cast<int*>(out);
                    const __m256i before = _mm256_maskload_epi32(ints, mask);
                    _mm256_maskstore_epi32(ints, mask, _mm256_add_epi32(src, keptOver(before, keep, low)));
                }
            }
            u += du * count;
            v += dv * count;
        }
    }
}

// Filtered, tinted (when Fade) pictures replacing the target, whole rows of a polygon eight pixels
// at a time, under the same conditions as blendBilinearClampedOverAvx2 and with the same samples:
// bilinearPixel and modulatePixel bit for bit.
template <bool Fade>
__attribute__((target("avx2"))) void
blendBilinearClampedReplaceAvx2(Image& target, const ScanRow<TextureSource<true>>* rows, int rowCount,
                                const Image& texture, int32_t du, int32_t dv, const Color4B& tint) {
    const LaneSteps steps = laneSteps(du, dv);
    const LaneTint fade = laneTint(tint);
    for (int r = 0; r < rowCount; ++r) {
        const ScanRow<TextureSource<true>>& row = rows[r];
        auto u = int32_t(row.start.u), v = int32_t(row.start.v);
        for (int x = row.x0; x < row.x1; x += kChunk) {
            const int count = std::min(kChunk, row.x1 - x);
            alignas(32) PackedPixel sampled[kChunk + 8];
            sampleChunk<Fade>(texture, steps, u, v, count, fade, sampled);
            copyPixelsAvx2(target.row(row.y) + x, sampled, count);
            u += du * count;
            v += dv * count;
        }
    }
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
// The most common draw, a filtered, faded sprite with premultiplied blending, in one pass: with
// AVX2 the whole span is sampled, faded and blended eight pixels at a time; otherwise the middle
// of a span (all four texels inside the picture) is, in 16-bit lanes, and the ends go through the
// general path.
inline void blendRun(TextureSource<true>& source, const BlendPremultipliedOver& blend, PackedPixel* dst,
                     int n) {
#if defined(COOK_RASTER_AVX2)
    if (cpuHasAvx2()) {
        blendRun<TextureSource<true>, BlendPremultipliedOver>(source, blend, dst, n);
        return;
    }
#endif
    source.wrapRepeats();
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

// Draws rows [0, n) of a polygon from the source.
template <class Source, class Blend>
void blendRows(Source& source, const Blend& blend, Image& target, const ScanRow<Source>* rows, int n) {
    for (int i = 0; i < n; ++i) {
        const ScanRow<Source>& r = rows[i];
        source.beginRow(r.start);
        PackedPixel* row = target.row(r.y);
        for (int x = r.x0; x < r.x1; x += kChunk) {
            blendRun(source, blend, row + x, std::min(kChunk, r.x1 - x));
        }
    }
}

#if defined(COOK_RASTER_AVX2)
// True when rows [0, n) of a filtered picture can take the eight-pixel loops: AVX2, clamped edges,
// a picture they can sample and positions that fit their lanes.
inline bool rowsFitLanes(const TextureSource<true>& source, const ScanRow<TextureSource<true>>* rows, int n) {
    const Image& texture = *source.texture;
    bool fit = cpuHasAvx2() && source.sampling.wrapS == Wrap::ClampToEdge &&
               source.sampling.wrapT == Wrap::ClampToEdge && texture.width() <= kLaneTexels &&
               texture.height() <= kLaneTexels;
    for (int i = 0; i < n && fit; ++i) {
        fit = source.fitsLanes(rows[i].start, rows[i].x1 - rows[i].x0);
    }
    return fit;
}

// Filtered sprites, tinted, faded or neither, with premultiplied blending and clamped edges: with
// AVX2 a batch of rows at a time, eight pixels per step.
inline void blendRows(TextureSource<true>& source, const BlendPremultipliedOver& blend, Image& target,
                      const ScanRow<TextureSource<true>>* rows, int n) {
    const Color4B& m = source.modulate;
    const Image& texture = *source.texture;
    if (!rowsFitLanes(source, rows, n)) {
        blendRows<TextureSource<true>, BlendPremultipliedOver>(source, blend, target, rows, n);
        return;
    }
    const auto du = int32_t(source.du), dv = int32_t(source.dv);
    if (source.modulated) {
        blendBilinearClampedOverAvx2<true>(target, rows, n, texture, du, dv, m);
    } else {
        blendBilinearClampedOverAvx2<false>(target, rows, n, texture, du, dv, Color4B::WHITE);
    }
}

// A colour over the target, eight pixels at a time and straight into its rows: the arithmetic of
// blendOverAvx2 and BlendPremultipliedOver. An opaque colour covers the pixels; a transparent one
// leaves them as they are.
__attribute__((target("avx2"))) void blendSolidOverAvx2(Image& target, const ScanRow<SolidSource>* rows,
                                                        int n, uint32_t colour) {
    if (colour == 0) {
        return;
    }
    const bool opaque = (colour >> 24) == 255;
    const __m256i m = _mm256_set1_epi32(0x00FF00FF);
    const __m256i round = _mm256_set1_epi32(0x00800080);
    const __m256i src = _mm256_set1_epi32(int32_t(colour));
    for (int r = 0; r < n; ++r) {
        PackedPixel* dst = target.row(rows[r].y) + rows[r].x0;
        const int count = rows[r].x1 - rows[r].x0;
        if (opaque) {
            std::fill(dst, dst + count, colour);
            continue;
        }
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            auto* out = reinterpret_cast<__m256i*>(dst + i);
            _mm256_storeu_si256(out, over8(src, _mm256_loadu_si256(out), m, round));
        }
        for (; i < count; ++i) {
            dst[i] = BlendPremultipliedOver::apply(colour, dst[i]);
        }
    }
}

inline void blendRows(SolidSource& source, const BlendPremultipliedOver& blend, Image& target,
                      const ScanRow<SolidSource>* rows, int n) {
    if (!cpuHasAvx2()) {
        blendRows<SolidSource, BlendPremultipliedOver>(source, blend, target, rows, n);
        return;
    }
    blendSolidOverAvx2(target, rows, n, source.colour);
}

// The same for filtered pictures replacing the target.
inline void blendRows(TextureSource<true>& source, const BlendReplace& blend, Image& target,
                      const ScanRow<TextureSource<true>>* rows, int n) {
    const Image& texture = *source.texture;
    if (!rowsFitLanes(source, rows, n)) {
        blendRows<TextureSource<true>, BlendReplace>(source, blend, target, rows, n);
        return;
    }
    const auto du = int32_t(source.du), dv = int32_t(source.dv);
    if (source.modulated) {
        blendBilinearClampedReplaceAvx2<true>(target, rows, n, texture, du, dv, source.modulate);
    } else {
        blendBilinearClampedReplaceAvx2<false>(target, rows, n, texture, du, dv, Color4B::WHITE);
    }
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
    constexpr int kRows = 32;
    alignas(32) int starts[kRows], ends[kRows];
    for (int y = y0; y < y1; y += kRows) {
        const int n = std::min(kRows, y1 - y);
        edges.rowSpans(y, n, starts, ends);
        for (int i = 0; i < n; ++i) {
            const int x0 = std::max(starts[i], clip.x0), x1 = std::min(ends[i], clip.x1);
            if (x1 > x0 && !fn(y + i, x0, x1)) {
                return false;
            }
        }
    }
    return true;
}

// Where the source starts on each of rows [0, n): at the centre of the row's first pixel.
template <class Source> void setRowStarts(const Source& source, ScanRow<Source>* rows, int n) {
    for (int i = 0; i < n; ++i) {
        rows[i].start = source.rowStart(float(rows[i].x0) + 0.5f, float(rows[i].y) + 0.5f);
    }
}

#if defined(COOK_RASTER_AVX2)
// toFixed on four positions: the same clamping, truncation and rounding.
__attribute__((target("avx2"))) inline __m256i toFixed4(__m256d texels) {
    const __m256d limit = _mm256_set1_pd(double(int64_t(1) << 30));
    // std::min(texels, limit), then std::max(-limit, that): a NaN goes to the low end.
    const __m256d clamped =
        _mm256_max_pd(_mm256_min_pd(limit, texels), _mm256_sub_pd(_mm256_setzero_pd(), limit));
    const __m256d scaled = _mm256_mul_pd(clamped, _mm256_set1_pd(kFixedOne));
    const __m256d whole = _mm256_round_pd(scaled, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d rest = _mm256_sub_pd(scaled, whole);
    // A whole number below 2^51 in magnitude, as a 64-bit integer: added to 1.5 x 2^52, it is
    // that sum's low bits.
    const __m256d magic = _mm256_set1_pd(6755399441055744.0);
    const __m256i integer =
        _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(whole, magic)), _mm256_castpd_si256(magic));
    const __m256i up = _mm256_castpd_si256(_mm256_cmp_pd(rest, _mm256_set1_pd(0.5), _CMP_GE_OQ));
    const __m256i down = _mm256_castpd_si256(_mm256_cmp_pd(rest, _mm256_set1_pd(-0.5), _CMP_LE_OQ));
    return _mm256_add_epi64(_mm256_sub_epi64(integer, up), down);
}

// TextureSource::rowStart for eight rows at a time, with the same operations in the same order on
// each lane (no fused multiply-adds: this code is built without them), so the same roundings.
// Narrows four rows (lengths n) whose first pixels' texel positions are x, y to the coverage (with
// a pixel of margin at each end): how many pixels each leaves out at its start (skip) and keeps.
__attribute__((target("avx2"))) inline void narrow4(const Coverage& coverage, const double* near,
                                                    const double* far, const double* stepped,
                                                    const double* perStep, __m256d x, __m256d y, __m256d n,
                                                    __m128i& skip, __m128i& keep) {
    __m256d first = _mm256_setzero_pd(), last = _mm256_sub_pd(n, _mm256_set1_pd(1.0));
    for (int k = 0; k < VisibleTexels::kDirections; ++k) {
        const __m256d at = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(VisibleTexels::kA[k]), x),
                                         _mm256_mul_pd(_mm256_set1_pd(VisibleTexels::kB[k]), y));
        if (stepped[k] == 0.0) {
            // The same all along the row: all in or all out.
            const __m256d out = _mm256_or_pd(_mm256_cmp_pd(at, _mm256_set1_pd(coverage.lo[k]), _CMP_LT_OQ),
                                             _mm256_cmp_pd(at, _mm256_set1_pd(coverage.hi[k]), _CMP_GT_OQ));
            last = _mm256_blendv_pd(last, _mm256_set1_pd(-1.0), out);
            continue;
        }
        const __m256d per = _mm256_set1_pd(perStep[k]);
        first = _mm256_max_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(near[k]), at), per), first);
        last = _mm256_min_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(far[k]), at), per), last);
    }
    const __m256d none = _mm256_cmp_pd(first, last, _CMP_NLE_UQ);
    const __m256d skipped = _mm256_max_pd(_mm256_floor_pd(first), _mm256_setzero_pd());
    const __m256d kept = _mm256_min_pd(_mm256_add_pd(_mm256_ceil_pd(last), _mm256_set1_pd(1.0)), n);
    const __m256d keptOrNone = _mm256_andnot_pd(none, kept);
    skip = _mm256_cvttpd_epi32(_mm256_min_pd(skipped, keptOrNone));
    keep = _mm256_cvttpd_epi32(keptOrNone);
}

template <bool Linear>
__attribute__((target("avx2"))) void setRowStartsAvx2(const AffineTransform& map, const Coverage& coverage,
                                                      int64_t du, int64_t dv,
                                                      ScanRow<TextureSource<Linear>>* rows, int n) {
    const __m256d offset = _mm256_set1_pd(Linear ? 0.5 : 0.0);
    const __m256 half = _mm256_set1_ps(0.5f);
    // Per direction of the coverage: the change per pixel, and the coverage's ends in pixels.
    double stepped[VisibleTexels::kDirections], perStep[VisibleTexels::kDirections];
    double near[VisibleTexels::kDirections], far[VisibleTexels::kDirections];
    for (int k = 0; k < VisibleTexels::kDirections && coverage.narrows; ++k) {
        stepped[k] = double(VisibleTexels::kA[k] * du + VisibleTexels::kB[k] * dv) / kFixedOne;
        perStep[k] = stepped[k] != 0.0 ? 1.0 / stepped[k] : 0.0;
        near[k] = stepped[k] < 0.0 ? coverage.hi[k] : coverage.lo[k];
        far[k] = stepped[k] < 0.0 ? coverage.lo[k] : coverage.hi[k];
    }
    for (int i = 0; i < n; i += 8) {
        const int m = std::min(8, n - i);
        // Gathered into vectors lane by lane: a vector load of just stored numbers would wait for
        // the stores.
        __m256i x0s, ys, n8;
        if (m == 8) {
            const ScanRow<TextureSource<Linear>>* r = rows + i;
            x0s = _mm256_setr_epi32(r[0].x0, r[1].x0, r[2].x0, r[3].x0, r[4].x0, r[5].x0, r[6].x0, r[7].x0);
            ys = _mm256_setr_epi32(r[0].y, r[1].y, r[2].y, r[3].y, r[4].y, r[5].y, r[6].y, r[7].y);
            n8 = _mm256_sub_epi32(
                _mm256_setr_epi32(r[0].x1, r[1].x1, r[2].x1, r[3].x1, r[4].x1, r[5].x1, r[6].x1, r[7].x1),
                x0s);
        } else {
            alignas(32) int xs[8] = {}, yv[8] = {}, lengths[8] = {};
            for (int k = 0; k < m; ++k) {
                xs[k] = rows[i + k].x0;
                yv[k] = rows[i + k].y;
                lengths[k] = rows[i + k].x1 - rows[i + k].x0;
            }
            x0s = _mm256_load_si256(reinterpret_cast<const __m256i*>(xs));
            ys = _mm256_load_si256(reinterpret_cast<const __m256i*>(yv));
            n8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(lengths));
        }
        const __m256 px = _mm256_add_ps(_mm256_cvtepi32_ps(x0s), half);
        const __m256 py = _mm256_add_ps(_mm256_cvtepi32_ps(ys), half);
        // map.apply: a x + c y + tx, b x + d y + ty.
        const __m256 tx = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(map.a), px), _mm256_mul_ps(_mm256_set1_ps(map.c), py)),
            _mm256_set1_ps(map.tx));
        const __m256 ty = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(map.b), px), _mm256_mul_ps(_mm256_set1_ps(map.d), py)),
            _mm256_set1_ps(map.ty));
        alignas(32) int64_t us[8], vs[8];
        const __m256d xLow = _mm256_sub_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(tx)), offset);
        const __m256d xHigh = _mm256_sub_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(tx, 1)), offset);
        const __m256d yLow = _mm256_sub_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(ty)), offset);
        const __m256d yHigh = _mm256_sub_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(ty, 1)), offset);
        _mm256_store_si256(reinterpret_cast<__m256i*>(us), toFixed4(xLow));
        _mm256_store_si256(reinterpret_cast<__m256i*>(us + 4), toFixed4(xHigh));
        _mm256_store_si256(reinterpret_cast<__m256i*>(vs), toFixed4(yLow));
        _mm256_store_si256(reinterpret_cast<__m256i*>(vs + 4), toFixed4(yHigh));
        if (!coverage.narrows) {
            for (int k = 0; k < m; ++k) {
                rows[i + k].start = {us[k], vs[k]};
            }
            continue;
        }
        // Narrowed rows start whole steps further: their pixels keep their positions.
        alignas(32) int skips[8], keeps[8];
        __m128i skip, keep;
        narrow4(coverage, near, far, stepped, perStep, xLow, yLow,
                _mm256_cvtepi32_pd(_mm256_castsi256_si128(n8)), skip, keep);
        _mm_store_si128(reinterpret_cast<__m128i*>(skips), skip);
        _mm_store_si128(reinterpret_cast<__m128i*>(keeps), keep);
        narrow4(coverage, near, far, stepped, perStep, xHigh, yHigh,
                _mm256_cvtepi32_pd(_mm256_extracti128_si256(n8, 1)), skip, keep);
        _mm_store_si128(reinterpret_cast<__m128i*>(skips + 4), skip);
        _mm_store_si128(reinterpret_cast<__m128i*>(keeps + 4), keep);
        for (int k = 0; k < m; ++k) {
            ScanRow<TextureSource<Linear>>& row = rows[i + k];
            row.start = {us[k] + skips[k] * du, vs[k] + skips[k] * dv};
            row.x1 = row.x0 + keeps[k];
            row.x0 += skips[k];
        }
    }
}
#endif

template <bool Linear>
void setRowStarts(const TextureSource<Linear>& source, ScanRow<TextureSource<Linear>>* rows, int n) {
#if defined(COOK_RASTER_AVX2)
    if (cpuHasAvx2()) {
        setRowStartsAvx2<Linear>(source.map, source.coverage, source.du, source.dv, rows, n);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) {
        rows[i].start = source.rowStart(float(rows[i].x0) + 0.5f, float(rows[i].y) + 0.5f);
    }
}

template <class Source, class Blend>
void scan(Image& target, const PixelRect& clip, const Vec2* pts, int count, Source source, Blend blend) {
    // Rows are set up a batch at a time before any of them is drawn, spans first, then where the
    // source starts: each is a chain of dependent arithmetic, which the processor then overlaps
    // from row to row.
    constexpr int kBatch = 32;
    std::array<ScanRow<Source>, kBatch> rows;
    int pending = 0;
    auto draw = [&] {
        setRowStarts(source, rows.data(), pending);
        blendRows(source, blend, target, rows.data(), pending);
        pending = 0;
    };
    forEachSpan(clip, pts, count, [&](int y, int x0, int x1) {
        ScanRow<Source>& r = rows[std::size_t(pending++)];
        r.y = y;
        r.x0 = x0;
        r.x1 = x1;
        if (pending == kBatch) {
            draw();
        }
        return true;
    });
    draw();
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

// Copies a row of n pixels.
inline void copyPixels(PackedPixel* dst, const PackedPixel* src, int n) {
#if defined(COOK_RASTER_AVX2)
    if (cpuHasAvx2()) {
        copyPixelsAvx2(dst, src, n);
        return;
    }
#endif
    std::copy(src, src + n, dst);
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
            copyPixels(dst + x0, src, x1 - x0);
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

// The first and last texel of row[x0..x1] that is not transparent black; false when there is none.
bool visibleRange(const PackedPixel* row, int x0, int x1, int& first, int& last) {
    int x = x0;
    while (x <= x1 && row[x] == 0) {
        ++x;
    }
    if (x > x1) {
        return false;
    }
    first = x;
    x = x1;
    while (row[x] == 0) { // stops at `first` at the latest
        --x;
    }
    last = x;
    return true;
}

#if defined(COOK_RASTER_AVX2)
// The coverage of a picture drawn filtered onto the polygon through `map` (target to texels).
Coverage coverageOf(const VisibleTexels& visible, const Image& texture, const Vec2* pts, int count,
                    const AffineTransform& map) {
    Coverage coverage;
    // How far the draw's samples reach: the polygon's corners in texels, half a texel in.
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (int i = 0; i < count; ++i) {
        const Vec2 t = map.apply(pts[i]);
        minX = std::min(minX, double(t.x) - 0.5);
        maxX = std::max(maxX, double(t.x) - 0.5);
        minY = std::min(minY, double(t.y) - 0.5);
        maxY = std::max(maxY, double(t.y) - 0.5);
    }
    // Positions far beyond the picture (or not numbers): whole rows.
    constexpr double kFar = double(1 << 20);
    if (!(minX > -kFar && maxX < kFar && minY > -kFar && maxY < kFar)) {
        return coverage;
    }
    const int w = texture.width(), h = texture.height();
    // Two texels of margin for rounding; a sample reads one texel right of and below its position.
    const double xLo = std::floor(minX) - 2.0, xHi = std::ceil(maxX) + 3.0;
    const double yLo = std::floor(minY) - 2.0, yHi = std::ceil(maxY) + 3.0;
    double lo[VisibleTexels::kDirections], hi[VisibleTexels::kDirections];
    std::copy(std::begin(visible.lo), std::end(visible.lo), lo);
    std::copy(std::begin(visible.hi), std::end(visible.hi), hi);
    auto take = [&](double y, double first, double last) {
        for (int k = 0; k < VisibleTexels::kDirections; ++k) {
            lo[k] = std::min(lo[k], VisibleTexels::kA[k] * first + VisibleTexels::kB[k] * y);
            hi[k] = std::max(hi[k], VisibleTexels::kA[k] * last + VisibleTexels::kB[k] * y);
        }
    };
    // Clamping repeats the edges' visible texels beyond the picture, as far as the samples reach.
    for (int end = 0; end < 2; ++end) {
        if (visible.leftRows[end] >= 0 && xLo < 0.0) {
            take(visible.leftRows[end], xLo, 0.0);
        }
        if (visible.rightRows[end] >= 0 && xHi > w - 1) {
            take(visible.rightRows[end], w - 1, xHi);
        }
    }
    if (visible.topTexels[0] >= 0 && yLo < 0.0) {
        const double first = visible.topTexels[0] == 0 ? std::min(0.0, xLo) : visible.topTexels[0];
        const double last =
            visible.topTexels[1] == w - 1 ? std::max(double(w - 1), xHi) : visible.topTexels[1];
        take(yLo, first, last);
    }
    if (visible.bottomTexels[0] >= 0 && yHi > h - 1) {
        const double first = visible.bottomTexels[0] == 0 ? std::min(0.0, xLo) : visible.bottomTexels[0];
        const double last =
            visible.bottomTexels[1] == w - 1 ? std::max(double(w - 1), xHi) : visible.bottomTexels[1];
        take(yHi, first, last);
    }
    coverage.narrows = true;
    for (int k = 0; k < VisibleTexels::kDirections; ++k) {
        // A sample reaches less than one texel each way from the texels it reads; a twentieth of
        // a texel of margin for rounding.
        const double reach = std::abs(VisibleTexels::kA[k]) + std::abs(VisibleTexels::kB[k]) + 0.05;
        coverage.lo[k] = lo[k] - reach;
        coverage.hi[k] = hi[k] + reach;
    }
    return coverage;
}
#endif

} // namespace

VisibleTexels VisibleTexels::of(const Image& picture) {
    VisibleTexels visible;
    std::fill(std::begin(visible.lo), std::end(visible.lo), std::numeric_limits<double>::infinity());
    std::fill(std::begin(visible.hi), std::end(visible.hi), -std::numeric_limits<double>::infinity());
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y) {
        int first = 0, last = 0;
        if (!visibleRange(picture.row(y), 0, w - 1, first, last)) {
            continue;
        }
        visible.any = true;
        for (int k = 0; k < kDirections; ++k) {
            visible.lo[k] = std::min(visible.lo[k], double(kA[k] * first + kB[k] * y));
            visible.hi[k] = std::max(visible.hi[k], double(kA[k] * last + kB[k] * y));
        }
        if (first == 0) {
            visible.leftRows[0] = visible.leftRows[0] < 0 ? y : visible.leftRows[0];
            visible.leftRows[1] = y;
        }
        if (last == w - 1) {
            visible.rightRows[0] = visible.rightRows[0] < 0 ? y : visible.rightRows[0];
            visible.rightRows[1] = y;
        }
        if (y == 0) {
            visible.topTexels[0] = first;
            visible.topTexels[1] = last;
        }
        if (y == h - 1) {
            visible.bottomTexels[0] = first;
            visible.bottomTexels[1] = last;
        }
    }
    return visible;
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void useVectorInstructions(bool enabled) {
    vectorInstructionsAllowed.store(enabled, std::memory_order_relaxed);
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
                         const Color4B& modulate, const BlendFunc& blend, const VisibleTexels* visible) {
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
        TextureSource<true> source{&texture, map, sampling, modulate, modulated};
        const bool fadeOnly =
            modulate.r == modulate.a && modulate.g == modulate.a && modulate.b == modulate.a;
        if (visible && blend == BlendFunc::ALPHA_PREMULTIPLIED && fadeOnly &&
            sampling.wrapS == Wrap::ClampToEdge && sampling.wrapT == Wrap::ClampToEdge) {
            if (!visible->any) {
                return; // every sample transparent: "over" changes nothing
            }
#if defined(COOK_RASTER_AVX2)
            // The vector loop's rows are narrowed to where the picture is visible.
            if (texture.width() <= kLaneTexels && texture.height() <= kLaneTexels && cpuHasAvx2()) {
                source.coverage = coverageOf(*visible, texture, pts, count, map);
            }
#endif
        }
        scanWithBlend(target, clip, pts, count, source, blend);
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
