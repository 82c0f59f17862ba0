#pragma once
// The desktop's sound: an engine::AudioBackend over SDL2_mixer. Built without SDL2_mixer, or when no
// audio device opens, there is no backend and the engine stays silent (it still records every call).
#include "engine/services/AudioEngine.h"

#include <memory>

namespace desktop {

// The mixer backend, or null (with a log line) when no audio device can be opened.
std::unique_ptr<engine::AudioBackend> createAudioBackend();

} // namespace desktop
