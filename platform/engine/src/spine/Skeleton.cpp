/*
 * Holds the pose of one skeleton instance: bones, slots, draw order and the current skin, all
 * built from shared SkeletonData. Bones and slots have the same indices as in the data, so an
 * index found there by name is used directly here. Local bone values take effect in world space
 * only after updateWorldTransform. Attachment names are resolved through getAttachment, which asks
 * the current skin before the default one.
 */
#include "engine/spine/Skeleton.h"

#include <cmath>
#include <numeric>

#include "engine/Log.h"

namespace engine::spine {
namespace {

constexpr float kDegreesPerRadian = 180.f / 3.14159265358979323846f;

} // namespace

void Bone::setToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// Angle of the transformed x axis, in the range -180 to 180 degrees: a = 0 and b = 2 give 90, with
// a world scale x of 2.
float Bone::getWorldRotation() const {
    return std::atan2(world_.b, world_.a) * kDegreesPerRadian;
}

// Length of the transformed x axis, so never negative: a mirrored bone reports the same scale as
// an unmirrored one.
float Bone::getWorldScaleX() const {
    return std::sqrt(world_.a * world_.a + world_.b * world_.b);
}

float Bone::getWorldScaleY() const {
    return std::sqrt(world_.c * world_.c + world_.d * world_.d);
}

void Bone::updateWorldTransform() {
    AffineTransform local = AffineTransform::translation(x, y)
                                .after(AffineTransform::rotation(rotation / kDegreesPerRadian))
                                .after(AffineTransform::scaling(scaleX, scaleY));
    // Uses the parent's world_ as it stands, so the parent must have been updated first.
    world_ = parent_ ? parent_->world_.after(local) : local;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    const auto& boneData = data_->getBones();
    // Bones keep pointers to their parents inside this vector. Reserving the full size prevents a
    // reallocation that would leave those pointers dangling.
    bones_.reserve(boneData.size());
    for (const BoneData& bd : boneData) {
        // A parent must come before its children in the data, because its element has to exist
        // already. A negative index marks a root.
        Bone* parent = bd.parentIndex >= 0 ? &bones_[static_cast<size_t>(bd.parentIndex)] : nullptr;
        bones_.emplace_back(bd, parent);
    }
    const auto& slotData = data_->getSlots();
    slots_.reserve(slotData.size());
    for (const SlotData& sd : slotData) {
        slots_.emplace_back(sd, bones_[static_cast<size_t>(sd.boneIndex)], *this);
    }
    // Only sized here; setToSetupPose fills in the order.
    drawOrder_.resize(slots_.size());
    setToSetupPose();
}

void Skeleton::updateWorldTransform() {
    // One forward pass is enough because parents precede their children.
    for (Bone& bone : bones_) {
        bone.updateWorldTransform();
    }
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones_) {
        bone.setToSetupPose();
    }
    setSlotsToSetupPose();
    updateWorldTransform();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.setToSetupPose();
    }
    updateWorldTransform();
}

// Resets draw order, colours and attachments and leaves the bones alone. Attachments come from the
// current skin where it has them, so a reset does not undo setSkin.
void Skeleton::setSlotsToSetupPose() {
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.getData().color;
        const std::string& name = slot.getData().attachmentName;
        slot.setAttachment(name.empty() ? nullptr : getAttachment(static_cast<int>(i), name));
    }
}

// Returns null and logs when the name is unknown; otherwise the pointer refers to an element of
// bones_ and lives as long as the skeleton.
Bone* Skeleton::findBone(std::string_view name) {
    int index = data_->findBoneIndex(name);
    if (index < 0) {
        log("spine: no bone '" + std::string(name) + "'");
        return nullptr;
    }
    return &bones_[static_cast<size_t>(index)];
}

Slot* Skeleton::findSlot(std::string_view name) {
    int index = data_->findSlotIndex(name);
    if (index < 0) {
        log("spine: no slot '" + std::string(name) + "'");
        return nullptr;
    }
    return &slots_[static_cast<size_t>(index)];
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) {
        log("spine: no skin '" + std::string(name) + "'");
        return false;
    }
    setSkin(skin);
    return true;
}

// A slot changes only if the new skin has a matching attachment; otherwise it keeps what it shows.
// Null drops the skin without touching the slots, and later lookups use the default skin alone.
void Skeleton::setSkin(const Skin* skin) {
    if (skin) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            int index = static_cast<int>(i);
            if (skin_) {
                // Keep showing the same attachment name, now from the new skin.
                const Attachment* shown = slot.getAttachment();
                if (shown) {
                    if (const Attachment* swapped = skin->getAttachment(index, shown->getName())) {
                        slot.setAttachment(swapped);
                    }
                }
            } else if (const std::string& setup = slot.getData().attachmentName; !setup.empty()) {
                if (const Attachment* attachment = skin->getAttachment(index, setup)) {
                    slot.setAttachment(attachment);
                }
            }
        }
    }
    // Assigned last, since the loop needs to know whether a skin was set before.
    skin_ = skin;
}

// The fallback lets a skin hold only what differs from the default one. Null means that neither
// has the name, and nothing is logged.
const Attachment* Skeleton::getAttachment(int slotIndex, std::string_view name) const {
    if (skin_) {
        if (const Attachment* a = skin_->getAttachment(slotIndex, name)) {
            return a;
        }
    }
    const Skin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view attachmentName) {
    int index = data_->findSlotIndex(slotName);
    if (index < 0) {
        log("spine: no slot '" + std::string(slotName) + "'");
        return false;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    // An empty name hides the slot's attachment and counts as success; an unknown name fails and
    // leaves the slot as it was.
    if (attachmentName.empty()) {
        slot.setAttachment(nullptr);
        return true;
    }
    const Attachment* attachment = getAttachment(index, attachmentName);
    if (!attachment) {
        log("spine: slot '" + std::string(slotName) + "' has no attachment '" + std::string(attachmentName) +
            "'");
        return false;
    }
    slot.setAttachment(attachment);
    return true;
}

} // namespace engine::spine
