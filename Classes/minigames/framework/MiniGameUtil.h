#pragma once
// Static helpers of the mini-games: scale factors against the window, fitting a layer of a
// design size to a window edge, a touch's position in a node, integer to text, platform checks,
// the asset path of each mini-game folder, and the small pieces every framework screen builds
// (pictures and buttons from the shared folder, the button sound). No state; frame loop only.
// Sizes are points of the director's window, which for the mini-games is kMiniGameSizeDevice.
#include "engine/Types.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class MenuItemImage;
class Node;
class Sprite;
class Touch;
} // namespace engine

class MiniGameUtil {
public:
    MiniGameUtil() = delete;

    // ---- Scale factors (W x H the window, w x h the size) ---------------------------------
    // The larger of W / w and H / h: content of that size scaled by it covers the window.
    // A side of 0 or less gives 1 with a log line.
    [[nodiscard]] static float calculateFillScaleTimes(const engine::Size& size);
    // The smaller of W / w and H / h: content of that size scaled by it fits inside the window.
    // A side of 0 or less gives 1 with a log line.
    [[nodiscard]] static float calculateFitScaleTimes(const engine::Size& size);

    // ---- Fitting a layer --------------------------------------------------------------------
    // Each sets the layer's anchor to (0, 0), scales it uniformly by k = fit(size) and places
    // its bottom-left corner so that its content of size w x h scaled by k touches the named
    // window edges. Given the window size, k is 1 and the layer covers the window from (0, 0).
    // A null layer is ignored with a log line.
    static void scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToLeftTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToRightTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToRightbottom(engine::Node* layer, const engine::Size& size);

    // ---- Input ------------------------------------------------------------------------------
    // The first touch's location (view to GL coordinates), in the node's own space; (0, 0)
    // with a log line for no touches or a null node.
    [[nodiscard]] static engine::Vec2 getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                                                 const engine::Node* node);

    // ---- Texts and platform -----------------------------------------------------------------
    // The value in decimal ("%d"): "0", "-7", "-2147483648".
    [[nodiscard]] static std::string convertIntToString(int value);
    // The iPad; or an iPhone whose window is wider than 320 points.
    [[nodiscard]] static bool shouldShowHighRetinaImages();
    [[nodiscard]] static bool isIpad();
    // An iPhone whose window is taller than 960 points.
    [[nodiscard]] static bool isPhoneRetina();

    // ---- Asset paths: "MiniGames/<folder>/" + file, an owned text ---------------------------
    [[nodiscard]] static std::string getUICommonPath(const std::string& file);
    [[nodiscard]] static std::string getFindDiffPath(const std::string& file);
    [[nodiscard]] static std::string getSortingPath(const std::string& file);
    [[nodiscard]] static std::string getJumpPath(const std::string& file);
    [[nodiscard]] static std::string getBirdFlyPath(const std::string& file);
    [[nodiscard]] static std::string getBreakOutPath(const std::string& file);
    [[nodiscard]] static std::string getFishingPath(const std::string& file);
    [[nodiscard]] static std::string getGetThingPath(const std::string& file);
    [[nodiscard]] static std::string getCardMemoryPath(const std::string& file);
    [[nodiscard]] static std::string getWhackBooPath(const std::string& file);
    [[nodiscard]] static std::string getGetJumpLadderPath(const std::string& file);

    // ---- Pieces of the framework's screens --------------------------------------------------
    // A sprite of the shared folder's picture; null (logged by the engine) when it is missing.
    [[nodiscard]] static engine::Sprite* createCommonSprite(const std::string& file);
    // An image button of the shared folder's normal and pressed pictures calling the target's
    // selector; null when the normal picture is missing.
    [[nodiscard]] static engine::MenuItemImage* createCommonButton(const std::string& normal,
                                                                   const std::string& pressed,
                                                                   engine::Ref* target,
                                                                   engine::SEL_MenuHandler selector);
    // The shared folder's picture as a bar along the top edge of a layout of the design size:
    // at (W / 2, H - its height / 2), stretched across the width (x scale W / its width; its
    // children share the stretch). Null when the picture is missing.
    [[nodiscard]] static engine::Sprite* createTopBar(const std::string& file, const engine::Size& design);
    // The menus' title bar: createTopBar of the picture with the button (normal and pressed
    // pictures, the target's selector) at its right end, vertically centred, in a menu on the
    // bar. Null when a picture is missing.
    [[nodiscard]] static engine::Sprite* createTitleBar(const std::string& file, const engine::Size& design,
                                                        const std::string& normal, const std::string& pressed,
                                                        engine::Ref* target,
                                                        engine::SEL_MenuHandler selector);
    // Puts the item alone in a menu at (0, 0) added to parent; false when either is null.
    static bool addInMenu(engine::Node* parent, engine::MenuItemImage* item);
    // The sound of every framework button: "button.wav" once.
    static void playButtonSound();
};
