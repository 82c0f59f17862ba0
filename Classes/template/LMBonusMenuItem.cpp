/*
 * Shows a menu button that counts down to the next bonus and can be pressed when the time is up.
 * While it is on screen, refresh runs every 0.1 s, gets the remaining seconds from
 * getLastTimeCountdown and has setEnabled switch between the countdown look and the glowing one.
 * The start time and the bonus count live in UserDefault, so the countdown goes on while the
 * button is off screen. A notification, observed between onEnter and onExit, makes
 * bonusButtonRefresh lock the button again or remove it.
 */
#include "template/LMBonusMenuItem.h"

#include "template/KXUtilities.h"

#include "engine/core/ActionInterval.h"
#include "engine/services/Clock.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kFirstPeriod = 3600;
constexpr int kLaterPeriod = 86400;
// The same bound as kLastBonusTimesWithReminder in KXUtilities.cpp; change both together, or the
// button and the reminders would stop at different counts.
constexpr int kLastBonus = 9;
constexpr float kRefreshSeconds = 0.1f;
constexpr float kGlowHalfSeconds = 0.3f;
// Seconds far beyond any real clock reading: stored or read times are kept inside it, so a
// corrupt stored value cannot overflow the arithmetic.
constexpr double kTimeLimit = 4.0e15;

long long nowInWholeSeconds() {
    // Clamped before the cast, since casting a double outside the range of long long is undefined.
    // A reading of 12.9 gives 12.
    return static_cast<long long>(
        std::floor(std::clamp(engine::Clock::nowSeconds(), -kTimeLimit, kTimeLimit)));
}

std::string twoDigits(unsigned part) {
    char text[16];
    // 7 gives "07" and 100 gives "100": numbers of three or more digits are not cut.
    std::snprintf(text, sizeof text, part < 10 ? "0%u" : "%u", part);
    return text;
}

} // namespace

LMBonusMenuItem* LMBonusMenuItem::create(const char* normal, const char* selected, const char* disabled,
                                         engine::Ref* target, engine::SEL_MenuHandler selector) {
    return engine::createWithInit<LMBonusMenuItem>(normal, selected, disabled, target, selector);
}

bool LMBonusMenuItem::init(const char* normal, const char* selected, const char* disabled,
                           engine::Ref* target, engine::SEL_MenuHandler selector) {
    return initWithNormalImage(normal ? normal : "", selected ? selected : "", disabled ? disabled : "",
                               target && selector ? bind(target, selector) : nullptr);
}

int LMBonusMenuItem::currentPeriod() {
    return engine::UserDefault::getInstance()->getIntegerForKey(kBonusTimesKey, 0) == 0 ? kFirstPeriod
                                                                                        : kLaterPeriod;
}

int LMBonusMenuItem::getLastTimeCountdown(unsigned& remaining) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const long long period = currentPeriod();
    const long long now = nowInWholeSeconds();
    double saved = store->getDoubleForKey(kSaveTimeKey, 0.0);
    // Without a usable start time, be it missing, below 1 or not a number, the countdown starts
    // now, is flushed and gets its reminder, so this call can write to the store. The negated test
    // is what catches NaN, for which saved < 1.0 would be false.
    if (!(saved >= 1.0)) {
        saved = static_cast<double>(now);
        store->setDoubleForKey(kSaveTimeKey, saved);
        store->flush();
        KXUtilities::sendLifeFullNotification(static_cast<int>(period));
    }
    const long long elapsed = now - static_cast<long long>(std::min(saved, kTimeLimit));
    const long long left = period - elapsed;
    // A start of 1000, a clock of 1600 and a period of 3600 give elapsed 600 and 3000 left. After
    // the period has passed, left is negative and would wrap to a huge unsigned number without the
    // clamp.
    remaining = static_cast<unsigned>(std::clamp<long long>(left, 0, 0xFFFFFFFFLL));
    return elapsed < 0 ? -1 : 0;
}

