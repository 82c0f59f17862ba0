#include "engine/spine/AnimationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "SkeletonTestSupport.h"
#include "engine/spine/Skeleton.h"

using namespace engine::spine;
using skeleton_test::LogCapture;

namespace {

// The state of the test skeleton with listeners that record every call as one line.
// Animations: walk 1 s (events shout at 0, step at 0.5 and 1), jump 0.5 s, fade 1 s, idle 2 s.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = skeleton_test::loadWalker();
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        state->setStartListener([this](int track) {
            TrackEntry* e = state->getCurrent(track);
            calls.push_back("start " + std::to_string(track) + " " + (e ? e->getAnimationName() : "-"));
        });
        state->setEndListener([this](int track) { calls.push_back("end " + std::to_string(track)); });
        state->setCompleteListener([this](int track, int loops) {
            TrackEntry* e = state->getCurrent(track);
            calls.push_back("complete " + std::to_string(track) + " " + (e ? e->getAnimationName() : "-") +
                            " " + std::to_string(loops));
        });
        state->setEventListener([this](int track, const Event& e) {
            calls.push_back("event " + std::to_string(track) + " " + e.getName() + " " +
                            std::to_string(e.intValue) + " " + e.stringValue);
        });
    }

    // Advances and poses like the skeleton node does.
    void step(float dt) {
        state->update(dt);
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
    }

    // Steps n frames of dt and returns the calls made meanwhile.
    std::vector<std::string> run(int frames, float dt) {
        calls.clear();
        for (int i = 0; i < frames; ++i) {
            step(dt);
        }
        return calls;
    }

    int countCalls(const std::string& prefix) const {
        int n = 0;
        for (const std::string& c : calls) {
            n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    Bone& bone(const char* name) { return *skeleton->findBone(name); }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(AnimationStateTest, SetAnimationStartsAtOnceAndReplacesTheCurrentEntry) {
    TrackEntry* walk = state->setAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(state->getCurrent(0), walk);
    EXPECT_EQ(walk->getAnimationName(), "walk");
    EXPECT_FLOAT_EQ(walk->getDuration(), 1.f);
    EXPECT_EQ(calls, (Calls{"start 0 walk"}));

    calls.clear();
    state->setAnimation(0, "jump", false);
    EXPECT_EQ(calls, (Calls{"end 0", "start 0 jump"}));
    EXPECT_EQ(state->getCurrent(1), nullptr);
    EXPECT_EQ(state->getCurrent(-1), nullptr);
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackLogsAndChangesNothing) {
    state->setAnimation(0, "walk", true);
    calls.clear();
    LogCapture log;
    EXPECT_EQ(state->setAnimation(0, "swim", true), nullptr);
    EXPECT_EQ(state->addAnimation(0, "swim", true, 0.f), nullptr);
    EXPECT_EQ(state->setAnimation(-1, "walk", true), nullptr);
    EXPECT_FALSE(state->getData().setMix("walk", "swim", 0.2f));
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.contains("swim"));
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "walk");
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationStateTest, UpdateOfZeroAppliesTheFirstPose) {
    state->setAnimation(0, "idle", true);
    bone("body").rotation = 45.f;
    step(0.f);
    EXPECT_NEAR(bone("body").rotation, 0.f, 1e-4f); // setup 90 + key -90
    EXPECT_NEAR(bone("arm").getWorldX(), 50.f + 10.f, 1e-4f);
}

TEST_F(AnimationStateTest, FinishedNonLoopingEntryStaysCurrentHoldsItsPoseAndCompletesOnce) {
    state->setAnimation(0, "walk", false);
    Calls seen = run(300, 1.f / 60.f);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "complete 0 walk 1"), 1);
    EXPECT_EQ(countCalls("end"), 0);
    ASSERT_NE(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "walk");
    EXPECT_NEAR(bone("body").rotation, 180.f, 1e-3f);
    EXPECT_NEAR(bone("root").x, 20.f, 1e-4f);
}

