#pragma once
// Holder of one engine service singleton: created on first use, destroyed only by the test
// hooks (engine/services/TestHooks.h), which reset services between tests.
#include <memory>
#include <mutex>

namespace engine {

class AudioEngine;
class FileUtils;
class NotificationCenter;
class UserDefault;

template <typename T> class ServiceSlot {
public:
    T* get() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!instance_) {
            instance_.reset(new T());
        }
        return instance_.get();
    }

    void reset() {
        std::unique_ptr<T> old;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            old = std::move(instance_);
        }
    }

private:
    std::mutex mutex_;
    std::unique_ptr<T> instance_;
};

// One slot per service, defined next to the service.
ServiceSlot<AudioEngine>& audioEngineSlot();
ServiceSlot<FileUtils>& fileUtilsSlot();
ServiceSlot<NotificationCenter>& notificationCenterSlot();
ServiceSlot<UserDefault>& userDefaultSlot();

} // namespace engine
