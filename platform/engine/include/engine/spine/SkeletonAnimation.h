#pragma once
// The skeleton node: a skeleton loaded from its JSON and atlas files, posed by an animation state
// and drawn as textured triangles (region and mesh attachments) in the node's own space, which is
// the skeleton's space: bone world positions read through findBone are in it, and children of the
// node are drawn in it too.
//
// Advancing: update(dt) advances the tracks by dt times the time scale, fires the listeners,
// poses the skeleton and recomputes its world transforms; update(0) applies the current pose at
// once. The node's own per-frame update is off at creation, so a skeleton driven by hand (a
// gesture calling update(dt)) never moves by itself; a caller that wants it to play in real time
// switches it on with scheduleUpdate() (scheduling it again while on changes nothing), and
// unscheduleUpdate() switches it off. pause()/resume() stop and restart it like every node's
// timers. update(dt) called by hand always advances, paused or not.
//
// Listeners (on the node and per track entry) follow the rules of engine/spine/AnimationState.h
// and may call any function of the node from inside, update included.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Skeleton.h"

namespace engine {
class Texture2D;
}

namespace engine::spine {

class SkeletonAnimation : public Node {
public:
    // Loads the skeleton JSON and its atlas (through FileUtils) with positions and sizes multiplied
    // by `scale`, and the atlas page pictures (through the texture cache). Null, with a log line,
    // when a file is missing or malformed. The skeleton starts in its setup pose with the default
    // skin; no track plays.
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile,
                                     float scale = 1.f);
    ~SkeletonAnimation() override;

    // ---- Tracks (see AnimationState) -------------------------------------------------------
    // Unknown animation names log and change nothing (null returned).
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.f);
    [[nodiscard]] TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    // Cross-fade seconds from one animation to another; unknown names log and return false.
    bool setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    void setDefaultMix(float duration);
    // Multiplies the time every update advances (1 at creation).
    void setTimeScale(float scale);
    [[nodiscard]] float getTimeScale() const;

    // ---- Listeners -------------------------------------------------------------------------
    void setStartListener(StartListener listener);
    void setEndListener(EndListener listener);
    void setCompleteListener(CompleteListener listener);
    void setEventListener(EventListener listener);

    // ---- Advancing -------------------------------------------------------------------------
    void update(float dt) override;

    // ---- Pose ------------------------------------------------------------------------------
    // Bones and slots back to the setup pose: slots show their setup attachments again, emptied
    // ones included. World transforms are updated at once.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Unknown skin: logs, changes nothing, returns false.
    bool setSkin(const std::string& skinName);
    // Shows the named attachment in the slot; an empty name (or nullptr) empties the slot. Unknown
    // slot or attachment: logs, changes nothing, returns false.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    bool setAttachment(const std::string& slotName, std::nullptr_t);
    // Null (with a log line) for an unknown name. The pointers stay valid as long as the node.
    [[nodiscard]] Bone* findBone(const std::string& boneName);
    [[nodiscard]] Slot* findSlot(const std::string& slotName);

    [[nodiscard]] Skeleton& getSkeleton() { return *skeleton_; }
    [[nodiscard]] AnimationState& getState() { return *state_; }

    // ---- Drawing ---------------------------------------------------------------------------
    // Debug drawing over the skeleton: slot outlines (attachment polygons, bounding boxes included)
    // and bones (a line along each bone's length and a dot at its origin). Off at creation.
    void setDebugSlotsEnabled(bool enabled) { debugSlots_ = enabled; }
    [[nodiscard]] bool getDebugSlotsEnabled() const { return debugSlots_; }
    void setDebugBonesEnabled(bool enabled) { debugBones_ = enabled; }
    [[nodiscard]] bool getDebugBonesEnabled() const { return debugBones_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    SkeletonAnimation();
    friend struct engine::Construction;
    bool initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    void drawAttachments(Renderer& renderer, const AffineTransform& nodeToWorld);
    void drawDebug(Renderer& renderer, const AffineTransform& nodeToWorld);

    std::shared_ptr<const Atlas> atlas_;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<RefPtr<Texture2D>> pageTextures_; // one per atlas page
    bool debugSlots_ = false;
    bool debugBones_ = false;
};

} // namespace engine::spine
