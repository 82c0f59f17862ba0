/*
 * Computes where attachments lie in the skeleton's space and which page pixels their vertices
 * show. The constructors do the work that does not depend on the pose: corners in the bone's space
 * and pixel positions on the atlas page. The computeWorldVertices methods then apply the current
 * bone transforms on each call, so those must be up to date beforehand. Pixel positions and
 * vertices share one order, which lets the drawing code pair them by index.
 */
#include "engine/spine/Attachment.h"

#include <cmath>

#include "engine/spine/Skeleton.h"

namespace engine::spine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.f;

} // namespace

// Keeps a pointer to region, so the atlas that owns it must outlive the attachment.
RegionAttachment::RegionAttachment(std::string name, std::string path, const RegionPlacement& placement,
                                   const Color4F& color, const AtlasRegion& region)
    : Attachment(AttachmentType::Region, std::move(name)), path_(std::move(path)), placement_(placement),
      color_(color), region_(&region) {
    // The attachment's size covers the original picture; the quad covers only the packed part.
    const RegionPlacement& p = placement_;
    // Units per original pixel, or 0 for an empty original, which avoids a division by zero. With
    // p.width 200 over 100 original pixels the factor is 2; an offsetX of 10 and a packed width of
    // 50 then give left = -80 and right = 20.
    float perPixelX = region.originalWidth > 0 ? p.width / static_cast<float>(region.originalWidth) : 0.f;
    float perPixelY = region.originalHeight > 0 ? p.height / static_cast<float>(region.originalHeight) : 0.f;
    float left = -0.5f * p.width + static_cast<float>(region.offsetX) * perPixelX;
    float bottom = -0.5f * p.height + static_cast<float>(region.offsetY) * perPixelY;
    float right = left + static_cast<float>(region.width) * perPixelX;
    float top = bottom + static_cast<float>(region.height) * perPixelY;
    // Applied from the last to the first: scale, then rotate, then move. Another order would scale
    // or turn the offset p.x, p.y as well.
    AffineTransform place = AffineTransform::translation(p.x, p.y)
                                .after(AffineTransform::rotation(p.rotation * kRadiansPerDegree))
                                .after(AffineTransform::scaling(p.scaleX, p.scaleY));
    localCorners_ = {place.apply({left, bottom}), place.apply({right, bottom}), place.apply({right, top}),
                     place.apply({left, top})};
    float w = static_cast<float>(region.width);
    float h = static_cast<float>(region.height);
    // Same corner order as localCorners_: bottom left, bottom right, top right, top left. Page
    // rows grow downwards, so the bottom corners take h and the top ones 0.
    pagePixels_ = {region.pagePixelOfPacked(0.f, h), region.pagePixelOfPacked(w, h),
                   region.pagePixelOfPacked(w, 0.f), region.pagePixelOfPacked(0.f, 0.f)};
}

std::array<Vec2, 4> RegionAttachment::computeWorldCorners(const Bone& bone) const {
    std::array<Vec2, 4> out;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = bone.localToWorld(localCorners_[i]);
    }
    return out;
}

std::vector<Vec2> RegionAttachment::computeWorldVertices(const Slot& slot) const {
    std::array<Vec2, 4> corners = computeWorldCorners(slot.getBone());
    return {corners.begin(), corners.end()};
}

std::vector<Vec2> VertexAttachment::computeWorldVertices(const Slot& slot) const {
    const VertexData& d = vertexData_;
    std::vector<Vec2> out;
    out.reserve(d.vertexCount);
    // Unweighted vertices are plain x, y pairs in the space of the slot's own bone.
    if (!d.isWeighted()) {
        const Bone& bone = slot.getBone();
        for (size_t i = 0; i + 1 < d.vertices.size(); i += 2) {
            out.push_back(bone.localToWorld({d.vertices[i], d.vertices[i + 1]}));
        }
        return out;
    }
    const std::vector<Bone>& bones = slot.getSkeleton().getBones();
    size_t b = 0; // position in d.bones
    size_t v = 0; // position in d.vertices
    for (size_t i = 0; i < d.vertexCount; ++i) {
        // Each vertex has a run in d.bones, its influence count and then that many bone indices,
        // and one x, y, weight triple per influence in d.vertices. Two vertices with bones {2, 0,
        // 3, 1, 3} use 9 floats.
        int influences = d.bones[b++];
        Vec2 sum;
        for (int k = 0; k < influences; ++k, v += 3) {
            const Bone& bone = bones[static_cast<size_t>(d.bones[b++])];
            // The position is relative to the influencing bone. World points (10, 0) at weight
            // 0.75 and (20, 0) at 0.25 add up to (12.5, 0); weights are not normalised, so they
            // need to sum to 1.
            sum += bone.localToWorld({d.vertices[v], d.vertices[v + 1]}) * d.vertices[v + 2];
        }
        out.push_back(sum);
    }
    return out;
}

MeshAttachment::MeshAttachment(std::string name, std::string path, VertexData vertices,
                               const std::vector<float>& regionUVs, std::vector<uint16_t> triangles,
                               const Color4F& color, const AtlasRegion& region)
    : VertexAttachment(AttachmentType::Mesh, std::move(name), std::move(vertices)), path_(std::move(path)),
      color_(color), region_(&region), triangles_(std::move(triangles)) {
    pagePixels_.reserve(regionUVs.size() / 2);
    // One pixel per u, v pair, in vertex order. Drawing reads a pixel for each vertex, so there
    // must be at least as many pairs as vertices.
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        pagePixels_.push_back(region.pagePixelOf(regionUVs[i], regionUVs[i + 1]));
    }
}

} // namespace engine::spine
