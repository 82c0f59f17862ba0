#pragma once
// What the soak drives: the game started as the host starts it, on the engine's fixed-step frame
// driver. Two hosts stand behind this: the whole-game driver with the JVM (GameDriver.h) and the
// game library started without a JVM, as the sanitizer build runs it (every Java call then
// answers its default). The host owns the game and the driver; the soak player borrows it.
#include "engine/testing/FrameDriver.h"

#include <cstdint>
#include <string>

namespace soak {

class SoakHost {
public:
    virtual ~SoakHost() = default;

    // Whether the game's launch hook answered true.
    [[nodiscard]] virtual bool launched() const = 0;
    // The SDK's main-loop tick, then one engine frame of the fixed delta (drawn or not, as the
    // host was told).
    virtual void step() = 0;
    // Input in design points, origin bottom left.
    [[nodiscard]] virtual engine::testing::FrameDriver& input() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // A new start of the app on the same device (store and files kept); whether it launched.
    virtual bool relaunch() = 0;
    // One of the Java part's calls into the library (share service, configuration exports, the
    // SDK's facade and view exports), picked by `choice`, made on the calling thread, which is
    // not the frame loop's. Returns the call's name.
    virtual const char* callFromJava(std::uint32_t choice) = 0;
    // The key-value store's file and the SDK's tracking database ("" when the host runs the SDK
    // without one).
    [[nodiscard]] virtual std::string keyValueFile() const = 0;
    [[nodiscard]] virtual std::string trackingDatabase() const = 0;
};

} // namespace soak
