/*
 * Reads the text of a texture atlas into pages and named regions, and maps points of a region to
 * pixels of its page. Atlas::parse walks the text line by line and keeps two flags, inPage and
 * inRegion, that decide whether a line is a page name, a region name or a property. Region
 * properties go through applyRegionKey as they come, and finishRegion fills in defaults and checks
 * the numbers once the region's last line is known. The first error ends the walk, and the caller
 * then gets a log line and a null atlas, not a partial one.
 */
#include "engine/spine/Atlas.h"

#include <charconv>
#include <cstdint>

#include "engine/Log.h"

namespace engine::spine {
namespace {

// Lines are cut at '\n' alone, so this is also where the '\r' of a CRLF line ending goes.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Gives one entry more than there are commas: "1, 2," becomes "1", "2" and "", and empty input
// becomes a single empty entry.
std::vector<std::string_view> splitValues(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        out.push_back(trim(s.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return out;
}

// The whole text must be one decimal integer in int range: "-5" passes, while "", "+5", "12px" and
// an overflowing number fail. After a failure such as "12px", out may already hold the 12.
bool parseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Reads exactly `count` integers into `out`; false when the values are not that.
bool parseInts(const std::vector<std::string_view>& values, size_t count, int* out) {
    if (values.size() < count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!parseInt(values[i], out[i])) {
            return false;
        }
    }
    return true;
}

// Records which properties a region has been given, because the values cannot tell: an x of 0 is a
// valid position. finishRegion reads these flags.
struct RegionFields {
    bool hasPosition = false;
    bool hasSize = false;
    bool hasOriginal = false;
};

// Applies one "key: values" line to a region; returns an error text, empty when fine.
std::string applyRegionKey(AtlasRegion& r, RegionFields& f, std::string_view key,
                           const std::vector<std::string_view>& v) {
    int n[4] = {0, 0, 0, 0};
    if (key == "xy") {
        if (!parseInts(v, 2, n))
            return "bad xy";
        r.x = n[0];
        r.y = n[1];
        f.hasPosition = true;
    } else if (key == "size") {
        // Negative sizes are refused here; the signs of x and y are left to finishRegion, which
        // compares them with the page.
        if (!parseInts(v, 2, n) || n[0] < 0 || n[1] < 0)
            return "bad size";
        r.width = n[0];
        r.height = n[1];
        f.hasSize = true;
    } else if (key == "bounds") {
        if (!parseInts(v, 4, n) || n[2] < 0 || n[3] < 0)
            return "bad bounds";
        r.x = n[0];
        r.y = n[1];
        r.width = n[2];
        r.height = n[3];
        f.hasPosition = f.hasSize = true;
    } else if (key == "orig") {
        if (!parseInts(v, 2, n) || n[0] < 0 || n[1] < 0)
            return "bad orig";
        r.originalWidth = n[0];
        r.originalHeight = n[1];
        f.hasOriginal = true;
    } else if (key == "offset") {
        if (!parseInts(v, 2, n))
            return "bad offset";
        r.offsetX = n[0];
        r.offsetY = n[1];
    } else if (key == "offsets") {
        if (!parseInts(v, 4, n) || n[2] < 0 || n[3] < 0)
            return "bad offsets";
        r.offsetX = n[0];
        r.offsetY = n[1];
        r.originalWidth = n[2];
        r.originalHeight = n[3];
        f.hasOriginal = true;
    } else if (key == "rotate") {
        std::string_view value = v.empty() ? std::string_view() : v[0];
        // A region is either upright or turned by a quarter, so other angles, such as 180, are
        // errors.
        if (value == "true" || value == "90") {
            r.rotated = true;
        } else if (value == "false" || value == "0") {
            r.rotated = false;
        } else {
            return "unsupported rotate value";
        }
    }
    // A key that matches no branch also ends here without an error, so unknown properties are
    // skipped.
    return {};
}

// The largest page side: the largest picture the engine reads. Region numbers are checked against
// the page (or this side when the page gives no size), so mapping them into the page cannot
// overflow.
constexpr int kLargestPageSide = 8192;

std::string finishRegion(AtlasRegion& r, const RegionFields& f, const AtlasPage& page) {
    if (!f.hasPosition || !f.hasSize) {
        return "region '" + r.name + "' lacks its position or size";
    }
    // Without an original size the region counts as untrimmed: the packed size stands in for it.
    if (!f.hasOriginal) {
        r.originalWidth = r.width;
        r.originalHeight = r.height;
    }
    // The 64-bit type matters for the sums below: x may be near the int maximum, and adding a
    // width in int could overflow before the comparison.
    const int64_t pageWidth = page.width > 0 ? page.width : kLargestPageSide;
    const int64_t pageHeight = page.height > 0 ? page.height : kLargestPageSide;
    // A rotated region keeps its upright width and height but takes up swapped sides on the page:
    // 30 x 8 covers 8 pixels across and 30 down.
    const int64_t footprintWidth = r.rotated ? r.height : r.width;
    const int64_t footprintHeight = r.rotated ? r.width : r.height;
    if (r.x < 0 || r.y < 0 || r.x + footprintWidth > pageWidth || r.y + footprintHeight > pageHeight) {
        return "region '" + r.name + "' lies outside its page of " + std::to_string(pageWidth) + " x " +
               std::to_string(pageHeight) + " pixels";
    }
    auto withinPage = [](int v) { return v >= -kLargestPageSide && v <= kLargestPageSide; };
    if (!withinPage(r.originalWidth) || !withinPage(r.originalHeight) || !withinPage(r.offsetX) ||
        !withinPage(r.offsetY)) {
        return "region '" + r.name + "' has an original size or offset beyond " +
               std::to_string(kLargestPageSide) + " pixels";
    }
    return {};
}

} // namespace

// u and v run over the original, untrimmed picture from its top left, while offsetY counts from
// the bottom. With originalHeight 100, offsetY 10 and height 60, packedTop is 30, so v = 0.5 lands
// at qy = 20. Points in the trimmed margin fall outside the packed part.
Vec2 AtlasRegion::pagePixelOf(float u, float v) const {
    // Into the packed part's own top-down frame, then into the page.
    float packedTop = static_cast<float>(originalHeight - offsetY - height);
    float qx = u * static_cast<float>(originalWidth) - static_cast<float>(offsetX);
    float qy = v * static_cast<float>(originalHeight) - packedTop;
    return pagePixelOfPacked(qx, qy);
}

Vec2 AtlasRegion::pagePixelOfPacked(float qx, float qy) const {
    // Moving right in the upright picture moves up the page. With x 10, y 20, width 30 and height
    // 8, the packed top left (0, 0) maps to (10, 50) and the bottom right (30, 8) to (18, 20).
    if (rotated) {
        return {static_cast<float>(x) + qy, static_cast<float>(y + width) - qx};
    }
    return {static_cast<float>(x) + qx, static_cast<float>(y) + qy};
}

std::shared_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& folder,
                                    const std::string& sourceName) {
    auto atlas = std::make_shared<Atlas>();
    bool inPage = false;
    bool inRegion = false;
    RegionFields fields;
    std::string error;
    int lineNumber = 0;

    // Finishes the open region, if there is one. It must run before inPage changes or another
    // region is added, since it works on regions_.back() and on fields.
    auto closeRegion = [&]() {
        if (inRegion && error.empty()) {
            AtlasRegion& region = atlas->regions_.back();
            error = finishRegion(region, fields, atlas->pages_[size_t(region.pageIndex)]);
        }
        inRegion = false;
    };

    size_t pos = 0;
    while (pos <= text.size() && error.empty()) {
        size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? end : end - pos);
        // Moving past text.size() ends the loop after the last line, even when that line has no
        // '\n'.
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        std::string_view line = trim(raw);
        if (line.empty()) {
            closeRegion();
            // A blank line ends the page, so the next line without a colon names a new page;
            // otherwise it would name a region.
            inPage = false;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            closeRegion();
            if (!inPage) {
                AtlasPage page;
                page.name = std::string(line);
                page.imagePath = folder.empty() ? page.name : folder + "/" + page.name;
                atlas->pages_.push_back(std::move(page));
                inPage = true;
            } else {
                AtlasRegion region;
                region.name = std::string(line);
                region.pageIndex = static_cast<int>(atlas->pages_.size()) - 1;
                atlas->regions_.push_back(std::move(region));
                // The flags must start afresh, or this region would pass as positioned because the
                // one before it was.
                fields = RegionFields{};
                inRegion = true;
            }
            continue;
        }
        std::string_view key = trim(line.substr(0, colon));
        std::vector<std::string_view> values = splitValues(line.substr(colon + 1));
        if (inRegion) {
            error = applyRegionKey(atlas->regions_.back(), fields, key, values);
        } else if (inPage) {
            int n[2] = {0, 0};
            if (key == "size") {
                if (!parseInts(values, 2, n) || n[0] < 0 || n[1] < 0 || n[0] > kLargestPageSide ||
                    n[1] > kLargestPageSide) {
                    error = "bad page size";
                } else {
                    atlas->pages_.back().width = n[0];
                    atlas->pages_.back().height = n[1];
                }
            }
        } else {
            error = "property before the first page";
        }
        // Only property errors get a line number; those from closeRegion name the region and leave
        // the loop through continue.
        if (!error.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + error;
        }
    }
    // The last region may have no line after it to close it.
    closeRegion();
    if (error.empty() && atlas->pages_.empty()) {
        error = "no pages";
    }
    if (!error.empty()) {
        log("spine: atlas " + sourceName + ": " + error);
        return nullptr;
    }
    return atlas;
}

// Linear search in which the first of several equal names wins. The result points into regions_,
// so it is valid no longer than the atlas.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& r : regions_) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

} // namespace engine::spine
