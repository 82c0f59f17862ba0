/*
 * Counts references on objects that delete themselves when the count falls to zero, and keeps a
 * shared pool that gives up one reference per entry when it is drained.
 */
#include "engine/core/Ref.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    if (referenceCount_ == 0) {
        log("Ref: release of an object without references");
        return;
    }
    if (--referenceCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects may be autoreleased during static destruction.
    static auto* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) {
        objects_.push_back(object);
    }
}

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Swapping first lets a destructor that runs below autorelease more objects: they land in the
    // emptied list and wait for the next drain.
    draining.swap(objects_);
    for (Ref* object : draining) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