TEST_F(AnimationStateTest, LoopingEntryCompletesAtEveryLoopEndOverLongRunsAndManualSteps) {
    struct Case {
        const char* name;
        int frames;
        float dt;
        int completes; // idle lasts 2 s
    };
    const std::array<Case, 5> cases = {{
        {"10000 frames at 60 fps", 10000, 1.f / 60.f, 83},
        {"steps of 0.75 s", 300, 0.75f, 112},
        {"steps ending exactly on loop ends", 50, 2.f, 50},
        {"several loops in one step", 10, 5.f, 25},
        {"zero steps", 100, 0.f, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->setAnimation(0, "idle", true);
        Calls seen = run(c.frames, c.dt);
        std::vector<int> counts;
        for (const std::string& s : seen) {
            if (s.rfind("complete 0 idle ", 0) == 0) {
                counts.push_back(std::stoi(s.substr(16)));
            }
        }
        ASSERT_EQ(static_cast<int>(counts.size()), c.completes);
        for (size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(counts[i], static_cast<int>(i) + 1);
        }
    }
}

TEST(AnimationStateLoops, ATinyLoopingAnimationCountsItsLoopsWithinBoundsInsteadOfSteppingThem) {
    // The only key at 1e-30 gave more loops per frame than an integer holds; at 1e-12 about 1.7e10
    // loops were stepped through one by one in a frame.
    for (const char* keyTime : {"1e-30", "1e-12"}) {
        SCOPED_TRACE(keyTime);
        auto data = loadSkeletonData(std::string(R"({ "bones": [ { "name": "a" } ], "animations": { "tick":
            { "bones": { "a": { "rotate": [ { "time": )") +
                                         keyTime + R"(, "angle": 5 } ] } } } } })",
                                     nullptr, 1.f, "tick.json");
        ASSERT_NE(data, nullptr);
        AnimationState state(data);
        std::vector<int> counts;
        state.setCompleteListener([&](int, int loops) { counts.push_back(loops); });
        state.setAnimation(0, "tick", true);
        state.update(1.f / 60.f);
        ASSERT_FALSE(counts.empty());
        EXPECT_LE(counts.size(), 1000u);
        EXPECT_EQ(counts.back(), std::numeric_limits<int>::max());
        EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
        // Past the last countable loop nothing more completes, and the playhead still moves.
        counts.clear();
        state.update(1.f / 60.f);
        EXPECT_TRUE(counts.empty());
        EXPECT_NEAR(state.getCurrent(0)->getTrackTime(), 2.f / 60.f, 1e-6f);
    }
}

TEST_F(AnimationStateTest, EventsFireOnceEachWhenThePlayheadPassesThem) {
    state->setAnimation(0, "walk", true);
    EXPECT_EQ(run(1, 0.f), (Calls{"event 0 shout 0 "}));
    EXPECT_EQ(run(1, 0.f), Calls{});
    EXPECT_EQ(run(1, 0.25f), Calls{});
    EXPECT_EQ(run(1, 0.25f), (Calls{"event 0 step 7 left"}));
    EXPECT_EQ(run(1, 0.25f), Calls{});
    // The key at the end fires before the loop's completion, the key at 0 of the next loop after.
    EXPECT_EQ(run(1, 0.25f), (Calls{"event 0 step 1 right", "complete 0 walk 1", "event 0 shout 0 "}));
    // Over a long run of small frames each key fires once per loop.
    Calls seen = run(600, 1.f / 60.f);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "event 0 step 7 left"), 10);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "event 0 shout 0 "), 10);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "event 0 step 1 right"), 10);
}

TEST_F(AnimationStateTest, QueuedEntriesTakeOverAfterTheirDelay) {
    state->setAnimation(0, "walk", true);
    // Positive delay: seconds of walk's own time.
    TrackEntry* jump = state->addAnimation(0, "jump", false, 1.5f);
    // Zero delay: when jump ends.
    state->addAnimation(0, "idle", true, 0.f);
    bool jumpStarted = false;
    jump->setStartListener([&](int) { jumpStarted = true; });
    run(5, 0.25f);
    EXPECT_FALSE(jumpStarted);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "walk");
    Calls seen = run(1, 0.25f);
    EXPECT_TRUE(jumpStarted);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "jump");
    // walk plays up to 1.5 s, its key at 0.5 of the second loop included, then hands over.
    EXPECT_EQ(seen, (Calls{"event 0 step 7 left", "end 0", "start 0 jump"}));
    EXPECT_FLOAT_EQ(state->getCurrent(0)->getTrackTime(), 0.f);
    // jump completes (and is current while it does), then idle starts in the same update.
    seen = run(2, 0.25f);
    EXPECT_EQ(seen, (Calls{"complete 0 jump 1", "end 0", "start 0 idle"}));
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "idle");
}

