/*
 * Checks the audio engine from two sides. Without a mock backend, the tests read the list of calls
 * the engine keeps, including calls for sounds it could not find. With a strict mock installed,
 * they check what the engine passes on after it has resolved paths, clamped volumes and dropped
 * calls that change nothing. Effect ids tie the two together, since the id returned by a play call
 * is what a later stop call names.
 */
#include "engine/services/AudioEngine.h"

#include "ServicesFixture.h"

#include <gmock/gmock.h>

using engine::AudioCall;
using engine::AudioEngine;
using ::testing::InSequence;
using ::testing::StrictMock;

namespace {

class MockBackend : public engine::AudioBackend {
public:
    MOCK_METHOD(void, preloadMusic, (const std::string& path), (override));
    MOCK_METHOD(void, playMusic, (const std::string& path, bool loop), (override));
    MOCK_METHOD(void, stopMusic, (), (override));
    MOCK_METHOD(void, pauseMusic, (), (override));
    MOCK_METHOD(void, resumeMusic, (), (override));
    MOCK_METHOD(void, setMusicVolume, (float volume), (override));
    MOCK_METHOD(void, preloadEffect, (const std::string& path), (override));
    MOCK_METHOD(void, playEffect,
                (std::uint32_t id, const std::string& path, bool loop, float pitch, float pan, float gain),
                (override));
    MOCK_METHOD(void, stopEffect, (std::uint32_t id), (override));
    MOCK_METHOD(void, stopAllEffects, (), (override));
    MOCK_METHOD(void, pauseAllEffects, (), (override));
    MOCK_METHOD(void, resumeAllEffects, (), (override));
};

// Turns a call into one comparable line. Volume, pitch, pan and gain are left out, so tests
// compare those separately with a float tolerance. A call without a file leaves two spaces in a
// row, as in "stopEffect  loop=0 id=2", and the expected strings must keep both.
std::string describe(const AudioCall& c) {
    return c.operation + " " + c.file + " loop=" + std::to_string(c.loop) + " id=" + std::to_string(c.id);
}

} // namespace

class AudioEngineTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The sounds must exist before a test names them, because a name that resolves to no file
        // gets id 0 and does not start. The contents are plain words, as the tests only look at
        // paths and calls.
        writeFile("res/game.mp3", "music");
        writeFile("res/sub_button.mp3", "click");
        writeFile("res/icemaker.mp3", "whirr");
    }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
    std::vector<std::string> recorded() {
        std::vector<std::string> lines;
        for (const AudioCall& call : audio()->getRecordedCalls()) {
            lines.push_back(describe(call));
        }
        return lines;
    }
};

TEST_F(AudioEngineTest, HeadlessEngineRecordsEveryCallWithItsArguments) {
    audio()->preloadBackgroundMusic("game.mp3");
    audio()->playBackgroundMusic("game.mp3", true);
    audio()->setBackgroundMusicVolume(0.2f);
    audio()->preloadEffect("sub_button.mp3");
    std::uint32_t click = audio()->playEffect("sub_button.mp3");
    std::uint32_t whirr = audio()->playEffect("icemaker.mp3", true, 1.5f, -0.5f, 0.25f);
    audio()->stopEffect(whirr);
    audio()->pauseBackgroundMusic();
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    audio()->resumeBackgroundMusic();
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();

    // Ids start at 1 and rise by one for each effect that starts. The music and preload calls made
    // before the first effect do not use any up, and their records carry id 0.
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(whirr, 2u);
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "preloadBackgroundMusic game.mp3 loop=0 id=0",
                              "playBackgroundMusic game.mp3 loop=1 id=0",
                              "setBackgroundMusicVolume  loop=0 id=0",
                              "preloadEffect sub_button.mp3 loop=0 id=0",
                              "playEffect sub_button.mp3 loop=0 id=1",
                              "playEffect icemaker.mp3 loop=1 id=2",
                              "stopEffect  loop=0 id=2",
                              "pauseBackgroundMusic  loop=0 id=0",
                              "pauseAllEffects  loop=0 id=0",
                              "resumeAllEffects  loop=0 id=0",
                              "resumeBackgroundMusic  loop=0 id=0",
                              "stopAllEffects  loop=0 id=0",
                              "stopBackgroundMusic  loop=0 id=0",
                          }));
    std::vector<AudioCall> calls = audio()->getRecordedCalls();
    // The indexes follow the list above: 2 is the volume change, 5 the icemaker effect with
    // explicit settings, and 4 the click, which shows the defaults for pitch and gain.
    EXPECT_FLOAT_EQ(calls[2].volume, 0.2f);
    EXPECT_FLOAT_EQ(calls[5].pitch, 1.5f);
    EXPECT_FLOAT_EQ(calls[5].pan, -0.5f);
    EXPECT_FLOAT_EQ(calls[5].gain, 0.25f);
    EXPECT_FLOAT_EQ(calls[4].pitch, 1.0f);
    EXPECT_FLOAT_EQ(calls[4].gain, 1.0f);
}

