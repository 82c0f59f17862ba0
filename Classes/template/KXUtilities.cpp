/*
 * Static helpers that read the engine's shared objects on each call and keep nothing between
 * calls. File-local functions carry the common parts: levelUpCost finds the row for both cost
 * getters, digitLabel builds both number labels, and targetPlatform feeds the device tests. Coins
 * live in UserDefault, where setMyCoins writes them and then tells observers; the stored bonus
 * count decides whether sendLifeFullNotification schedules reminders or cancels them.
 */
#include "template/KXUtilities.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/core/RefContainers.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/services/Application.h"
#include "engine/services/Configuration.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "template/ZBSpread.h"

#include <array>

using engine::Application;
using engine::Director;
using engine::TargetPlatform;

namespace {

// Coins and gems needed for the levels 2 to 6, in that order.
struct LevelUpCost {
    int coins;
    int gems;
};
constexpr int kFirstLevel = 2;
constexpr std::array<LevelUpCost, 5> kLevelUpCosts{
    {{100, 0}, {600, 20}, {1500, 60}, {3200, 120}, {6000, 200}}};

constexpr int kLastBonusTimesWithReminder = 9;
constexpr float kNarrowIPhoneWidth = 320.0f;

// The table starts at kFirstLevel, so level 4 is index 2 and costs 1500 coins and 60 gems; levels
// 1 and 7 give -1 and 5, outside the five rows, and yield null. The pointer refers to the constant
// table and is not to be freed.
const LevelUpCost* levelUpCost(int level) {
    const long index = static_cast<long>(level) - kFirstLevel;
    if (index < 0 || index >= static_cast<long>(kLevelUpCosts.size())) {
        engine::log("KXUtilities: no level-up cost for level " + std::to_string(level));
        return nullptr;
    }
    return &kLevelUpCosts[static_cast<std::size_t>(index)];
}

TargetPlatform targetPlatform() {
    return Application::getInstance()->getTargetPlatform();
}

} // namespace

float KXUtilities::calculateFillScaleTimes(const engine::Size& size) {
    if (size.width <= 0.0f || size.height <= 0.0f) {
        engine::log("KXUtilities: no fill scale for a picture of " + std::to_string(size.width) + " x " +
                    std::to_string(size.height));
        return 1.0f;
    }
    const engine::Size window = Director::getInstance()->getWinSize();
    const float widthScale = window.width / size.width;
    const float heightScale = window.height / size.height;
    // The larger factor makes the picture cover the window and run over on the other side: a 320 x
    // 320 picture in a 640 x 960 window has factors 2 and 3, takes 3 and becomes 960 x 960.
    return widthScale > heightScale ? widthScale : heightScale;
}

engine::Vec2 KXUtilities::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    if (touch == nullptr || node == nullptr) {
        engine::log("KXUtilities: getPointInParentNode without a touch or a node");
        return engine::Vec2();
    }
    // View locations count y downwards from the top and GL points upwards from the bottom, so the
    // point is flipped before it is taken into the node's own space.
    const engine::Vec2 glPoint = Director::getInstance()->convertToGL(touch->getLocationInView());
    return node->convertToNodeSpace(glPoint);
}

bool KXUtilities::isShowHighRetinaImages() {
    switch (targetPlatform()) {
    case TargetPlatform::Android:
        return false;
    case TargetPlatform::IPhone: {
        const engine::GLView* view = Director::getInstance()->getOpenGLView();
        // This test uses the view's frame, while shouldShowHighRetinaImages uses the design
        // window, so the two can differ on the same iPhone. Without a view the answer is true.
        return view == nullptr || view->getFrameSize().width > kNarrowIPhoneWidth;
    }
    default:
        return true;
    }
}

bool KXUtilities::shouldShowHighRetinaImages() {
    switch (targetPlatform()) {
    case TargetPlatform::IPad:
        return true;
    case TargetPlatform::IPhone:
        return Director::getInstance()->getWinSize().width > kNarrowIPhoneWidth;
    // Platforms other than iPad and iPhone get false here, whereas isShowHighRetinaImages answers
    // true for all of those except Android.
    default:
        return false;
    }
}

bool KXUtilities::isIpadShow() {
    return targetPlatform() == TargetPlatform::IPad;
}

bool KXUtilities::isGlVersionCorrect() {
    return engine::Configuration::supportsNPOT() && engine::Configuration::supportsPVRTC();
}

int KXUtilities::getCurrentLanguage() {
    (void)Application::getInstance()->getCurrentLanguage();
    return static_cast<int>(engine::LanguageType::English);
}

