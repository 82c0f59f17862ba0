// Effect slots: the id a dish keeps for the effects it plays through one slot, what stopping does
// to it, and loops that play at once and then on the dish's timer until stopped.
#include "dishes/EffectSlot.h"
#include "DishPartsFixture.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// All bits set, so it can't be confused with the 0 that the keeping case below uses as its empty
// id.
constexpr std::uint32_t kNoSound = static_cast<std::uint32_t>(-1);

// A node whose timer replays the slot's effect, as a dish's loop member does.
class LoopingNode : public engine::Node {
public:
    static LoopingNode* create() { return engine::createWithInit<LoopingNode>(); }
    // Each tick goes through the slot, so the slot's id moves on to the newest playback of the
    // loop.
    void tick(float) { slot.play("jianzha.mp3"); }
    dishes::EffectSlot slot;
};

class EffectSlotTest : public DishPartsFixture {
protected:
    // Counts the logged calls of one operation; an empty file name matches calls for any file.
    [[nodiscard]] int calls(const std::string& operation, const std::string& file = {}) const {
        int count = 0;
        for (const engine::AudioCall& call : driver->audioCalls()) {
            count += call.operation == operation && (file.empty() || call.file == file) ? 1 : 0;
        }
        return count;
    }
    // Overwrites the id at each stop it finds, so the latest one wins. Without any stop it returns
    // 0, which is why the first test also checks that the played id is not 0.
    [[nodiscard]] std::uint32_t lastStoppedId() const {
        std::uint32_t id = 0;
        for (const engine::AudioCall& call : driver->audioCalls()) {
            if (call.operation == "stopEffect") {
                id = call.id;
            }
        }
        return id;
    }
};

TEST_F(EffectSlotTest, StoppingStopsTheLastEffectAndKeepsOrForgetsItsId) {
    struct Case {
        dishes::EffectSlot::AfterStop afterStop;
        std::uint32_t none;
        bool keeps;
    };
    for (const Case& c : {Case{dishes::EffectSlot::AfterStop::KeepId, 0u, true},
                          Case{dishes::EffectSlot::AfterStop::Forget, kNoSound, false}}) {
        SCOPED_TRACE(c.keeps ? "keeps" : "forgets");
        // Drops the previous case's calls, or the count of one playback at the end would be two in
        // the second case.
        driver->clearAudioCalls();
        dishes::EffectSlot slot(c.none, c.afterStop);
        EXPECT_EQ(slot.id(), c.none);
        slot.play("pour_water.mp3");
        slot.play("shake_salt.mp3");
        const std::uint32_t last = slot.id();
        EXPECT_NE(last, c.none);
        EXPECT_NE(last, 0u);
        slot.stop();
        EXPECT_EQ(lastStoppedId(), last) << "the slot stops the last effect it played";
        EXPECT_EQ(slot.id(), c.keeps ? last : c.none);
        EXPECT_EQ(calls("playEffect", "shake_salt.mp3"), 1);
    }
}

TEST_F(EffectSlotTest, ALoopPlaysAtOnceThenOnTheTimerUntilStopped) {
    LoopingNode* node = LoopingNode::create();
    layer->addChild(node);
    runLayer();
    driver->clearAudioCalls();

    node->slot.startLoop(node, "jianzha.mp3", &LoopingNode::tick, 2.f);
    EXPECT_EQ(calls("playEffect", "jianzha.mp3"), 1);
    EXPECT_TRUE(node->isScheduled(&LoopingNode::tick));
    // Ticks fall at 2 s and 4 s; with the immediate playback that makes 3. The extra 0.1 s keeps
    // the second tick clear of frame rounding.
    driver->stepSeconds(4.1f);
    EXPECT_EQ(calls("playEffect", "jianzha.mp3"), 3);

    // Read before stopping, because a slot may forget its id when it stops.
    const std::uint32_t last = node->slot.id();
    node->slot.stopLoop(node, &LoopingNode::tick);
    EXPECT_FALSE(node->isScheduled(&LoopingNode::tick));
    EXPECT_EQ(lastStoppedId(), last);
    // Long enough for two more ticks, so a timer left running would raise the count above 3.
    driver->stepSeconds(4.f);
    EXPECT_EQ(calls("playEffect", "jianzha.mp3"), 3);
}

} // namespace
