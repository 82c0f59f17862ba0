#pragma once
// The game's sound: one background music track and any number of sound effects. File names are
// resolved through FileUtils. Every call is recorded (the headless engine's record of what
// played, read by tests through engine/services/TestHooks.h); when a backend is installed (the
// desktop host plugs in a real mixer) the calls are also passed on to it. One process-wide
// instance, used on the frame loop.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename T> class ServiceSlot;

// What really makes the sound. Paths are full paths of existing files; effect ids are the
// engine's. Called on the frame loop only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // 0 (silent) to 1 (full).
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // pitch 1 is the recorded pitch; pan -1 (left) to 1 (right); gain 0 to 1.
    virtual void playEffect(std::uint32_t id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(std::uint32_t id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

// One recorded call. Fields a call does not use keep their defaults.
struct AudioCall {
    std::string operation{}; // the AudioEngine member called, e.g. "playEffect"
    std::string file{};      // the name as the caller gave it
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;  // setBackgroundMusicVolume
    std::uint32_t id = 0; // effect id returned or passed
};

class AudioEngine {
public:
    static AudioEngine* getInstance();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    // Installs the backend (replacing and destroying the previous one); null goes back to
    // recording only.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // Music. A file that cannot be found is recorded, logged and not played.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    // Pause affects only playing music; resume only paused music (stopped music stays stopped).
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    [[nodiscard]] float getBackgroundMusicVolume() const { return musicVolume_; }
    [[nodiscard]] bool isBackgroundMusicPlaying() const { return musicState_ == MusicState::Playing; }

    // Effects. playEffect returns a new id (1, 2, ...), or 0 when the file cannot be found (the
    // call is still recorded, with id 0). Stopping an unknown id or 0 does nothing.
    void preloadEffect(const std::string& file);
    std::uint32_t playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                             float gain = 1.0f);
    void stopEffect(std::uint32_t id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    // The record of calls, oldest first; it keeps the latest kMaxRecordedCalls.
    static constexpr size_t kMaxRecordedCalls = 10000;
    [[nodiscard]] std::vector<AudioCall> getRecordedCalls() const;
    void clearRecordedCalls() { calls_.clear(); }

private:
    friend class ServiceSlot<AudioEngine>;
    AudioEngine();

    enum class MusicState { Stopped, Playing, Paused };

    void record(AudioCall call);
    [[nodiscard]] std::string resolve(const std::string& file, const char* operation) const;

    std::unique_ptr<AudioBackend> backend_;
    std::deque<AudioCall> calls_;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1.0f;
    std::uint32_t nextEffectId_ = 1;
};

} // namespace engine
