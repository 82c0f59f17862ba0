/*
 * Supplies a createAudioBackend that logs a message and hands back no backend.
 */
#include "SdlAudioBackend.h"

#include "engine/Log.h"

namespace desktop {

std::unique_ptr<engine::AudioBackend> createAudioBackend(AudioOutput) {
    engine::log("desktop audio: built without SDL2_mixer; sound is off");
    return nullptr;
}

} // namespace desktop