std::string LMBonusMenuItem::formatlastTime(unsigned seconds) {
    // 3725 seconds give "01:02:05" and a full day gives "24:00:00".
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

void LMBonusMenuItem::buildPictures() {
    const engine::Size size = getContentSize();
    bonusPicture_ = engine::Sprite::create(KXUtilities::getBonusPath("bonus.png"));
    if (bonusPicture_) {
        bonusPicture_->setAnchorPoint({0.5f, 0.f});
        bonusPicture_->setPosition(size.width * 0.5f, size.height * 0.5f - 6.f);
        addChild(bonusPicture_, 10);
    }
    countdownLabel_ =
        engine::Label::createWithSystemFont(" ", "Helvetica-Bold", 25.f, engine::Size(106.f, 26.f),
                                            engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    if (countdownLabel_) {
        countdownLabel_->setTextColor(engine::Color4B(0, 0, 0, 255));
        countdownLabel_->setAnchorPoint({0.5f, 1.f});
        countdownLabel_->setPosition(bonusPicture_ ? bonusPicture_->getPositionX() : size.width * 0.5f,
                                     size.height * 0.5f);
        addChild(countdownLabel_, 10);
    }
}

void LMBonusMenuItem::onEnter() {
    engine::MenuItemImage::onEnter();
    if (engine::UserDefault::getInstance()->getIntegerForKey(kBonusTimesKey, 0) > kLastBonus) {
        setVisible(false);
    } else {
        if (!bonusPicture_ && !countdownLabel_) {
            buildPictures();
        }
        // Also on a return to the screen: leaving it stops the refresh.
        if (!refreshScheduled_) {
            // Run once at once, after buildPictures has made the label, so that the label does not
            // stay blank until the first tick.
            refresh(0.f);
            refreshScheduled_ = true;
            schedule(&LMBonusMenuItem::refresh, kRefreshSeconds);
        }
    }
    // Registered for a hidden button too, which matches the unconditional removal in onExit.
    engine::NotificationCenter::getInstance()->addObserver(
        this, engine::callfuncOSelector(&LMBonusMenuItem::bonusButtonRefresh), kRefreshNotification, nullptr);
}

void LMBonusMenuItem::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kRefreshNotification);
    if (refreshScheduled_) {
        unschedule(&LMBonusMenuItem::refresh);
        refreshScheduled_ = false;
    }
    engine::MenuItemImage::onExit();
}

void LMBonusMenuItem::refresh(float) {
    unsigned remaining = 0;
    if (getLastTimeCountdown(remaining) == -1) {
        setEnabled(true);
        return;
    }
    if (countdownLabel_) {
        countdownLabel_->setString(formatlastTime(remaining));
    }
    setEnabled(remaining == 0);
}

void LMBonusMenuItem::setEnabled(bool enabled) {
    engine::MenuItemImage::setEnabled(enabled);
    const engine::Size size = getContentSize();
    if (enabled) {
        // refresh can call this ten times a second, and the glow child marks that the enabled look
        // is already in place; without the check each tick would add another glow.
        if (getChildByTag(kGlowTag)) {
            return;
        }
        if (engine::Sprite* glow = engine::Sprite::create(KXUtilities::getBonusPath("b4.png"))) {
            glow->setPosition(size.width * 0.5f, size.height * 0.5f);
            addChild(glow, -1, kGlowTag);
            glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeOut::create(kGlowHalfSeconds), engine::FadeIn::create(kGlowHalfSeconds))));
        }
        if (countdownLabel_) {
            countdownLabel_->setVisible(false);
        }
        if (bonusPicture_) {
            bonusPicture_->setAnchorPoint({0.5f, 0.5f});
            bonusPicture_->setPosition(size.width * 0.5f, size.height * 0.5f);
        }
        return;
    }
    if (getChildByTag(kGlowTag)) {
        // Removing the glow with cleanup also stops its endless fade.
        removeChildByTag(kGlowTag, true);
    }
    if (bonusPicture_) {
        bonusPicture_->setAnchorPoint({0.5f, 0.f});
        bonusPicture_->setPosition(size.width * 0.5f, size.height * 0.5f - 6.f);
    }
    if (countdownLabel_) {
        countdownLabel_->setVisible(true);
    }
}

void LMBonusMenuItem::bonusButtonRefresh(engine::Ref*) {
    const int times = engine::UserDefault::getInstance()->getIntegerForKey(kBonusTimesKey, 0);
    if (times <= kLastBonus) {
        setEnabled(false);
    } else {
        removeFromParentAndCleanup(true);
    }
    // The removal may have destroyed this item, so only the local count and a static function are
    // used from here on.
    KXUtilities::sendLifeFullNotification(times == 0 ? kFirstPeriod : kLaterPeriod);
}
