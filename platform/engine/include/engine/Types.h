/*
 * Defines small values that are copied freely and share no mutable state. Rect is built from Vec2
 * and Size, and AffineTransform maps points, directions and whole rectangles; after chains two
 * transforms and inverted undoes one. Colours exist as bytes and as floats, with a conversion from
 * bytes to floats, and BlendFunc pairs a source with a destination factor. Named constants are
 * declared inside their type and defined just below it.
 */
#pragma once
// Value types shared by the whole engine: points, sizes, rectangles, colours, affine transforms and
// blend functions. Geometry is in points with the origin at the bottom left and y up; angles given to
// nodes are in degrees, clockwise.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison without tolerance: results that differ only by rounding are unequal, and a
    // NaN coordinate makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: (3, 4) gives 25, to be held against a limit of 5
    // * 5.
    [[nodiscard]] float lengthSquared() const { return x * x + y * y; }
    [[nodiscard]] float distance(const Vec2& o) const { return (*this - o).length(); }
    [[nodiscard]] float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector, negative when clockwise, zero when
    // parallel: (1, 0) and (0, 1) give 1.
    [[nodiscard]] float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Angle of the vector in radians, counter-clockwise from +x, in (-pi, pi].
    [[nodiscard]] float angle() const { return std::atan2(y, x); }
    [[nodiscard]] Vec2 normalized() const {
        float len = length();
        // A zero vector has no direction and stays zero, which avoids dividing by zero; (3, 4)
        // becomes (0.6, 0.8).
        return len > 0.f ? Vec2{x / len, y / len} : Vec2{};
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}
// A constant of the type's own kind can be defined only once the type is complete, so it stands
// outside the struct. As an inline variable it may appear in every source that includes this
// header.
inline constexpr Vec2 Vec2::ZERO{0.f, 0.f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.f, 0.f};

// The size is not checked. A negative width puts getMaxX left of getMinX, and containsPoint then
// accepts no point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    [[nodiscard]] constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge intersect.
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const {
        // Two rectangles are apart exactly when one ends before the other begins on some axis.
        // With x spans 0..10 and 10..20 the test 10 < 10 fails, so they count as meeting.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

// A default colour is white, not black.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // The channels are copied without being multiplied by alpha: red with alpha 128 is {255, 0, 0,
    // 128}.
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B TRANSPARENT_BLACK;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
// With premultiplied blending this adds nothing and keeps the destination whole, unlike BLACK,
// which covers it.
inline constexpr Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};

struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 onto 0..1, so 255 gives 1 and 51 gives 0.2. Being explicit, it never happens
    // silently in a call.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    [[nodiscard]] constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Applies only the linear part (for directions and sizes).
    [[nodiscard]] constexpr Vec2 applyToVector(const Vec2& v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // The lowest and highest x and y of the four transformed corners of `r`.
    void applyToRectCorners(const Rect& r, Vec2& low, Vec2& high) const {
        const Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                                 apply({r.getMaxX(), r.getMaxY()}), apply({r.getMinX(), r.getMaxY()})};
        // Starts from a real corner, not from zero; otherwise a box spanning 5..8 would be
        // stretched to reach the origin.
        low = high = corners[0];
        for (const Vec2& p : corners) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // The smallest upright rectangle holding the four transformed corners of `r`.
    [[nodiscard]] Rect applyToRect(const Rect& r) const {
        Vec2 low, high;
        applyToRectCorners(r, low, high);
        // Under a quarter turn counter-clockwise, the rectangle (0, 0, 2, 1) has corners from (-1,
        // 0) to (0, 2), so the result is (-1, 0, 1, 2).
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // The transform that applies `first`, then this one.
    [[nodiscard]] constexpr AffineTransform after(const AffineTransform& first) const {
        // Order matters. scaling(2, 2).after(translation(3, 0)) has tx = 2 * 3 = 6 and takes (1,
        // 0) to (8, 0); the other way round tx is 3 and the point lands on (5, 0).
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    // The inverse. A singular transform has none: the result is all zeros.
    [[nodiscard]] AffineTransform inverted() const {
        float det = a * d - b * c;
        // Only a determinant of exactly zero counts as singular; a tiny one still yields an
        // inverse, with very large entries. The all-zero result sends every point to the origin,
        // so callers that care have to check for it.
        if (det == 0.f) {
            return {0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
        }
        float inv = 1.f / det;
        // For a = d = 2, b = c = 0, tx = 6, ty = 0 the determinant is 4, giving a = 0.5 and tx =
        // -12 / 4 = -3; the point 8 goes back to 4 - 3 = 1.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    static constexpr AffineTransform translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Rotation by `radians` counter-clockwise.
    static AffineTransform rotation(float radians) {
        // A quarter turn takes (1, 0) to (0, 1). Node angles run the other way and in degrees, so
        // 90 there corresponds to -pi/2 here.
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0.f, 0.f};
    }

    static const AffineTransform IDENTITY;
};

// Empty braces suffice because the member defaults already form the identity.
inline constexpr AffineTransform AffineTransform::IDENTITY{};

// Blend factors use the OpenGL ES values, so game code can pass GL constants straight through.
namespace gl {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t SRC_ALPHA = 0x0302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t DST_ALPHA = 0x0304;
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

struct BlendFunc {
    // The defaults equal ALPHA_PREMULTIPLIED.
    uint32_t src = gl::ONE;
    uint32_t dst = gl::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Premultiplied alpha, the default of every sprite.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
// For colours not yet multiplied by alpha: at alpha 0.5 a channel of 0.8 adds 0.4 to half of the
// destination.
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
// The destination is kept in full, so drawing can only brighten it; source alpha scales how much
// is added.
inline constexpr BlendFunc BlendFunc::ADDITIVE{gl::SRC_ALPHA, gl::ONE};
// Source times one plus destination times zero: the source replaces what was there, whatever its
// alpha.
inline constexpr BlendFunc BlendFunc::DISABLE{gl::ONE, gl::ZERO};

} // namespace engine
