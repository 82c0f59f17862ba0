#pragma once
// One sound-effect id that a dish keeps for the effects it plays through it, so that it can stop the
// last of them, and the looped sounds built on it: an effect played once at once and again on a
// timer of the dish until the loop is stopped. The cake and the donut play all their loop sounds
// through one slot; the milk shake and the cheese burger keep one slot per sound. The dish given to
// startLoop and stopLoop owns the timer. Frame loop only.
#include <cstdint>

namespace dishes {

class EffectSlot {
public:
    // What stopping does to the kept id: it stays (stopping it again stops the same id), or it goes
    // back to the id the slot starts with.
    enum class AfterStop { KeepId, Forget };

    // A slot holding `none`, the id that starts it (and that a forgotten id returns to).
    explicit EffectSlot(std::uint32_t none = 0, AfterStop afterStop = AfterStop::KeepId)
        : none_(none), afterStop_(afterStop), id_(none) {}

    // Plays `file` once (pitch 1, pan 0, gain 1) and keeps its id (0 when it did not start).
    void play(const char* file);
    // Stops the effect with the kept id.
    void stop();

    // Plays `file` now and schedules `tick` (which plays it again through this slot) on `dish`
    // every `interval` seconds.
    template <class Dish>
    void startLoop(Dish* dish, const char* file, void (Dish::*tick)(float), float interval) {
        play(file);
        dish->schedule(tick, interval);
    }
    // Stops the kept effect and unschedules `tick` on `dish`.
    template <class Dish> void stopLoop(Dish* dish, void (Dish::*tick)(float)) {
        stop();
        dish->unschedule(tick);
    }

    [[nodiscard]] std::uint32_t id() const { return id_; }

private:
    std::uint32_t none_;
    AfterStop afterStop_;
    std::uint32_t id_;
};

} // namespace dishes
