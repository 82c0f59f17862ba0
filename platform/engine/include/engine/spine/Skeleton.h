#pragma once
// One posable instance of a SkeletonData: bones with their current local pose and world
// transforms, slots with their colour and attachment, the draw order and the skin. Skeleton space
// is the skeleton node's own space: y up, the root bone placed relative to the origin.
// Bones and slots live as long as their skeleton; pointers to them stay valid (they never move).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { setToSetupPose(); }

    [[nodiscard]] const BoneData& getData() const { return *data_; }
    [[nodiscard]] const std::string& getName() const { return data_->name; }
    [[nodiscard]] Bone* getParent() const { return parent_; }

    // Current local pose, relative to the parent (degrees counter-clockwise for the rotation).
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;

    void setToSetupPose();

    // World values, as of the skeleton's last updateWorldTransform.
    [[nodiscard]] float getWorldX() const { return world_.tx; }
    [[nodiscard]] float getWorldY() const { return world_.ty; }
    // Degrees counter-clockwise of the bone's x axis in skeleton space.
    [[nodiscard]] float getWorldRotation() const;
    [[nodiscard]] float getWorldScaleX() const;
    [[nodiscard]] float getWorldScaleY() const;
    // Maps the bone's own space to skeleton space.
    [[nodiscard]] const AffineTransform& getWorldTransform() const { return world_; }
    [[nodiscard]] Vec2 localToWorld(const Vec2& p) const { return world_.apply(p); }

private:
    friend class Skeleton;
    void updateWorldTransform();

    const BoneData* data_;
    Bone* parent_;
    AffineTransform world_;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone, Skeleton& skeleton)
        : color(data.color), data_(&data), bone_(&bone), skeleton_(&skeleton) {}

    [[nodiscard]] const SlotData& getData() const { return *data_; }
    [[nodiscard]] const std::string& getName() const { return data_->name; }
    [[nodiscard]] Bone& getBone() const { return *bone_; }
    [[nodiscard]] Skeleton& getSkeleton() const { return *skeleton_; }
    // Null when the slot shows nothing.
    [[nodiscard]] const Attachment* getAttachment() const { return attachment_; }
    void setAttachment(const Attachment* attachment) { attachment_ = attachment; }

    Color4F color;

private:
    const SlotData* data_;
    Bone* bone_;
    Skeleton* skeleton_;
    const Attachment* attachment_ = nullptr;
};

class Skeleton {
public:
    // Builds the bones and slots in their setup pose, with the default skin's setup attachments.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& getData() const { return *data_; }
    [[nodiscard]] std::vector<Bone>& getBones() { return bones_; }
    [[nodiscard]] const std::vector<Bone>& getBones() const { return bones_; }
    [[nodiscard]] std::vector<Slot>& getSlots() { return slots_; }
    [[nodiscard]] const std::vector<Slot>& getSlots() const { return slots_; }
    // Slot indices in the order they are drawn (back to front).
    [[nodiscard]] std::vector<int>& getDrawOrder() { return drawOrder_; }
    [[nodiscard]] const std::vector<int>& getDrawOrder() const { return drawOrder_; }
    // Tint of the whole skeleton.
    Color4F color;

    // Recomputes every bone's world transform from the local poses, parents first.
    void updateWorldTransform();

    // Bones and slots back to the setup pose (slots show their setup attachments again, the draw
    // order is restored); world transforms are updated.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Null (with a log line) when there is no bone or slot of that name.
    [[nodiscard]] Bone* findBone(std::string_view name);
    [[nodiscard]] Slot* findSlot(std::string_view name);

    [[nodiscard]] const Skin* getSkin() const { return skin_; }
    // Switches to the named skin. Slots showing an attachment that the new skin also has under
    // the same name switch to the new skin's; with no skin set before, slots take their setup
    // attachments from the new skin. Unknown name: logs, changes nothing, returns false.
    bool setSkin(std::string_view name);
    void setSkin(const Skin* skin);

    // The attachment of that name for the slot, from the current skin, else the default skin.
    [[nodiscard]] const Attachment* getAttachment(int slotIndex, std::string_view name) const;
    // Shows the named attachment in the slot; an empty name empties it. Unknown slot or
    // attachment: logs, changes nothing, returns false.
    bool setAttachment(std::string_view slotName, std::string_view attachmentName);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const Skin* skin_ = nullptr;
};

} // namespace engine::spine
