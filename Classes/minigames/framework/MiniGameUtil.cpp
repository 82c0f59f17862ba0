/*
 * Gathers what the mini-game screens share: scaling and placing layers, building asset paths, and
 * making small widgets. The six layer placements all run through fitLayer, and the path getters
 * through folderPath, so a change in either helper reaches every caller. Window size and platform
 * are asked for on each call and not cached. createTitleBar is assembled from createTopBar,
 * createCommonButton and addInMenu. Static initialisation here also hands two functions to the
 * template.
 */
#include "minigames/framework/MiniGameUtil.h"

#include "minigames/framework/MiniGameMainPage.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/services/Application.h"
#include "engine/services/AudioEngine.h"
#include "template/KXMiniGameEntry.h"
#include "template/KXUtilities.h"

#include <algorithm>

namespace {

using engine::Size;
using engine::TargetPlatform;
using engine::Vec2;

Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

TargetPlatform targetPlatform() {
    return engine::Application::getInstance()->getTargetPlatform();
}

// Where each fitting operation puts the bottom-left corner, as fractions of the free room
// (window minus scaled content) along x and y.
struct EdgeFit {
    // 0 puts the content at the left edge, 0.5 in the middle, 1 at the right edge.
    float freeX;
    // 0 puts the content at the bottom edge, 1 at the top edge.
    float freeY;
};

// Scales by the fit factor, then shares out the room left over. With a window of 640 x 1136 and a
// size of 640 x 960, k is 1 and 176 points of height stay free: freeY 0 gives y 0, freeY 1 gives y
// 176. The operation name is used only in the log line.
void fitLayer(engine::Node* layer, const Size& size, EdgeFit edge, const char* operation) {
    if (layer == nullptr) {
        engine::logFormat("MiniGameUtil: %s without a layer", operation);
        return;
    }
    const float k = MiniGameUtil::calculateFitScaleTimes(size);
    const Size window = windowSize();
    // The position computed below is that of the bottom-left corner, and scaling must keep that
    // corner in place; another anchor would shift the content off its edge.
    layer->setAnchorPoint(Vec2(0.f, 0.f));
    layer->setScale(k);
    layer->setPosition(edge.freeX * (window.width - size.width * k),
                       edge.freeY * (window.height - size.height * k));
}

// The folder comes without slashes: "Jump" and "a.png" give "MiniGames/Jump/a.png".
std::string folderPath(const char* folder, const std::string& file) {
    return std::string("MiniGames/") + folder + "/" + file;
}

// The framework's two entries into the template: the selection page for the scene base's gift
// button and the title scene, and the integer-to-text helper for the daily bonus box.
[[maybe_unused]] const bool registeredWithTemplate = [] {
    KXMiniGameEntry::setMainPageBuilder(&MiniGameMainPage::scene);
    KXMiniGameEntry::setIntToText(&MiniGameUtil::convertIntToString);
    return true;
}();

} // namespace

float MiniGameUtil::calculateFillScaleTimes(const Size& size) {
    return KXUtilities::calculateFillScaleTimes(size);
}

// For a window of 640 x 960 and a size of 320 x 320 the ratios are 2 and 3, and the smaller, 2,
// keeps both sides inside.
float MiniGameUtil::calculateFitScaleTimes(const Size& size) {
    // Keeps the divisions below away from zero and from negative factors; returning 1 leaves the
    // caller's layer unscaled.
    if (size.width <= 0.f || size.height <= 0.f) {
        engine::logFormat("MiniGameUtil: no fit scale for a size of %g x %g", static_cast<double>(size.width),
                          static_cast<double>(size.height));
        return 1.f;
    }
    const Size window = windowSize();
    return std::min(window.width / size.width, window.height / size.height);
}

void MiniGameUtil::scaleLayerToMiddleBottom(engine::Node* layer, const Size& size) {
    fitLayer(layer, size, {0.5f, 0.f}, "scaleLayerToMiddleBottom");
}

void MiniGameUtil::scaleLayerToMiddleTop(engine::Node* layer, const Size& size) {
    fitLayer(layer, size, {0.5f, 1.f}, "scaleLayerToMiddleTop");
}

void MiniGameUtil::scaleLayerToLeftTop(engine::Node* layer, const Size& size) {
    fitLayer(layer, size, {0.f, 1.f}, "scaleLayerToLeftTop");
}

void MiniGameUtil::scaleLayerToRightTop(engine::Node* layer, const Size& size) {
    fitLayer(layer, size, {1.f, 1.f}, "scaleLayerToRightTop");
}

void MiniGameUtil::scaleLayerToLeftbottom(engine::Node* layer, const Size& size) {
    fitLayer(layer, size, {0.f, 0.f}, "scaleLayerToLeftbottom");
}

