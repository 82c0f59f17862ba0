/*
 * Answers name lookups for a skeleton's bones, slots, skins, events, animations and attachments.
 * Bones and slots yield a position or -1; the others yield a pointer that stays owned by its
 * container, or nullptr. Name searches scan from the front, so the first of two equal names is
 * found; attachments are keyed by slot index and name together.
 */
#include "engine/spine/SkeletonData.h"

namespace engine::spine {
namespace {

template <typename T> int indexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

const Attachment* Skin::getAttachment(int slotIndex, std::string_view name) const {
    auto it = attachments_.find(std::make_pair(slotIndex, std::string(name)));
    return it == attachments_.end() ? nullptr : it->second.get();
}

void Skin::addAttachment(int slotIndex, std::string name, std::unique_ptr<Attachment> attachment) {
    // Adding under a slot and name already present destroys the attachment held there, and
    // pointers handed out for it dangle.
    attachments_[std::make_pair(slotIndex, std::move(name))] = std::move(attachment);
}

int SkeletonData::findBoneIndex(std::string_view name) const {
    return indexByName(bones_, name);
}

int SkeletonData::findSlotIndex(std::string_view name) const {
    return indexByName(slots_, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& skin : skins_) {
        if (skin->getName() == name) {
            return skin.get();
        }
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(std::string_view name) const {
    for (const auto& event : events_) {
        if (event->name == name) {
            return event.get();
        }
    }
    return nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& animation : animations_) {
        if (animation->getName() == name) {
            return animation.get();
        }
    }
    return nullptr;
}

} // namespace engine::spine
