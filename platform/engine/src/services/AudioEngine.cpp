/*
 * Records audio requests and passes them on to an optional backend that makes the sound. File
 * names are resolved to full paths before the backend sees them, and a missing file is logged and
 * not forwarded. The engine itself tracks the music state, the clamped music volume and the next
 * effect id, so it also works with no backend set.
 */
#include "engine/services/AudioEngine.h"

#include "ServiceSlot.h"
#include "engine/Log.h"
#include "engine/services/FileUtils.h"

#include <algorithm>

namespace engine {

ServiceSlot<AudioEngine>& audioEngineSlot() {
    static ServiceSlot<AudioEngine> slot;
    return slot;
}

AudioEngine* AudioEngine::getInstance() {
    return audioEngineSlot().get();
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
}

void AudioEngine::record(AudioCall call) {
    // The log is bounded: once full, it drops the oldest call for each new one.
    if (calls_.size() == kMaxRecordedCalls) {
        calls_.pop_front();
    }
    calls_.push_back(std::move(call));
}

std::vector<AudioCall> AudioEngine::getRecordedCalls() const {
    return {calls_.begin(), calls_.end()};
}

std::string AudioEngine::resolve(const std::string& file, const char* operation) const {
    FileUtils* files = FileUtils::getInstance();
    // Checking first lets the log name the operation that failed. The empty result tells callers
    // that there is nothing to play.
    if (!files->isFileExist(file)) {
        log(std::string("AudioEngine: ") + operation + ": no sound \"" + file + "\"");
        return "";
    }
    return files->fullPathForFilename(file);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record({"preloadBackgroundMusic", file});
    std::string path = resolve(file, "preloadBackgroundMusic");
    if (backend_ && !path.empty()) {
        backend_->preloadMusic(path);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    AudioCall call{"playBackgroundMusic", file};
    call.loop = loop;
    // The request is recorded before the file is looked up, so a call for a missing sound still
    // appears in the log.
    record(call);
    std::string path = resolve(file, "playBackgroundMusic");
    // A missing file leaves the music state as it was, since whatever was playing has not been
    // touched.
    if (path.empty()) {
        return;
    }
    musicState_ = MusicState::Playing;
    if (backend_) {
        backend_->playMusic(path, loop);
    }
}

void AudioEngine::stopBackgroundMusic() {
    record({"stopBackgroundMusic"});
    musicState_ = MusicState::Stopped;
    if (backend_) {
        backend_->stopMusic();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    record({"pauseBackgroundMusic"});
    // Pausing counts only while music plays. Without this check, pausing after a stop would let a
    // later resume mark stopped music as playing.
    if (musicState_ != MusicState::Playing) {
        return;
    }
    musicState_ = MusicState::Paused;
    if (backend_) {
        backend_->pauseMusic();
    }
}

void AudioEngine::resumeBackgroundMusic() {
    record({"resumeBackgroundMusic"});
    // Only paused music resumes; in other states the call is recorded and goes no further.
    if (musicState_ != MusicState::Paused) {
        return;
    }
    musicState_ = MusicState::Playing;
    if (backend_) {
        backend_->resumeMusic();
    }
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    AudioCall call{"setBackgroundMusicVolume"};
    // The log keeps the volume as requested, while the backend gets the clamped one: 1.5 is
    // recorded as 1.5 and sent as 1.0.
    call.volume = volume;
    record(call);
    // NaN fails both comparisons of clamp's contract, so it is caught first.
    musicVolume_ = volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (backend_) {
        backend_->setMusicVolume(musicVolume_);
    }
}

void AudioEngine::preloadEffect(const std::string& file) {
    record({"preloadEffect", file});
    std::string path = resolve(file, "preloadEffect");
    if (backend_ && !path.empty()) {
        backend_->preloadEffect(path);
    }
}

std::uint32_t AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                      float gain) {
    std::string path = resolve(file, "playEffect");
    // Id 0 stands for an effect that was not started, and a missing file uses up no id.
    std::uint32_t id = path.empty() ? 0 : nextEffectId_++;
    // The unsigned counter wraps to 0 after its largest value; moving on to 1 keeps 0 free for the
    // failure case.
    if (nextEffectId_ == 0) {
        nextEffectId_ = 1;
    }
    AudioCall call{"playEffect", file, loop, pitch, pan, gain};
    call.id = id;
    // Recorded after the lookup, unlike the music calls, because the entry carries the id that was
    // handed out.
    record(call);
    if (backend_ && id != 0) {
        backend_->playEffect(id, path, loop, pitch, pan, gain);
    }
    return id;
}

void AudioEngine::stopEffect(std::uint32_t id) {
    AudioCall call{"stopEffect"};
    call.id = id;
    record(call);
    // Id 0 comes from a playEffect that found no file, so there is nothing for the backend to
    // stop.
    if (backend_ && id != 0) {
        backend_->stopEffect(id);
    }
}

void AudioEngine::stopAllEffects() {
    record({"stopAllEffects"});
    if (backend_) {
        backend_->stopAllEffects();
    }
}

void AudioEngine::pauseAllEffects() {
    record({"pauseAllEffects"});
    if (backend_) {
        backend_->pauseAllEffects();
    }
}

void AudioEngine::resumeAllEffects() {
    record({"resumeAllEffects"});
    if (backend_) {
        backend_->resumeAllEffects();
    }
}

} // namespace engine
