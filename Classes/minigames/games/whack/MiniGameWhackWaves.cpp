/*
 * Turns the seconds played into a short list of item kinds, one list for each call of tick. A tick
 * empties the list, lets enterWave open the next wave and draw its quotas if a new band has begun,
 * and then runs one mix. The mix draws r_, p_ and q_: r_ picks a bucket, which mostly fixes how
 * many items rise, and the other two pick the kinds. resetCardTypeInfo writes the result and books
 * the rarer kinds as used, which lowers what left() offers to later ticks of the same wave.
 */
#include "minigames/games/whack/MiniGameWhackWaves.h"

#include "engine/services/Random.h"

MiniGameWhackWaves::MiniGameWhackWaves() {
    resetCardTypeInfo();
}

// The source gives no negative values, so the result runs from 0 to modulus - 1: draw(3) is 0, 1
// or 2, and 3 + draw(3) makes a quota of 3 to 5.
int MiniGameWhackWaves::draw(int modulus) {
    return engine::Random::nextInt31() % modulus;
}

void MiniGameWhackWaves::clearSpawnList() {
    for (whackSelectState& entry : spawnList_) {
        entry = whackSelectState{};
    }
}

void MiniGameWhackWaves::tick(int s) {
    // The order matters: a mix writes just the entries it needs, so old ones must go first, and it
    // reads the quotas and waveTicks_ that updateCurrentStep sets.
    clearSpawnList();
    updateCurrentStep(s);
    if (s >= 1 && s <= 5) {
        init10To20Info();
    } else if (s >= 6 && s <= 15) {
        init20To30Info();
    } else if (s >= 16 && s <= 25) {
        init30To40Info();
    } else if (s >= 26 && s <= 35) {
        init40To50Info();
    } else if (s >= 36 && s <= 45) {
        init50To60Info();
    } else {
        // At second 0 no wave has been entered and the quotas are still -1, so this mix gives no
        // bombs then.
        init60To70Info();
    }
}

void MiniGameWhackWaves::resetStepNum() {
    waveTicks_ = 0;
    quota_ = {{-1, -1, -1, -1}};
    used_ = {{0, 0, 0, 0}};
}

// A wave needs two ticks to settle: the first sets enteredWave_ and draws the quotas, the second
// lets currentWave_ follow. The next wave opens only when both stand at the one before it, so the
// bands have to be passed in order, with at least two ticks in each. Quotas that are not set here
// stay at -1, which left() reports as nothing left.
void MiniGameWhackWaves::enterWave(int wave) {
    if (currentWave_ == wave - 1 && enteredWave_ == wave - 1) {
        enteredWave_ = wave;
        resetStepNum();
        switch (wave) {
        case 2:
            quota_[kDoubles] = 3 + draw(3);
            break;
        case 3:
            quota_[kDoubles] = 3 + draw(3);
            quota_[kShielded] = 1 + draw(3);
            break;
        case 4:
            quota_[kDoubles] = 3 + draw(3);
            quota_[kShielded] = 1 + draw(3);
            quota_[kClocks] = 1;
            break;
        case 5:
            quota_[kBombs] = 1 + draw(3);
            break;
        case 6:
            quota_[kBombs] = 2 + draw(3);
            quota_[kClocks] = 1;
            quota_[kShielded] = draw(4);
            break;
        default:
            quota_[kBombs] = 3 + draw(2);
            break;
        }
    } else if (enteredWave_ == wave) {
        currentWave_ = wave;
    }
    // The opening tick counts too, so a wave's first mix sees 1.
    ++waveTicks_;
}

void MiniGameWhackWaves::updateCurrentStep(int s) {
    if (s < 1 || s > 55) {
        return;
    }
    // Bands 1-5, 6-15, 16-25, ... enter waves 2, 3, 4, ...
    enterWave(s <= 5 ? 2 : 3 + (s - 6) / 10);
}

void MiniGameWhackWaves::resetCardTypeInfo(int coins, int doubles, int shielded, int clocks, int bombs) {
    used_[kDoubles] += doubles;
    used_[kShielded] += shielded;
    used_[kClocks] += clocks;
    used_[kBombs] += bombs;
    // Indexed by WhackType, so the order has to match the enum. A call with (2, 1, 1) fills
    // entries 0 to 3 with coin, coin, double, shielded and leaves the others as clearSpawnList set
    // them.
    const int counts[] = {coins, doubles, shielded, clocks, bombs};
    std::size_t next = 0;
    for (int kind = kWhackCoin; kind <= kWhackBomb; ++kind) {
        for (int i = 0; i < counts[kind] && next < spawnList_.size(); ++i) {
            spawnList_[next++] = whackSelectState{kind, false};
        }
    }
}

