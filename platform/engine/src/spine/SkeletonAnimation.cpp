/*
 * A scene node that loads a skeleton with its atlas, plays animations on it and draws the result.
 * initWithFiles builds everything in dependency order: atlas, page textures, skeleton data, then
 * the Skeleton that holds the pose and the AnimationState that drives it. Each update advances the
 * state, writes its pose into the skeleton and refreshes the world transforms, which draw then
 * reads. Most of the other methods pass straight through to the state or the skeleton and so need
 * a successful initWithFiles first.
 */
#include "engine/spine/SkeletonAnimation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace engine::spine {
namespace {

// The whole text of a packaged file; false (with a log line) when it is missing.
bool readPackagedText(const std::string& file, const char* what, std::string& out) {
    FileUtils* files = FileUtils::getInstance();
    // An empty name is reported like a missing file, and out is left untouched in both cases.
    if (file.empty() || !files->isFileExist(file)) {
        log(std::string("spine: ") + what + " file '" + file + "' not found");
        return false;
    }
    out = files->getStringFromFile(file);
    return true;
}

// "hero/a.atlas" gives "hero", and a name without a slash gives "", for which Atlas::parse uses
// the bare page name as the picture path.
std::string folderOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// Blend factors for premultiplied pictures.
BlendFunc blendFor(BlendMode mode) {
    switch (mode) {
    case BlendMode::Additive:
        return {gl::ONE, gl::ONE};
    case BlendMode::Multiply:
        return {gl::DST_COLOR, gl::ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen:
        return {gl::ONE, gl::ONE_MINUS_SRC_COLOR};
    // Normal leaves the switch to share the return below, which also covers a value outside the
    // enumeration.
    case BlendMode::Normal:
        break;
    }
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

// Clamps first, because converting an out-of-range float to uint8_t is undefined, then rounds to
// nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

const Color4B kDebugSlotColour{0, 0, 255, 255};
const Color4B kDebugBoneColour{255, 0, 0, 255};
const Color4B kDebugJointColour{0, 255, 0, 255};

} // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile,
                                             float scale) {
    return createWithInit<SkeletonAnimation>(
        [&](SkeletonAnimation& node) { return node.initWithFiles(jsonFile, atlasFile, scale); });
}

// Stops at the first failure and returns false, with the members set up to then left in place.
// skeleton_ and state_ are created last, so they exist only after full success.
bool SkeletonAnimation::initWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale) {
    if (!Node::init()) {
        return false;
    }
    std::string atlasText, jsonText;
    if (!readPackagedText(atlasFile, "atlas", atlasText) ||
        !readPackagedText(jsonFile, "skeleton", jsonText)) {
        return false;
    }
    // Page pictures are looked up next to the atlas file, hence the folder; the file name itself
    // serves for log lines.
    atlas_ = Atlas::parse(atlasText, folderOf(atlasFile), atlasFile);
    if (!atlas_) {
        return false;
    }
    for (const AtlasPage& page : atlas_->pages()) {
        Texture2D* texture = TextureCache::getInstance()->addImage(page.imagePath);
        if (!texture) {
            log("spine: atlas " + atlasFile + ": page picture '" + page.imagePath + "' cannot be loaded");
            return false;
        }
        // One texture per page in page order, so that a region's pageIndex selects both the page
        // and its texture.
        pageTextures_.emplace_back(texture);
    }
    // Needs the parsed atlas, since attachments are built on its regions.
    data_ = loadSkeletonData(jsonText, atlas_, scale, jsonFile);
    if (!data_) {
        return false;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    // The state and the skeleton share the same data, so the indices in its animations fit the
    // skeleton's bones and slots.
    state_ = std::make_unique<AnimationState>(data_);
    return true;
}

// ---- Tracks ------------------------------------------------------------------------------------

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return state_->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    return state_->addAnimation(trackIndex, name, loop, delay);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return state_->getCurrent(trackIndex);
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    state_->clearTrack(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    state_->clearTracks();
}

bool SkeletonAnimation::setMix(const std::string& fromAnimation, const std::string& toAnimation,
                               float duration) {
    // Mix times are stored in the data object of this node's state_, so they are set through it
    // and not through the skeleton.
    return state_->getData().setMix(fromAnimation, toAnimation, duration);
}

void SkeletonAnimation::setDefaultMix(float duration) {
    state_->getData().setDefaultMix(duration);
}

void SkeletonAnimation::setTimeScale(float scale) {
    state_->setTimeScale(scale);
}

float SkeletonAnimation::getTimeScale() const {
    return state_->getTimeScale();
}

void SkeletonAnimation::setStartListener(StartListener listener) {
    state_->setStartListener(std::move(listener));
}

void SkeletonAnimation::setEndListener(EndListener listener) {
    state_->setEndListener(std::move(listener));
}

void SkeletonAnimation::setCompleteListener(CompleteListener listener) {
    state_->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setEventListener(EventListener listener) {
    state_->setEventListener(std::move(listener));
}

void SkeletonAnimation::update(float dt) {
    // A listener may drop the last other reference to this node (removing it from its parent).
    RefPtr<SkeletonAnimation> keepAlive(this);
    // The order matters: time moves first, then the pose for that time is written, then world
    // transforms are derived from it. Without the last step, drawing would show the bones of the
    // previous frame.
    state_->update(dt);
    state_->apply(*skeleton_);
    // Local bone values changed by other code between updates also reach the screen through this
    // call, unless the animation has just overwritten them.
    skeleton_->updateWorldTransform();
}

// ---- Pose --------------------------------------------------------------------------------------

void SkeletonAnimation::setToSetupPose() {
    skeleton_->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    // World transforms are refreshed as well, so the reset shows even if no update comes before
    // the next draw.
    skeleton_->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    skeleton_->setSlotsToSetupPose();
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    return skeleton_->setSkin(skinName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_->setAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, std::nullptr_t) {
    // An empty name is how Skeleton::setAttachment is told to clear the slot.
    return skeleton_->setAttachment(slotName, std::string_view());
}

Bone* SkeletonAnimation::findBone(const std::string& boneName) {
    return skeleton_->findBone(boneName);
}

Slot* SkeletonAnimation::findSlot(const std::string& slotName) {
    return skeleton_->findSlot(slotName);
}

// ---- Drawing -----------------------------------------------------------------------------------

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Debug shapes are drawn second so that they lie on top of the pictures.
    drawAttachments(renderer, nodeToWorld);
    if (debugSlots_ || debugBones_) {
        drawDebug(renderer, nodeToWorld);
    }
}

void SkeletonAnimation::drawAttachments(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Two triangles that share the diagonal from corner 0 to corner 2. They rely on
    // RegionAttachment giving its corners in order around the quad.
    static const std::vector<uint16_t> kQuadTriangles = {0, 1, 2, 2, 3, 0};
    const Color3B& tint = getDisplayedColor();
    float opacity = static_cast<float>(getDisplayedOpacity()) / 255.f;
    // Declared outside the loop so that its storage is reused from slot to slot.
    std::vector<TexturedVertex> vertices;
    // Slots are drawn back to front in the current draw order, which may differ from their order
    // in the data.
    for (int slotIndex : skeleton_->getDrawOrder()) {
        const Slot& slot = skeleton_->getSlots()[static_cast<size_t>(slotIndex)];
        const Attachment* attachment = slot.getAttachment();
        // Bounding boxes have no picture; they appear only in the debug outlines.
        if (!attachment || attachment->getType() == AttachmentType::BoundingBox) {
            continue;
        }
        const AtlasRegion* region = nullptr;
        const std::vector<uint16_t>* triangles = &kQuadTriangles;
        Color4F own;
        std::vector<Vec2> positions = attachment->computeWorldVertices(slot);
        const Vec2* pagePixels = nullptr;
        if (attachment->getType() == AttachmentType::Region) {
            const auto* r = static_cast<const RegionAttachment*>(attachment);
            region = &r->getRegion();
            own = r->getColor();
            // Points into the attachment's own array, which runs parallel to positions.
            pagePixels = r->getPagePixels().data();
        } else {
            // Whatever is neither a region nor a bounding box is taken to be a mesh. A new
            // attachment type with another class needs its own branch, or this cast would be
            // wrong.
            const auto* m = static_cast<const MeshAttachment*>(attachment);
            region = &m->getRegion();
            own = m->getColor();
            triangles = &m->getTriangles();
            pagePixels = m->getPagePixels().data();
        }
        const Texture2D& texture = *pageTextures_[static_cast<size_t>(region->pageIndex)];
        // Atlas coordinates refer to the page size the atlas states; without one, the picture's.
        const AtlasPage& page = atlas_->pages()[static_cast<size_t>(region->pageIndex)];
        // Dividing by the stated size keeps coordinates right when the picture has another
        // resolution: pixel 256 of a stated 1024 is 0.25, even if the loaded picture is 512 wide.
        float pageWidth = static_cast<float>(page.width > 0 ? page.width : texture.getPixelsWide());
        float pageHeight = static_cast<float>(page.height > 0 ? page.height : texture.getPixelsHigh());
        // Guards the divisions below when neither the atlas nor the texture gives a usable size.
        if (pageWidth <= 0.f || pageHeight <= 0.f) {
            continue;
        }
        vertices.resize(positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            vertices[i] = {positions[i], {pagePixels[i].x / pageWidth, pagePixels[i].y / pageHeight}};
        }
        // Four factors multiply per channel: the node's displayed colour or opacity, the skeleton,
        // the slot and the attachment. Opacity 128 with a slot alpha of 0.5 and the rest at 1
        // gives an alpha of 64.
        const Color4F& skel = skeleton_->color;
        const Color4F& sc = slot.color;
        Color4B colour(
            toByte(tint.r / 255.f * skel.r * sc.r * own.r), toByte(tint.g / 255.f * skel.g * sc.g * own.g),
            toByte(tint.b / 255.f * skel.b * sc.b * own.b), toByte(opacity * skel.a * sc.a * own.a));
        // Skips what has rounded down to fully transparent, so an invisible slot costs no draw
        // call.
        if (colour.a == 0) {
            continue;
        }
        // Vertices are still in the skeleton's space; nodeToWorld is handed on for the renderer to
        // place them.
        renderer.drawTriangles(texture, vertices, *triangles, nodeToWorld, colour,
                               blendFor(slot.getData().blendMode));
    }
}

void SkeletonAnimation::drawDebug(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (debugSlots_) {
        for (int slotIndex : skeleton_->getDrawOrder()) {
            const Slot& slot = skeleton_->getSlots()[static_cast<size_t>(slotIndex)];
            if (const Attachment* attachment = slot.getAttachment()) {
                std::vector<Vec2> outline = attachment->computeWorldVertices(slot);
                for (size_t i = 0; i < outline.size(); ++i) {
                    // The modulo closes the outline: with four vertices the last line runs from 3
                    // to 0. An empty outline never enters the loop, so there is no modulo by zero.
                    // Mesh vertices are joined in stored order, so lines may cross the inside.
                    renderer.drawLine(outline[i], outline[(i + 1) % outline.size()], nodeToWorld,
                                      kDebugSlotColour);
                }
            }
        }
    }
    if (debugBones_) {
        for (const Bone& bone : skeleton_->getBones()) {
            Vec2 origin(bone.getWorldX(), bone.getWorldY());
            // A bone extends along its own x axis, so its tip is the local point (length, 0). A
            // bone of length 0 shows only its joint.
            renderer.drawLine(origin, bone.localToWorld({bone.getData().length, 0.f}), nodeToWorld,
                              kDebugBoneColour, 2.f);
        }
        // A second pass, so that no bone line covers a joint drawn earlier.
        for (const Bone& bone : skeleton_->getBones()) {
            const float r = 2.f;
            Vec2 o(bone.getWorldX(), bone.getWorldY());
            // A square of 4 x 4 units around the joint, in the skeleton's space: it ignores the
            // bone's rotation and scale but follows nodeToWorld.
            Vec2 dot[4] = {o + Vec2(-r, -r), o + Vec2(r, -r), o + Vec2(r, r), o + Vec2(-r, r)};
            renderer.fillPolygon(dot, 4, nodeToWorld, kDebugJointColour);
        }
    }
}

} // namespace engine::spine
