#pragma once
// A texture atlas in the skeleton tool's text format: pages (one picture each) and the named
// regions packed into them. The atlas is pure data; the skeleton node loads the page pictures.
//
// Text layout, one entry per line, a blank line between pages:
//
//     page.png                  the page's picture, relative to the atlas file's folder
//     size: 256, 128            page properties "key: values" (size, format, filter, repeat, pma)
//     regionName                a line without a colon starts a region
//       rotate: false           false / true (or 0 / 90): true means stored turned 90 degrees
//                               counter-clockwise, so the region covers size.height x size.width
//       xy: 2, 4                top-left corner in the page, in pixels, y down
//       size: 100, 50           packed size of the picture (its own orientation)
//       orig: 120, 60           size before transparent edges were stripped (default: size)
//       offset: 10, 5           where the packed part sits in the original, from its bottom left
//       index: -1               ignored, like any other key
//
// The newer "bounds: x, y, w, h" and "offsets: x, y, origW, origH" spellings are read too.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"

namespace engine::spine {

struct AtlasPage {
    std::string name;      // as written in the atlas
    std::string imagePath; // the atlas file's folder joined with the name
    int width = 0;         // from "size:", 0 when the atlas does not say
    int height = 0;
};

struct AtlasRegion {
    std::string name;
    int pageIndex = 0;
    int x = 0, y = 0;          // top-left of the packed footprint in the page, y down
    int width = 0, height = 0; // packed size, in the picture's own orientation
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0; // packed part inside the original, from its bottom left
    bool rotated = false;

    // Maps a point of the original picture, given as fractions (u right, v down, 0..1 over the
    // original size), to page pixels (y down). Points in stripped edges land outside the footprint.
    [[nodiscard]] Vec2 pagePixelOf(float u, float v) const;
    // Maps a point of the packed part (pixels from its top left, y down, picture orientation) to
    // page pixels.
    [[nodiscard]] Vec2 pagePixelOfPacked(float qx, float qy) const;
};

class Atlas {
public:
    // Parses atlas text. `folder` is prefixed to page names (empty: none). Returns null on
    // malformed text and writes one log line naming `sourceName` and the fault.
    static std::shared_ptr<Atlas> parse(std::string_view text, const std::string& folder,
                                        const std::string& sourceName);

    [[nodiscard]] const std::vector<AtlasPage>& pages() const { return pages_; }
    [[nodiscard]] const std::vector<AtlasRegion>& regions() const { return regions_; }
    // The first region with this name, or null.
    [[nodiscard]] const AtlasRegion* findRegion(std::string_view name) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

} // namespace engine::spine