TEST_F(AnimationStateTest, ATakeOverInsideOneUpdateCarriesTheRestOfTheTime) {
    state->setAnimation(0, "jump", false);
    state->addAnimation(0, "idle", true, 0.f);
    run(1, 0.8f);
    ASSERT_EQ(state->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_NEAR(state->getCurrent(0)->getTrackTime(), 0.3f, 1e-6f);
    EXPECT_NEAR(bone("arm").y, 8.f * 0.3f / 2.f, 1e-4f);
}

TEST_F(AnimationStateTest, QueueOnAnEmptyTrackCountsItsDelayFromNow) {
    TrackEntry* entry = state->addAnimation(2, "jump", false, 0.5f);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(state->getCurrent(2), nullptr);
    run(1, 0.4f);
    EXPECT_EQ(state->getCurrent(2), nullptr);
    run(1, 0.2f);
    EXPECT_EQ(state->getCurrent(2), entry);
    EXPECT_NEAR(entry->getTrackTime(), 0.1f, 1e-6f);
    // Without a delay it starts at once.
    calls.clear();
    state->addAnimation(3, "walk", false, 0.f);
    EXPECT_EQ(calls, (Calls{"start 3 walk"}));
}

TEST_F(AnimationStateTest, ClearTrackEndsTheEntryDropsTheQueueAndKeepsThePose) {
    state->setAnimation(1, "walk", false);
    state->addAnimation(1, "jump", false, 0.f);
    run(1, 0.5f);
    float rotation = bone("body").rotation;
    calls.clear();
    state->clearTrack(1);
    EXPECT_EQ(calls, (Calls{"end 1"}));
    EXPECT_EQ(state->getCurrent(1), nullptr);
    run(100, 0.1f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(bone("body").rotation, rotation);

    state->setAnimation(0, "walk", true);
    state->setAnimation(3, "idle", true);
    calls.clear();
    state->clearTracks();
    EXPECT_EQ(calls, (Calls{"end 0", "end 3"}));
    state->clearTrack(7); // never used: nothing happens
}

TEST_F(AnimationStateTest, CrossFadeBlendsFromTheOldPoseOverTheMix) {
    ASSERT_TRUE(state->getData().setMix("walk", "idle", 0.5f));
    state->setAnimation(0, "walk", false);
    run(1, 0.5f); // body at 90 + 45
    state->setAnimation(0, "idle", true);
    EXPECT_FLOAT_EQ(state->getCurrent(0)->getMixDuration(), 0.5f);
    // 0.25 s into the mix: walk (now at 0.75 s, body 157.5) half way to idle (body 0).
    run(1, 0.25f);
    EXPECT_NEAR(bone("body").rotation, 157.5f * 0.5f, 1e-3f);
    run(1, 0.3f);
    EXPECT_NEAR(bone("body").rotation, 0.f, 1e-4f);

    // The default mix serves pairs without their own.
    state->getData().setDefaultMix(0.4f);
    TrackEntry* jump = state->setAnimation(0, "jump", false);
    EXPECT_FLOAT_EQ(jump->getMixDuration(), 0.4f);
}

TEST_F(AnimationStateTest, EntryFadingOutFiresNothingAndAQueuedMixStartsEarly) {
    state->getData().setMix("jump", "walk", 0.2f);
    state->setAnimation(0, "jump", false);
    state->addAnimation(0, "walk", false, 0.f); // starts at 0.5 - 0.2
    Calls seen = run(4, 0.1f);
    EXPECT_EQ(seen, (Calls{"end 0", "start 0 walk", "event 0 shout 0 "}));
    EXPECT_NEAR(state->getCurrent(0)->getTrackTime(), 0.1f, 1e-5f);
}

TEST_F(AnimationStateTest, StepsThatAreNegativeOrNotFiniteAdvanceNothing) {
    TrackEntry* walk = state->setAnimation(0, "walk", true);
    run(1, 0.25f);
    calls.clear();
    for (float dt : {-1.f, std::nanf(""), INFINITY, -INFINITY}) {
        SCOPED_TRACE(dt);
        step(dt);
        EXPECT_FLOAT_EQ(walk->getTrackTime(), 0.25f);
        EXPECT_TRUE(calls.empty());
    }
    state->setTimeScale(INFINITY);
    step(0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 0.25f);
    state->setTimeScale(1.f);
    EXPECT_EQ(run(1, 0.25f), (Calls{"event 0 step 7 left"}));
}

TEST_F(AnimationStateTest, TimeScaleSlowsEveryTrack) {
    state->setTimeScale(0.5f);
    state->setAnimation(0, "walk", false);
    state->setAnimation(1, "idle", false);
    run(4, 0.25f);
    EXPECT_NEAR(state->getCurrent(0)->getTrackTime(), 0.5f, 1e-6f);
    EXPECT_NEAR(state->getCurrent(1)->getTrackTime(), 0.5f, 1e-6f);
}

TEST_F(AnimationStateTest, CompleteListenerSeesTheEntryThatCompletedAndMayReplaceIt) {
    // A step machine: when jump completes, reset and play walk once, then advance by 0 at once;
    // when walk completes, clear every track.
    std::vector<std::string> completed;
    state->setCompleteListener([&](int track, int) {
        TrackEntry* e = state->getCurrent(track);
        completed.push_back(e ? e->getAnimationName() : "-");
        if (e && e->getAnimationName() == "jump") {
            skeleton->setToSetupPose();
            state->setAnimation(track, "walk", false);
            step(0.f);
        } else if (e && e->getAnimationName() == "walk") {
            state->clearTracks();
        }
    });
    state->setAnimation(0, "jump", false);
    Calls seen = run(120, 1.f / 60.f);
    EXPECT_EQ(completed, (std::vector<std::string>{"jump", "walk"}));
    // walk's first update ran inside jump's completion: its key at 0 fired once.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "event 0 shout 0 "), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "event 0 step 1 right"), 1);
    EXPECT_EQ(state->getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, ListenersMayQueueClearAndReplaceThemselvesReentrantly) {
    int eventCalls = 0;
    state->setEventListener([&](int track, const Event& e) {
        ++eventCalls;
        if (e.getName() == "step" && e.intValue == 7) {
            // Another track, a queue on this one, and a new listener in place of this one.
            state->setAnimation(track + 1, "idle", true);
            state->addAnimation(track, "jump", false, 0.f);
            state->setEventListener([&](int, const Event&) { ++eventCalls; });
        }
    });
    TrackEntry* walk = state->setAnimation(0, "walk", false);
    std::string nameSeenAfterClear;
    walk->setCompleteListener([&](int track, int) {
        TrackEntry* self = state->getCurrent(track);
        state->clearTrack(track);
        // The entry stays readable until the outermost call returns.
        nameSeenAfterClear = self->getAnimationName();
    });
    run(30, 0.1f);
    EXPECT_EQ(eventCalls, 3); // shout, step 7, step at the end through the new listener
    EXPECT_EQ(nameSeenAfterClear, "walk");
    EXPECT_EQ(state->getCurrent(0), nullptr); // the queued jump went with the clear
    ASSERT_NE(state->getCurrent(1), nullptr);
    EXPECT_EQ(state->getCurrent(1)->getAnimationName(), "idle");
}

TEST_F(AnimationStateTest, EntryListenersRunBeforeTheStatesOwn) {
    std::vector<std::string> order;
    state->setStartListener([&](int) { order.push_back("state start"); });
    state->setEndListener([&](int) { order.push_back("state end"); });
    TrackEntry* first = state->setAnimation(0, "jump", false);
    first->setEndListener([&](int) { order.push_back("entry end"); });
    TrackEntry* second = state->addAnimation(0, "walk", false, 0.f);
    second->setStartListener([&](int) { order.push_back("entry start"); });
    run(1, 0.6f);
    EXPECT_EQ(order, (std::vector<std::string>{"state start", "entry end", "state end", "entry start",
                                               "state start"}));
}

TEST_F(AnimationStateTest, AQueueWithCrossFadesRunsThroughOnceAndEndsOnItsLoopingLastEntry) {
    for (const char* from : {"walk", "jump", "idle"}) {
        for (const char* to : {"walk", "jump", "idle"}) {
            ASSERT_TRUE(state->getData().setMix(from, to, 0.2f));
        }
    }
    // Start times on the track's clock: jump at 3 (walk's time 3), idle at 3.3 (jump's end minus
    // the mix), walk at 5.3 (2 s of idle), jump at 6.1, idle at 6.4.
    state->setAnimation(0, "walk", true);
    int jumpStarts = 0;
    state->addAnimation(0, "jump", false, 3.f)->setStartListener([&](int) { ++jumpStarts; });
    state->addAnimation(0, "idle", true, 0.f);
    state->addAnimation(0, "walk", false, 2.f);
    state->addAnimation(0, "jump", false, 0.f);
    state->addAnimation(0, "idle", true, 0.f);
    std::vector<std::pair<std::string, int>> starts; // name, frame of 0.05 s
    std::vector<std::string> completes;              // name and loop count
    int frame = 0;
    state->setStartListener(
        [&](int track) { starts.emplace_back(state->getCurrent(track)->getAnimationName(), frame); });
    state->setCompleteListener([&](int track, int loops) {
        completes.push_back(state->getCurrent(track)->getAnimationName() + " " + std::to_string(loops));
    });
    for (frame = 1; frame <= 400; ++frame) {
        step(0.05f);
    }
    using Start = std::pair<std::string, int>;
    EXPECT_EQ(starts,
              (std::vector<Start>{{"jump", 60}, {"idle", 66}, {"walk", 106}, {"jump", 122}, {"idle", 128}}));
    EXPECT_EQ(jumpStarts, 1);
    // Loop ends reached while current complete, the one at a take-over included; the one-shot walk
    // and jump hand over 0.2 s before their ends and fade out without a complete. The last idle
    // plays 13.6 s: six loops.
    EXPECT_EQ(completes, (std::vector<std::string>{"walk 1", "walk 2", "walk 3", "idle 1", "idle 1", "idle 2",
                                                   "idle 3", "idle 4", "idle 5", "idle 6"}));
    TrackEntry* last = state->getCurrent(0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getAnimationName(), "idle");
    EXPECT_TRUE(last->isLooping());
}
