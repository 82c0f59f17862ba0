#pragma once
// The desktop's sound: an engine::AudioBackend over SDL2_mixer. Built without SDL2_mixer, or when no
// audio device opens, there is no backend and the engine stays silent (it still records every call).
#include "engine/services/AudioEngine.h"

#include <memory>

namespace desktop {

// Where the mixer's output goes: the machine's sound device, or SDL's "dummy" output, which takes
// the mixed sound and plays nothing (a run without a window loads and mixes every sound the same
// way, silently, on machines with no sound device too).
enum class AudioOutput { Device, Silent };

// The mixer backend playing to `output`, or null (with a log line) when that output cannot be
// opened.
std::unique_ptr<engine::AudioBackend> createAudioBackend(AudioOutput output);

} // namespace desktop