// All three are drawn even for a mix that ignores q_, so a seeded sequence does not shift with the
// branch taken.
void MiniGameWhackWaves::drawRq() {
    r_ = draw(1000);
    p_ = draw(100);
    q_ = draw(100);
}

// r_ up to 649, 65 percent of the draws, gives one item, the rest two. With r_ = 700, p_ = 60 and
// q_ = 10, two doubles come if at least two are left, otherwise two coins.
void MiniGameWhackWaves::init10To20Info() {
    drawRq();
    const int l1 = left(kDoubles);
    if (r_ <= 649) {
        if (l1 >= 1 && p_ < 50) {
            resetCardTypeInfo(0, 1);
        } else {
            resetCardTypeInfo(1);
        }
    } else if (l1 < 1) {
        resetCardTypeInfo(2);
    } else if (p_ < 50) {
        resetCardTypeInfo(1, 1);
    } else if (l1 >= 2 && q_ <= 29) {
        resetCardTypeInfo(0, 2);
    } else {
        resetCardTypeInfo(2);
    }
}

void MiniGameWhackWaves::singleCoinBucket() {
    const int l1 = left(kDoubles);
    const int l2 = left(kShielded);
    if (l1 < 1 && l2 < 1) {
        resetCardTypeInfo(1);
    } else if (l2 < 1) {
        // With only doubles left, the first one of the wave comes even when p_ is 50 or more; the
        // next branch does the same for shielded coins.
        if (p_ < 50 || used_[kDoubles] == 0) {
            resetCardTypeInfo(0, 1);
        } else {
            resetCardTypeInfo(1);
        }
    } else if (l1 < 1) {
        if (p_ < 50 || used_[kShielded] == 0) {
            resetCardTypeInfo(0, 0, 1);
        } else {
            resetCardTypeInfo(1);
        }
    } else if (p_ < 33) {
        resetCardTypeInfo(0, 1);
    } else if (p_ < 66) {
        resetCardTypeInfo(0, 0, 1);
    } else {
        resetCardTypeInfo(1);
    }
}

void MiniGameWhackWaves::pairBucket() {
    const int l1 = left(kDoubles);
    const int l2 = left(kShielded);
    if (l1 < 1 && l2 < 1) {
        resetCardTypeInfo(2);
    } else if (l2 < 1 || (l1 >= 1 && p_ < 50)) {
        resetCardTypeInfo(1, 1);
    } else {
        resetCardTypeInfo(1, 0, 1);
    }
}

void MiniGameWhackWaves::init20To30Info() {
    drawRq();
    const int l1 = left(kDoubles);
    const int l2 = left(kShielded);
    // These shares of the remaining quota shrink as the wave goes on. On the first tick, 5 doubles
    // left give 5 * 5 * 10 / 100 = 2 and 3 shielded give 1, a sum of 3 that lets nothing rise.
    // From the sixth tick on they are 0 or less, so the tests for 1 to 2 fail.
    const int a = (6 - waveTicks_) * l1 * 10 / 100;
    const int b = (6 - waveTicks_) * l2 * 10 / 100;
    if (r_ <= 350) {
        if (l1 < 1 && l2 < 1) {
            resetCardTypeInfo(3);
        } else if (a + b == 3) {
            // Nothing rises this tick.
        } else if (p_ < 40 && a >= 1 && a <= 2) {
            resetCardTypeInfo(3 - a, a);
        } else if (p_ < 80 && b >= 1 && b <= 2) {
            resetCardTypeInfo(3 - b, 0, b);
        } else if (l1 < 1 || l2 < 1) {
            resetCardTypeInfo(3);
        } else {
            resetCardTypeInfo(1, 1, 1);
        }
    } else if (r_ <= 683) {
        pairBucket();
    } else {
        singleCoinBucket();
    }
}