TEST_F(AudioEngineTest, MissingSoundIsRecordedAndLoggedButGetsNoId) {
    // Id 0 means that no effect was started. The failed attempt does not use up an id, which is
    // why the valid effect at the end of this test still gets 1.
    EXPECT_EQ(audio()->playEffect("nothing.wav"), 0u);
    audio()->playBackgroundMusic("nothing.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // The record holds what was asked for, not what succeeded, so both failed calls appear with
    // the name and loop flag as given.
    EXPECT_EQ(recorded(), (std::vector<std::string>{"playEffect nothing.wav loop=0 id=0",
                                                    "playBackgroundMusic nothing.mp3 loop=1 id=0"}));
    EXPECT_EQ(logLines_.size(), 2u);
    EXPECT_TRUE(logged("nothing.wav"));
    EXPECT_TRUE(logged("nothing.mp3"));
    EXPECT_EQ(audio()->playEffect("sub_button.mp3"), 1u);
}

TEST_F(AudioEngineTest, BackendGetsFullPathsAndOnlyMeaningfulMusicChanges) {
    // A strict mock fails on a call that has no expectation. That is how the calls below that must
    // not reach the backend are tested: they have no matching line in the sequence.
    auto backend = std::make_unique<StrictMock<MockBackend>>();
    {
        // Expectations created while this object lives must be met in the order written, so a
        // resume before the pause would fail. As playMusic comes first, installing the backend
        // must not trigger a call by itself.
        InSequence order;
        EXPECT_CALL(*backend, playMusic(resourceRoot() + "game.mp3", true));
        EXPECT_CALL(*backend, pauseMusic());
        EXPECT_CALL(*backend, resumeMusic());
        EXPECT_CALL(*backend, stopMusic());
        EXPECT_CALL(*backend, playEffect(1u, resourceRoot() + "sub_button.mp3", false, 1.0f, 0.0f, 1.0f));
        EXPECT_CALL(*backend, stopEffect(1u));
        EXPECT_CALL(*backend, setMusicVolume(1.0f));
        EXPECT_CALL(*backend, setMusicVolume(0.0f));
    }
    // The move hands ownership to the engine and leaves the local pointer empty, so the
    // expectations have to be set before this line.
    audio()->setBackend(std::move(backend));

    audio()->playBackgroundMusic("game.mp3", true);
    audio()->pauseBackgroundMusic();
    audio()->pauseBackgroundMusic(); // already paused
    audio()->resumeBackgroundMusic();
    audio()->stopBackgroundMusic();
    audio()->resumeBackgroundMusic(); // stopped music stays stopped
    audio()->pauseBackgroundMusic();  // nothing playing
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // The inner call runs first and returns id 1, which the outer call then stops. This matches
    // the playEffect and stopEffect pair expected with 1u.
    audio()->stopEffect(audio()->playEffect("sub_button.mp3"));
    // Neither id 0 nor an unresolved sound may reach the backend; the strict mock would report
    // either one.
    audio()->stopEffect(0);
    audio()->playEffect("missing.wav");

    // Volumes are clamped to 0..1 before they are passed on, so 3.0 arrives as 1.0 and -1.0 as
    // 0.0. The getter returns the clamped value too.
    audio()->setBackgroundMusicVolume(3.0f);
    audio()->setBackgroundMusicVolume(-1.0f);
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(AudioEngineTest, RecordKeepsOnlyTheLatestCalls) {
    // Makes five calls more than the record can hold, using the loop index as the id. With a limit
    // of 10, ids 0 to 14 would be recorded and 5 to 14 would remain, so the front is 5 and the
    // back is the limit plus 4.
    for (size_t i = 0; i < AudioEngine::kMaxRecordedCalls + 5; ++i) {
        audio()->stopEffect(static_cast<std::uint32_t>(i));
    }
    std::vector<AudioCall> calls = audio()->getRecordedCalls();
    ASSERT_EQ(calls.size(), AudioEngine::kMaxRecordedCalls);
    EXPECT_EQ(calls.front().id, 5u);
    EXPECT_EQ(calls.back().id, AudioEngine::kMaxRecordedCalls + 4);
}
