#pragma once
// The setup of a skeleton as loaded from its JSON file: bones, slots, skins with their
// attachments, events and animations. Immutable once loaded and shared by every skeleton made
// from it; it keeps alive the atlas its attachments point into.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "engine/spine/Animation.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/Attachment.h"

namespace engine::spine {

// Setup transform of a bone relative to its parent (or to the skeleton for the root), y up,
// rotation in degrees counter-clockwise, lengths in skeleton units after the load scale.
struct BoneData {
    int index = 0;
    std::string name;
    int parentIndex = -1; // always below index: parents come first
    float length = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
};

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct SlotData {
    int index = 0;
    std::string name;
    int boneIndex = 0;
    Color4F color;
    std::string attachmentName; // setup attachment, empty for none
    BlendMode blendMode = BlendMode::Normal;
};

// Named set of attachments, keyed by slot index and attachment name.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& getName() const { return name_; }
    // Null when the skin has no such attachment.
    [[nodiscard]] const Attachment* getAttachment(int slotIndex, std::string_view name) const;
    void addAttachment(int slotIndex, std::string name, std::unique_ptr<Attachment> attachment);

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>, std::less<>> attachments_;
};

class SkeletonData {
public:
    [[nodiscard]] const std::vector<BoneData>& getBones() const { return bones_; }
    [[nodiscard]] const std::vector<SlotData>& getSlots() const { return slots_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Skin>>& getSkins() const { return skins_; }
    [[nodiscard]] const std::vector<std::unique_ptr<EventData>>& getEvents() const { return events_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Animation>>& getAnimations() const { return animations_; }
    // The skin named "default", or null when the file has none.
    [[nodiscard]] const Skin* getDefaultSkin() const { return defaultSkin_; }
    // Size of the skeleton's setup bounds as the file states it (0 when absent).
    [[nodiscard]] Size getSize() const { return size_; }

    // Lookups by name; -1 or null when there is none. They do not log.
    [[nodiscard]] int findBoneIndex(std::string_view name) const;
    [[nodiscard]] int findSlotIndex(std::string_view name) const;
    [[nodiscard]] const Skin* findSkin(std::string_view name) const;
    [[nodiscard]] const EventData* findEvent(std::string_view name) const;
    [[nodiscard]] const Animation* findAnimation(std::string_view name) const;

private:
    friend class SkeletonJsonReader;

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    const Skin* defaultSkin_ = nullptr;
    std::vector<std::unique_ptr<EventData>> events_;
    std::vector<std::unique_ptr<Animation>> animations_;
    Size size_;
    std::shared_ptr<const Atlas> atlas_;
};

// Loads skeleton JSON text (the skeleton tool's export format, older and newer spellings). What is
// read (every field but names optional; numbers default to 0, scales and colours to 1):
//
//   "skeleton": { "width", "height" }
//   "bones": [ { "name", "parent" (an earlier bone), "length", "x", "y", "rotation", "scaleX",
//                "scaleY" } ]                                            (parents first)
//   "slots": [ { "name", "bone", "color": "rrggbbaa", "attachment", "blend": "normal" |
//                "additive" | "multiply" | "screen" } ]                  (setup draw order)
//   "skins": { "skinName": { "slotName": { "attachmentName": attachment } } }
//        or  [ { "name": "skinName", "attachments": { "slotName": { ... } } } ]
//     attachment "type" "region" (default): "path" (else "name", else the key: the atlas region),
//       "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"
//     "mesh": "path", "uvs" [u, v...], "triangles" [i...], "vertices": [x, y...] or, weighted,
//       per vertex [n, then n x (boneIndex, x, y, weight)]; "color"
//     "boundingbox": "vertexCount", "vertices" (plain or weighted as for meshes)
//   "events": { "eventName": { "int", "float", "string" } }
//   "animations": { "name": {
//       "bones": { "boneName": { "rotate": [ { "time", "angle" (or "value"), "curve" } ],
//                                "translate" / "scale": [ { "time", "x", "y", "curve" } ] } },
//       "slots": { "slotName": { "attachment": [ { "time", "name" (null: none) } ],
//                                "color": [ { "time", "color", "curve" } ] } },
//       "events": [ { "time", "name", "int", "float", "string" (defaults: the event's) } ],
//       "drawOrder": [ { "time", "offsets": [ { "slot", "offset" } ] } ] } }
//   "curve": "linear" (default), "stepped", [cx1, cy1, cx2, cy2], or cx1 with "c2", "c3", "c4".
//   Bone keys are relative to the setup pose: angles and translations add to it, scales multiply it.
//
// Positions and sizes are multiplied by `scale`. Region and mesh attachments take their pictures from
// `atlas`. Returns null on malformed text (bad JSON, unknown bone, slot or event names, missing
// regions, out-of-range indices, keys out of time order) and writes one log line naming
// `sourceName` and the fault. Features it does not play (constraints, deform and shear
// timelines, path, point and clipping attachments) are left out with a log line.
std::shared_ptr<SkeletonData> loadSkeletonData(std::string_view json, std::shared_ptr<const Atlas> atlas,
                                               float scale, const std::string& sourceName);

} // namespace engine::spine
