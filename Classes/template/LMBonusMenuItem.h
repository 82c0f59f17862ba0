#pragma once
// The daily-bonus button: an image menu item with a bonus picture that shows, while the next
// bonus is not due, the time left as HH:MM:SS under it; when the bonus is due it glows and can be
// pressed. The count-down runs from "SANDBOX_BONUS_PRE_SAVE_TIME" (the wall-clock second at which
// it started, read through the engine clock): one hour before the first box, a day after each
// opening. The bonus box (LM_BonusLayer) restarts it and posts "NOTIFICATION_BONUSBUTTON_REFRESH".
// After 10 openings the button retires. The owner gives the pictures and the call-back.
#include "engine/render/Label.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"

#include <string>

class LMBonusMenuItem : public engine::MenuItemImage {
public:
    static constexpr const char* kBonusTimesKey = "SANDBOX_CURRENT_BONUS_TIMES";
    static constexpr const char* kSaveTimeKey = "SANDBOX_BONUS_PRE_SAVE_TIME";
    static constexpr const char* kRefreshNotification = "NOTIFICATION_BONUSBUTTON_REFRESH";
    static constexpr int kGlowTag = 100;

    // Null when the normal picture cannot be loaded.
    static LMBonusMenuItem* create(const char* normal, const char* selected, const char* disabled,
                                   engine::Ref* target, engine::SEL_MenuHandler selector);
    using engine::MenuItemImage::init;
    bool init(const char* normal, const char* selected, const char* disabled, engine::Ref* target,
              engine::SEL_MenuHandler selector);

    // Seconds until the bonus is due, in remaining; answers 0, or -1 when the clock stands
    // before the saved start (then remaining = period + how far back it stands). The first call
    // ever starts the count-down now (stored, flushed, the reminders scheduled).
    static int getLastTimeCountdown(unsigned& remaining);
    // "HH:MM:SS", each part at least two digits: 3599 -> "00:59:59", 360000 -> "100:00:00".
    [[nodiscard]] static std::string formatlastTime(unsigned seconds);
    // The count-down period now: 3600 s before the first opening, 86400 s after.
    [[nodiscard]] static int currentPeriod();

    // The 0.1 s update: due (or clock set back) enables, else shows the time left and disables.
    void refresh(float dt);
    // The item's switch; enabled it glows and hides the count-down.
    void setEnabled(bool enabled) override;
    // After an opening of the bonus box: back to waiting, or retired after the 10th.
    void bonusButtonRefresh(engine::Ref* object);

    void onEnter() override;
    void onExit() override;

    [[nodiscard]] engine::Sprite* getBonusPicture() const { return bonusPicture_; }
    [[nodiscard]] engine::Label* getCountdownLabel() const { return countdownLabel_; }

private:
    void buildPictures();

    engine::Sprite* bonusPicture_ = nullptr;  // child
    engine::Label* countdownLabel_ = nullptr; // child
    bool refreshScheduled_ = false;
};
