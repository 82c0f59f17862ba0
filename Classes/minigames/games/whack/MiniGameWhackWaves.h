#pragma once
// The whack game's wave machine and its mixes: which kinds one spawn tick asks for. The whole
// seconds played select a band; the first tick of each band opens the band's wave and draws its
// quotas of the rarer kinds (double coins, shielded coins, clocks, bombs); every tick then draws
// r = draw mod 1000, p = draw mod 100 and q = draw mod 100 (always all three, in that order) and
// the band's mix turns them into at most four kinds. Draws are 31-bit values of the engine's
// seedable random source. No nodes; the game layer owns one of these.
//
// Bands of seconds played: 1-5 wave 2, 6-15 wave 3, 16-25 wave 4, 26-35 wave 5, 36-45 wave 6,
// 46-55 wave 7; the mix follows the band, and 0 (before the first whole second) or more than 45
// seconds use the wave 7 mix. Above 55 the wave and its counters stay as they are.
#include <array>
#include <cstdint>

// Item kinds; kNone stands for no kind.
enum WhackType : int {
    kWhackCoin = 0,
    kWhackDouble = 1,
    kWhackShielded = 2,
    kWhackClock = 3,
    kWhackBomb = 4
};
constexpr int kWhackNone = 255;

// One entry of a tick's spawn list.
struct whackSelectState {
    int kind = kWhackNone;
    bool taken = false;
};

class MiniGameWhackWaves {
public:
    static constexpr int kSpawnListSize = 9;
    // Indexes of the rarer kinds in the quota and used arrays.
    enum Rare { kDoubles = 0, kShielded = 1, kClocks = 2, kBombs = 3 };

    MiniGameWhackWaves();

    // One spawn tick at `secondsPlayed`: clears the spawn list, moves the wave machine, runs the
    // band's mix. The kinds asked for then stand at the front of spawnList().
    void tick(int secondsPlayed);

    // The wave machine for one tick (see the header comment).
    void updateCurrentStep(int secondsPlayed);
    // Opens a wave's counters: wave ticks 0, quotas -1 (none), used counts 0.
    void resetStepNum();
    // Writes the kinds into the spawn list from its front (coins, doubles, shielded, clocks,
    // bombs in that order) and adds the last four counts to the used counts.
    void resetCardTypeInfo(int coins = 0, int doubles = 0, int shielded = 0, int clocks = 0, int bombs = 0);
    void clearSpawnList();

    void init10To20Info();
    void init20To30Info();
    void init30To40Info();
    void init40To50Info();
    void init50To60Info();
    void init60To70Info();

    [[nodiscard]] int currentWave() const { return currentWave_; }
    [[nodiscard]] int enteredWave() const { return enteredWave_; }
    [[nodiscard]] int waveTicks() const { return waveTicks_; }
    [[nodiscard]] int quota(Rare kind) const { return quota_[kind]; }
    [[nodiscard]] int used(Rare kind) const { return used_[kind]; }
    // Quota minus used: what the wave still allows of the kind (below 1 when none is left).
    [[nodiscard]] int left(Rare kind) const { return quota_[kind] - used_[kind]; }
    [[nodiscard]] std::array<whackSelectState, kSpawnListSize>& spawnList() { return spawnList_; }
    [[nodiscard]] const std::array<whackSelectState, kSpawnListSize>& spawnList() const { return spawnList_; }

    // A 31-bit draw of the engine's random source modulo `modulus` (positive).
    [[nodiscard]] static int draw(int modulus);

private:
    void enterWave(int wave);
    void drawRq();
    // Wave 3's single-item bucket, also wave 4's last bucket when no clock comes.
    void singleCoinBucket();
    // Wave 3's and wave 4's two-item bucket: one coin and a double or shielded coin.
    void pairBucket();

    std::array<whackSelectState, kSpawnListSize> spawnList_{};
    int currentWave_ = 1;
    int enteredWave_ = 1;
    int waveTicks_ = 0;
    std::array<int, 4> quota_{{-1, -1, -1, -1}};
    std::array<int, 4> used_{{0, 0, 0, 0}};
    int r_ = 0;
    int p_ = 0;
    int q_ = 0;
};
