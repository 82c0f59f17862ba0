#pragma once
// The hall: four dish buttons (tags 100 to 103) on a background picture. Dish n is enabled once
// the dish before it is passed, a blinking arrow marks the next dish to make, and a press opens
// the dish's level tip, through the native-ad pause layer when "APPCONFIG_S3_LOADING_NATIVE_SHOULD_SHOW"
// holds and a native ad is ready. The back button returns to the title. Built anew each time, so
// it always shows the pass flags stored at that moment.
#include "engine/core/Ref.h"
#include "shell/UI_NativeAdLayer.h"
#include "template/KXIAPScene.h"

#include <array>

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace engine

class VO_HallScene : public KXIAPScene, public UI_NativeAdLayerDelegate {
public:
    static constexpr int kDishTagBase = 100;
    static constexpr int kNativeAdLayerZ = 130;

    static VO_HallScene* create() { return engine::createWithInit<VO_HallScene>(); }
    // A new scene: the hall at z 0 and its eight layers at z 10, 11, 11, 9, 9, 8, 10, 10 (only the
    // first, the back layer, holds anything: the back menu).
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;

    void initMenu();
    // The highest dish 1..7 passed by the person index; 0 when none.
    [[nodiscard]] int getMaxLevelPassed() const;
    // Whether dish n is the next one to make (the first argument is not used).
    [[nodiscard]] bool bMaxStagePlayed(int, int n) const;
    void selectedLevel(engine::Ref* sender);
    void goToLevelScene();
    void closeNativeAd() override;
    void leftMenuCallBack(engine::Ref* sender);
    // A random number in low..high (not used by the flow).
    [[nodiscard]] static int createRandomInt(int low, int high);

    [[nodiscard]] engine::Sprite* getArrow() const { return arrow_; }
    [[nodiscard]] engine::Sprite* getBackground() const { return background_; }

private:
    engine::Size size_;
    std::array<engine::RefPtr<engine::Layer>, 8> layers_;
    int storedPersonIndex_ = 1;
    engine::Sprite* background_ = nullptr;
    engine::MenuItemImage* backItem_ = nullptr;
    int highestPassed_ = 0;
    int chosenIndex_ = 0;
    int personIndex_ = -1;
    engine::Sprite* arrow_ = nullptr;
    int dishCount_ = 4;
};
