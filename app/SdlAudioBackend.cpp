/*
 * Plays music and effects through SDL2_mixer, loading a sound file when it is first asked for and
 * keeping it by path until the backend is destroyed. Two maps tie the engine's effect ids to mixer
 * channels, since a channel is used again once its sound has ended. The factory at the end starts
 * SDL audio and opens the device before it creates the backend, and the destructor undoes both.
 */
#include "SdlAudioBackend.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace desktop {
namespace {

int mixerVolume(float v) {
    // Adding 0.5 rounds to the nearest step. MIX_MAX_VOLUME is 128, so 0.7 gives 89.6 + 0.5, cut
    // to 90.
    return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

// Pitch is not offered by SDL2_mixer: effects play at their recorded pitch.
class SdlMixerBackend : public engine::AudioBackend {
public:
    ~SdlMixerBackend() override {
        // Playback stops before the sounds are freed, and they are freed while the mixer is still
        // open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : effects_) {
            Mix_FreeChunk(chunk);
        }
        for (auto& [path, music] : music_) {
            Mix_FreeMusic(music);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& path) override { musicFor(path); }
    void playMusic(const std::string& path, bool loop) override {
        if (Mix_Music* m = musicFor(path)) {
            Mix_PlayMusic(m, loop ? -1 : 0);
        }
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void preloadEffect(const std::string& path) override { effectFor(path); }

    void playEffect(std::uint32_t id, const std::string& path, bool loop, float, float pan,
                    float gain) override {
        Mix_Chunk* chunk = effectFor(path);
        if (!chunk) {
            return;
        }
        // The first -1 asks for any free channel; if none is free the call fails and the effect is
        // dropped. The last argument counts extra repeats: 0 plays once, -1 repeats until halted.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            return;
        }
        Mix_Volume(channel, mixerVolume(gain));
        float p = std::clamp(pan, -1.f, 1.f);
        // Only the side away from the pan gets quieter: 0 gives 255 and 255, 0.5 gives 127 left
        // and 255 right, -1 gives 255 and 0.
        Mix_SetPanning(channel, uint8_t(255.f * std::min(1.f, 1.f - p)),
                       uint8_t(255.f * std::min(1.f, 1.f + p)));
        // Entries stay when an effect ends by itself, so both maps may be out of date; stopEffect
        // compares them before it halts anything.
        channelOwner_[channel] = id;
        effectChannel_[id] = channel;
    }

    // If id 5 played on channel 3 and id 9 has since taken it, stopping 5 only removes its entry
    // and 9 plays on. An unknown id is ignored.
    void stopEffect(std::uint32_t id) override {
        auto it = effectChannel_.find(id);
        if (it != effectChannel_.end()) {
            // The channel may have been given to a newer effect since.
            if (channelOwner_[it->second] == id) {
                Mix_HaltChannel(it->second);
            }
            effectChannel_.erase(it);
        }
    }
    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void pauseAllEffects() override { Mix_Pause(-1); }
    void resumeAllEffects() override { Mix_Resume(-1); }

private:
    // The map owns the result, so callers must not free it. A failed load is not remembered: the
    // next request tries and logs again.
    Mix_Music* musicFor(const std::string& path) {
        auto it = music_.find(path);
        if (it != music_.end()) {
            return it->second;
        }
        Mix_Music* m = Mix_LoadMUS(path.c_str());
        if (!m) {
            engine::log("desktop audio: cannot load music " + path + ": " + Mix_GetError());
            return nullptr;
        }
        music_[path] = m;
        return m;
    }
    Mix_Chunk* effectFor(const std::string& path) {
        auto it = effects_.find(path);
        if (it != effects_.end()) {
            return it->second;
        }
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            engine::log("desktop audio: cannot load effect " + path + ": " + Mix_GetError());
            return nullptr;
        }
        effects_[path] = c;
        return c;
    }

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<int, std::uint32_t> channelOwner_;
    std::map<std::uint32_t, int> effectChannel_;
};

} // namespace

std::unique_ptr<engine::AudioBackend> createAudioBackend(AudioOutput output) {
    if (output == AudioOutput::Silent) {
        // The driver is chosen during SDL_InitSubSystem, so the hint has to come first. Override
        // priority makes it win over an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log(std::string("desktop audio: no audio (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    // A buffer of 1024 sample frames at 44100 Hz lasts about 23 ms.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log(std::string("desktop audio: no audio device (") + Mix_GetError() + "); sound is off");
        // No backend exists yet whose destructor would stop the subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Sets how many effects can sound at once; music does not take up a channel.
    Mix_AllocateChannels(32);
    return std::make_unique<SdlMixerBackend>();
}

} // namespace desktop
