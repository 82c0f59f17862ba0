#pragma once
// What the graphics driver supports, as far as game code asks: non-power-of-two textures and
// PVRTC-compressed textures. The software renderer draws both kinds of picture the same way, so
// both answer true unless a host (or a test standing in for an older device) says otherwise.
// Safe to call from any thread.
namespace engine {

class Configuration {
public:
    Configuration() = delete;

    [[nodiscard]] static bool supportsNPOT();
    [[nodiscard]] static bool supportsPVRTC();

    // Sets what the device is said to support; resetServices() puts both back to true.
    static void setTextureSupport(bool npot, bool pvrtc);
};

} // namespace engine