void MiniGameWhackWaves::init30To40Info() {
    drawRq();
    const int l1 = left(kDoubles);
    const int l2 = left(kShielded);
    const int l3 = left(kClocks);
    // Half of what is left, rounded down, may come at once. Doubles have a quota of at most 5
    // here, so h1 stays within 2 and the coin count c - h1 within 1 to 4.
    const int h1 = l1 / 2;
    const int h2 = l2 / 2;
    if (r_ <= 262) {
        const int c = r_ <= 52 ? 4 : 3;
        if (l3 >= 1 && q_ <= 49) {
            resetCardTypeInfo(c - 1, 0, 0, 1);
        } else if (l1 < 1 && l2 < 1) {
            resetCardTypeInfo(c);
        } else if (h1 + h2 == 3) {
            // Nothing rises this tick.
        } else if (p_ < 40 && h1 >= 1 && h1 <= 2) {
            resetCardTypeInfo(c - h1, h1);
        } else if (p_ < 80 && h2 >= 1 && h2 <= 2) {
            resetCardTypeInfo(c - h2, 0, h2);
        } else if (l1 < 1 || l2 < 1) {
            resetCardTypeInfo(c);
        } else {
            resetCardTypeInfo(c - 2, 1, 1);
        }
    } else if (r_ <= 630) {
        if (l3 >= 1 && q_ <= 49) {
            resetCardTypeInfo(1, 0, 0, 1);
        } else {
            pairBucket();
        }
    } else if (l3 >= 1 && p_ <= 49) {
        resetCardTypeInfo(0, 0, 0, 1);
    } else {
        // While a clock is left, p_ is at least 50 on arrival, so the p_ < 33 branch of the bucket
        // is out of reach until the clock has been used.
        singleCoinBucket();
    }
}

void MiniGameWhackWaves::init40To50Info() {
    drawRq();
    // Only bombs have a quota in wave 5; doubles and shielded coins come without a check. The
    // buckets give four, three, two and one item. In the middle two, a bomb left over is missed
    // only when q_ is above 49 and p_ is 80 or more, about one draw in ten.
    const bool bombs = left(kBombs) >= 1;
    if (r_ <= 52) {
        if (bombs && p_ <= 29) {
            resetCardTypeInfo(3, 0, 0, 0, 1);
        } else if (bombs && p_ <= 59) {
            resetCardTypeInfo(2, 1, 0, 0, 1);
        } else if (bombs && p_ <= 79) {
            resetCardTypeInfo(1, 1, 1, 0, 1);
        } else if (p_ < 40) {
            resetCardTypeInfo(2, 1, 1);
        } else if (p_ < 60) {
            resetCardTypeInfo(3, 0, 1);
        } else if (p_ < 80) {
            resetCardTypeInfo(3, 1);
        } else {
            resetCardTypeInfo(0, 3, 1);
        }
    } else if (r_ <= 157) {
        if (bombs && q_ <= 49) {
            resetCardTypeInfo(2, 0, 0, 0, 1);
        } else if (bombs && p_ <= 59) {
            resetCardTypeInfo(1, 1, 0, 0, 1);
        } else if (bombs && p_ <= 79) {
            resetCardTypeInfo(0, 1, 1, 0, 1);
        } else if (p_ < 30) {
            resetCardTypeInfo(1, 1, 1);
        } else if (p_ < 50) {
            resetCardTypeInfo(2, 0, 1);
        } else if (p_ < 70) {
            resetCardTypeInfo(2, 1);
        } else {
            resetCardTypeInfo(0, 2, 1);
        }
    } else if (r_ <= 631) {
        if (bombs && q_ <= 49) {
            resetCardTypeInfo(1, 0, 0, 0, 1);
        } else if (bombs && p_ <= 59) {
            resetCardTypeInfo(0, 1, 0, 0, 1);
        } else if (bombs && p_ <= 79) {
            resetCardTypeInfo(0, 0, 1, 0, 1);
        } else if (p_ < 33) {
            resetCardTypeInfo(0, 1, 1);
        } else if (p_ < 66) {
            resetCardTypeInfo(1, 0, 1);
        } else {
            resetCardTypeInfo(1, 1);
        }
    } else if (bombs && p_ <= 49) {
        resetCardTypeInfo(0, 0, 0, 0, 1);
    } else if (p_ < 33) {
        resetCardTypeInfo(1);
    } else if (p_ < 66) {
        resetCardTypeInfo(0, 0, 1);
    } else {
        resetCardTypeInfo(0, 1);
    }
}

