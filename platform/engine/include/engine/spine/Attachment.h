#pragma once
// What a slot can show: a textured quad (region), a textured triangle mesh, or an invisible
// polygon (bounding box). Attachments are immutable once loaded and owned by their skin; the
// atlas regions they point to belong to the atlas, which the SkeletonData keeps alive.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/spine/Atlas.h"

namespace engine::spine {

class Bone;
class Slot;

enum class AttachmentType { Region, Mesh, BoundingBox };

class Attachment {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    [[nodiscard]] AttachmentType getType() const { return type_; }
    [[nodiscard]] const std::string& getName() const { return name_; }

    // The attachment's vertices in skeleton space (the skeleton node's own space, y up) under the
    // current world transforms of the slot's bone, or of the weighting bones.
    [[nodiscard]] virtual std::vector<Vec2> computeWorldVertices(const Slot& slot) const = 0;

protected:
    Attachment(AttachmentType type, std::string name) : type_(type), name_(std::move(name)) {}

private:
    AttachmentType type_;
    std::string name_;
};

// Where a region attachment sits in its bone's space, in skeleton units after the load scale.
struct RegionPlacement {
    float x = 0.f, y = 0.f;
    float rotation = 0.f; // degrees, counter-clockwise
    float scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f; // size of the original (unstripped) picture
};

// A picture from the atlas drawn as a quad. Corners are in the order bottom left, bottom right,
// top right, top left; stripped transparent edges are left out of the quad.
class RegionAttachment final : public Attachment {
public:
    RegionAttachment(std::string name, std::string path, const RegionPlacement& placement,
                     const Color4F& color, const AtlasRegion& region);

    [[nodiscard]] const std::string& getPath() const { return path_; }
    [[nodiscard]] const RegionPlacement& getPlacement() const { return placement_; }
    [[nodiscard]] const Color4F& getColor() const { return color_; }
    [[nodiscard]] const AtlasRegion& getRegion() const { return *region_; }
    // The quad's corners in the bone's space.
    [[nodiscard]] const std::array<Vec2, 4>& getLocalCorners() const { return localCorners_; }
    // The quad's corners in page pixels (y down), matching the corners above.
    [[nodiscard]] const std::array<Vec2, 4>& getPagePixels() const { return pagePixels_; }

    [[nodiscard]] std::array<Vec2, 4> computeWorldCorners(const Bone& bone) const;
    [[nodiscard]] std::vector<Vec2> computeWorldVertices(const Slot& slot) const override;

private:
    std::string path_;
    RegionPlacement placement_;
    Color4F color_;
    const AtlasRegion* region_;
    std::array<Vec2, 4> localCorners_;
    std::array<Vec2, 4> pagePixels_;
};

// Vertices either in one bone's space (unweighted), or weighted over several bones.
// Weighted layout: for each vertex, `bones` holds the influence count n followed by n bone
// indices, and `vertices` holds x, y, weight for each of those n influences (x, y in that bone's
// space). Unweighted layout: `bones` is empty and `vertices` holds x, y per vertex.
struct VertexData {
    std::vector<int> bones;
    std::vector<float> vertices;
    size_t vertexCount = 0;

    [[nodiscard]] bool isWeighted() const { return !bones.empty(); }
};

class VertexAttachment : public Attachment {
public:
    [[nodiscard]] const VertexData& getVertexData() const { return vertexData_; }
    [[nodiscard]] size_t getVertexCount() const { return vertexData_.vertexCount; }
    [[nodiscard]] std::vector<Vec2> computeWorldVertices(const Slot& slot) const override;

protected:
    VertexAttachment(AttachmentType type, std::string name, VertexData vertices)
        : Attachment(type, std::move(name)), vertexData_(std::move(vertices)) {}

private:
    VertexData vertexData_;
};

// A picture from the atlas drawn as triangles over its vertices.
class MeshAttachment final : public VertexAttachment {
public:
    // `regionUVs`: per vertex u, v over the original picture (0..1, v down).
    MeshAttachment(std::string name, std::string path, VertexData vertices,
                   const std::vector<float>& regionUVs, std::vector<uint16_t> triangles, const Color4F& color,
                   const AtlasRegion& region);

    [[nodiscard]] const std::string& getPath() const { return path_; }
    [[nodiscard]] const Color4F& getColor() const { return color_; }
    [[nodiscard]] const AtlasRegion& getRegion() const { return *region_; }
    // Vertex indices, three per triangle, each below getVertexCount().
    [[nodiscard]] const std::vector<uint16_t>& getTriangles() const { return triangles_; }
    // Per vertex, its place in the page in pixels (y down).
    [[nodiscard]] const std::vector<Vec2>& getPagePixels() const { return pagePixels_; }

private:
    std::string path_;
    Color4F color_;
    const AtlasRegion* region_;
    std::vector<uint16_t> triangles_;
    std::vector<Vec2> pagePixels_;
};

// An invisible polygon for hit tests.
class BoundingBoxAttachment final : public VertexAttachment {
public:
    BoundingBoxAttachment(std::string name, VertexData vertices)
        : VertexAttachment(AttachmentType::BoundingBox, std::move(name), std::move(vertices)) {}
};

} // namespace engine::spine