void MiniGameUtil::scaleLayerToRightbottom(engine::Node* layer, const Size& size) {
    fitLayer(layer, size, {1.f, 0.f}, "scaleLayerToRightbottom");
}

// Only the first touch counts; further fingers are ignored.
Vec2 MiniGameUtil::getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                              const engine::Node* node) {
    if (touches.empty()) {
        engine::log("MiniGameUtil: getLocationByTouchesInNode without a touch");
        return Vec2();
    }
    return KXUtilities::getPointInParentNode(touches.front(), node);
}

std::string MiniGameUtil::convertIntToString(int value) {
    return KXUtilities::convertIntToString(value);
}

bool MiniGameUtil::shouldShowHighRetinaImages() {
    return KXUtilities::shouldShowHighRetinaImages();
}

bool MiniGameUtil::isIpad() {
    return targetPlatform() == TargetPlatform::IPad;
}

bool MiniGameUtil::isPhoneRetina() {
    // The comparison is strict, so a window exactly 960 points high gives false.
    return targetPlatform() == TargetPlatform::IPhone && windowSize().height > 960.f;
}

std::string MiniGameUtil::getUICommonPath(const std::string& file) {
    return folderPath("UICommon", file);
}

std::string MiniGameUtil::getFindDiffPath(const std::string& file) {
    return folderPath("FindDifferences", file);
}

std::string MiniGameUtil::getSortingPath(const std::string& file) {
    return folderPath("Sorting", file);
}

std::string MiniGameUtil::getJumpPath(const std::string& file) {
    return folderPath("Jump", file);
}

std::string MiniGameUtil::getBirdFlyPath(const std::string& file) {
    return folderPath("BirdFly", file);
}

std::string MiniGameUtil::getBreakOutPath(const std::string& file) {
    return folderPath("BreakOut", file);
}

std::string MiniGameUtil::getFishingPath(const std::string& file) {
    return folderPath("Fishing", file);
}

std::string MiniGameUtil::getGetThingPath(const std::string& file) {
    return folderPath("GetThing", file);
}

std::string MiniGameUtil::getCardMemoryPath(const std::string& file) {
    return folderPath("CardMemory", file);
}

std::string MiniGameUtil::getWhackBooPath(const std::string& file) {
    return folderPath("WhackBoo", file);
}

std::string MiniGameUtil::getGetJumpLadderPath(const std::string& file) {
    return folderPath("JumpLadder", file);
}

engine::Sprite* MiniGameUtil::createCommonSprite(const std::string& file) {
    return engine::Sprite::create(getUICommonPath(file));
}

engine::MenuItemImage* MiniGameUtil::createCommonButton(const std::string& normal, const std::string& pressed,
                                                        engine::Ref* target,
                                                        engine::SEL_MenuHandler selector) {
    return engine::MenuItemImage::create(getUICommonPath(normal), getUICommonPath(pressed), target, selector);
}

// The stretch affects the width only; the height keeps the picture's own size. For a design of 640
// x 960 and a picture of 320 x 80 the bar sits at (320, 920) with an x scale of 2.
engine::Sprite* MiniGameUtil::createTopBar(const std::string& file, const Size& design) {
    engine::Sprite* bar = createCommonSprite(file);
    if (bar != nullptr) {
        const Size size = bar->getContentSize();
        bar->setPosition(design.width / 2.f, design.height - size.height / 2.f);
        bar->setScaleX(design.width / size.width);
    }
    return bar;
}

// The button is placed in the bar's own unstretched coordinates, so the bar's x scale carries it
// to the right end and widens it too. With a bar 320 x 80 stretched by 2 and a button 60 wide, the
// button's centre is at (290, 40), which shows 580 points from the bar's left edge, and its drawn
// width of 120 ends at 640.
engine::Sprite* MiniGameUtil::createTitleBar(const std::string& file, const Size& design,
                                             const std::string& normal, const std::string& pressed,
                                             engine::Ref* target, engine::SEL_MenuHandler selector) {
    engine::Sprite* bar = createTopBar(file, design);
    engine::MenuItemImage* button = createCommonButton(normal, pressed, target, selector);
    if (bar == nullptr || button == nullptr) {
        return nullptr;
    }
    const Size size = bar->getContentSize();
    button->setPosition(size.width - button->getContentSize().width / 2.f, size.height / 2.f);
    addInMenu(bar, button);
    return bar;
}

bool MiniGameUtil::addInMenu(engine::Node* parent, engine::MenuItemImage* item) {
    if (parent == nullptr || item == nullptr) {
        return false;
    }
    // The trailing nullptr ends the variable-length list of items.
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    // With the menu at the origin, the item's position reads directly as a position in the parent.
    menu->setPosition(Vec2(0.f, 0.f));
    parent->addChild(menu);
    return true;
}

void MiniGameUtil::playButtonSound() {
    engine::AudioEngine::getInstance()->playEffect("button.wav");
}