std::string KXUtilities::convertIntToString(int value) {
    return std::to_string(value);
}

const char* KXUtilities::getBonusPath(const char* name) {
    // A null pointer must not reach %s, where its effect is undefined.
    return engine::String::createWithFormat("bonus/%s", name != nullptr ? name : "")->getCString();
}

namespace {

// A counting label whose digit d shows the picture prefix + (d + firstPicture) + ".png".
LMImageLabelSpriteFormated* digitLabel(const std::string& prefix, int firstPicture,
                                       LMImageLabelSpriteFileType fileType,
                                       LMImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                       unsigned remainder) {
    LMImageLabelSpriteFormated* label =
        LMImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    if (!label) {
        return nullptr;
    }
    for (int d = 0; d <= 9; ++d) {
        // With firstPicture 1 the digit 9 takes picture 10. Both c_str pointers refer to
        // temporaries that last only until this call returns.
        label->mapTextWithImageName(std::to_string(d).c_str(),
                                    (prefix + std::to_string(d + firstPicture) + ".png").c_str());
    }
    return label;
}

} // namespace

LMImageLabelSpriteFormated* KXUtilities::font_gk_number(LMImageLabelSpriteFileType fileType,
                                                        LMImageLabelSpriteTextAlignment alignment,
                                                        unsigned maxLength, unsigned remainder) {
    return digitLabel("ul_lv-shuzi", 0, fileType, alignment, maxLength, remainder);
}

LMImageLabelSpriteFormated* KXUtilities::font_coins_number(LMImageLabelSpriteFileType fileType,
                                                           LMImageLabelSpriteTextAlignment alignment,
                                                           unsigned maxLength, unsigned remainder) {
    return digitLabel("ui_gold_", 1, fileType, alignment, maxLength, remainder);
}

void KXUtilities::saveScreenToFile(const std::string& fileName, const engine::Vector<engine::Node*>& nodes,
                                   SaveCallback callback) {
    const engine::Size window = Director::getInstance()->getWinSize();
    engine::RefPtr<engine::RenderTexture> texture =
        engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!texture) {
        engine::log("KXUtilities: no render texture for the screenshot " + fileName);
        if (callback) {
            const std::string path = engine::FileUtils::getInstance()->getWritablePath() + fileName;
            // The callback and the path are captured by copy, so the scheduled call does not
            // depend on this function's locals.
            Director::getInstance()->getScheduler()->runOnFrameLoop(
                [callback, path] { callback(path, false); });
        }
        return;
    }
    // What is visited between begin and end lands in the texture, so the saving has to come after
    // end. Nodes later in the list are drawn over earlier ones.
    texture->begin();
    for (engine::Node* node : nodes) {
        if (node != nullptr) {
            engine::Renderer::getInstance()->visit(node);
        }
    }
    texture->end();
    // The render texture keeps itself alive until its call-back has run.
    texture->saveToFile(fileName, true,
                        [callback](engine::RenderTexture*, const std::string& fullPath, bool saved) {
                            if (callback) {
                                callback(fullPath, saved);
                            }
                        });
}

void KXUtilities::sendLifeFullNotification(int firstDelay) {
    const int bonusTimes =
        engine::UserDefault::getInstance()->getIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", 0);
    // A count of 9 still schedules; from 10 on the reminders are cancelled and firstDelay plays no
    // part.
    if (bonusTimes <= kLastBonusTimesWithReminder) {
        ZBSpread::scheduleBonusNotification(firstDelay);
    } else {
        ZBSpread::cancelBonusNotification();
    }
}

int KXUtilities::getLevelUpNeedCoins(int level) {
    const LevelUpCost* cost = levelUpCost(level);
    return cost != nullptr ? cost->coins : 0;
}

int KXUtilities::getLevelUpNeedGems(int level) {
    const LevelUpCost* cost = levelUpCost(level);
    // An unknown level gives 0, but so does level 2, whose row asks for 100 coins and no gems, so
    // a result of 0 does not tell the two apart.
    return cost != nullptr ? cost->gems : 0;
}

int KXUtilities::getMyCoins() {
    return engine::UserDefault::getInstance()->getIntegerForKey("My_Coins", 0);
}

void KXUtilities::setMyCoins(int coins) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Stored and flushed before the post, so an observer that calls getMyCoins reads the new
    // count; the notification itself carries no amount.
    store->setIntegerForKey("My_Coins", coins);
    store->flush();
    engine::NotificationCenter::getInstance()->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
}