void MiniGameWhackWaves::init50To60Info() {
    drawRq();
    // Both share the same p_ test, so they come together while both are left. Past it, p_ is at
    // least 50 unless bombs and clock are used up.
    const bool bomb = left(kBombs) >= 1 && p_ <= 49;
    const bool clock = left(kClocks) >= 1 && p_ <= 49;
    const int l2 = left(kShielded);
    // Coins that go with the rare kinds of a bucket: clock and bomb, bomb alone, clock alone.
    if (r_ <= 973 && bomb && clock) {
        resetCardTypeInfo(r_ <= 435 ? 2 : (r_ <= 819 ? 1 : 0), 0, 0, 1, 1);
        return;
    }
    if (bomb || clock) {
        // With r_ above 973 and both kinds due, the bomb comes alone and the clock keeps its quota
        // for a later tick.
        const int coins = r_ <= 435 ? 3 : (r_ <= 819 ? 2 : (r_ <= 973 ? 1 : 0));
        resetCardTypeInfo(coins, 0, 0, bomb ? 0 : 1, bomb ? 1 : 0);
        return;
    }
    if (r_ <= 435) {
        if (l2 < 1) {
            if (p_ < 40) {
                resetCardTypeInfo(3, 1);
            } else if (p_ < 80) {
                resetCardTypeInfo(2, 2);
            } else if (p_ < 90) {
                resetCardTypeInfo(1, 3);
            } else {
                resetCardTypeInfo(4);
            }
        } else if (p_ < 40) {
            resetCardTypeInfo(2, 1, 1);
        } else if (p_ < 80) {
            // The shielded quota is at most 3, so all that are left fit in: l2 = 3 gives one coin
            // and three shielded, again four items.
            resetCardTypeInfo(4 - l2, 0, l2);
        } else {
            resetCardTypeInfo(3, 0, 1);
        }
    } else if (r_ <= 819) {
        if (l2 < 1) {
            if (p_ < 40) {
                resetCardTypeInfo(2, 1);
            } else if (p_ < 90) {
                resetCardTypeInfo(1, 2);
            } else {
                resetCardTypeInfo(3);
            }
        } else if (p_ < 60) {
            resetCardTypeInfo(1, 1, 1);
        } else if (p_ < 80) {
            resetCardTypeInfo(3 - l2, 0, l2);
        } else {
            resetCardTypeInfo(2, 0, 1);
        }
    } else if (r_ <= 973) {
        if (l2 < 1) {
            resetCardTypeInfo(p_ < 40 ? 1 : 0, p_ < 40 ? 1 : 2);
        } else if (p_ < 60) {
            resetCardTypeInfo(1, 0, 1);
        } else {
            resetCardTypeInfo(0, 1, 1);
        }
    } else if (l2 < 1) {
        if (p_ >= 60 && p_ < 80) {
            resetCardTypeInfo(1);
        } else {
            resetCardTypeInfo(0, 1);
        }
    } else if (p_ < 70) {
        resetCardTypeInfo(0, 0, 1);
    } else {
        resetCardTypeInfo(1);
    }
}

void MiniGameWhackWaves::init60To70Info() {
    drawRq();
    // With bombs left, the p_ tests up to 79 or 69 win, so the lower branches see only higher
    // values: in the first bucket, p_ = 85 gives one coin, one double and two shielded, while p_ =
    // 20 reaches its branch only after the last bomb.
    const bool bombs = left(kBombs) >= 1;
    if (r_ <= 567) {
        if (bombs && p_ <= 79) {
            resetCardTypeInfo(p_ <= 49 ? 3 : 2, p_ <= 49 ? 0 : 1, 0, 0, 1);
        } else if (p_ < 50) {
            resetCardTypeInfo(1, 2, 1);
        } else if (p_ < 80) {
            resetCardTypeInfo(2, 1, 1);
        } else if (p_ < 90) {
            resetCardTypeInfo(1, 1, 2);
        } else {
            resetCardTypeInfo(4);
        }
    } else if (r_ <= 794) {
        if (bombs && p_ <= 79) {
            resetCardTypeInfo(p_ <= 49 ? 2 : 1, p_ <= 49 ? 0 : 1, 0, 0, 1);
        } else if (p_ < 40) {
            resetCardTypeInfo(0, 2, 1);
        } else if (p_ < 70) {
            resetCardTypeInfo(1, 1, 1);
        } else if (p_ < 90) {
            resetCardTypeInfo(0, 1, 2);
        } else {
            resetCardTypeInfo(3);
        }
    } else if (r_ <= 930) {
        if (bombs && p_ <= 69) {
            resetCardTypeInfo(p_ <= 49 ? 1 : 0, p_ <= 49 ? 0 : 1, 0, 0, 1);
        } else if (p_ < 43) {
            resetCardTypeInfo(1, 0, 1);
        } else if (p_ < 66) {
            resetCardTypeInfo(0, 1, 1);
        } else {
            resetCardTypeInfo(1, 1);
        }
    } else if (bombs && p_ <= 69) {
        // The last bucket gives single items; with bombs left, p up to 69 gives the bomb alone.
        resetCardTypeInfo(0, 0, 0, 0, 1);
    } else if (p_ < 43) {
        resetCardTypeInfo(1);
    } else if (p_ < 66) {
        resetCardTypeInfo(0, 1);
    } else {
        resetCardTypeInfo(0, 0, 1);
    }
}
