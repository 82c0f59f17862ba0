#pragma once
// The template's box of static helpers for the game's screens: the fill scale of a picture, a
// touch's position in a node, the device-class tests that pick picture sets, integer to text, a
// screenshot of chosen nodes into a PNG file, the bonus picture path, the stored coin count and
// the daily-bonus reminder. It holds no state; everything runs on the engine's frame loop.
#include "engine/Types.h"
#include "engine/core/Vector.h"
#include "template/LMImageLabelSpriteFormated.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class Touch;
} // namespace engine

class KXUtilities {
public:
    // Called with the saved file's full path and whether the file was written.
    using SaveCallback = std::function<void(const std::string& fullPath, bool saved)>;

    KXUtilities() = delete;

    // ---- Layout ---------------------------------------------------------------------------
    // With the window (w, h) and the picture (sw, sh) in design points: w / sw when that is
    // larger than h / sh, else h / sh. A side of 0 or less gives 1 with a log line.
    [[nodiscard]] static float calculateFillScaleTimes(const engine::Size& size);
    // The touch's location in the view, converted to GL coordinates, then into the node's local
    // space. A null touch or node gives (0, 0) with a log line.
    [[nodiscard]] static engine::Vec2 getPointInParentNode(const engine::Touch* touch,
                                                           const engine::Node* node);

    // ---- Device class ---------------------------------------------------------------------
    // False on Android and on an iPhone whose view frame is at most 320 wide; true otherwise.
    [[nodiscard]] static bool isShowHighRetinaImages();
    // True on an iPad, or on an iPhone whose window is more than 320 points wide.
    [[nodiscard]] static bool shouldShowHighRetinaImages();
    [[nodiscard]] static bool isIpadShow();
    // Whether the driver takes both non-power-of-two and PVRTC textures.
    [[nodiscard]] static bool isGlVersionCorrect();
    // Asks the platform for its language and answers 0 (English) whatever it says: the game
    // ships its screens in English only.
    [[nodiscard]] static int getCurrentLanguage();

    // ---- Texts ----------------------------------------------------------------------------
    // Decimal text of the value, with "-" for negative ones ("-2147483648" at the lowest).
    [[nodiscard]] static std::string convertIntToString(int value);
    // "bonus/<name>", held by an autoreleased engine string: valid until the end of the frame.
    // A null name counts as "".
    [[nodiscard]] static const char* getBonusPath(const char* name);

    // ---- Number labels ----------------------------------------------------------------------
    // Counting digit labels (LMImageLabelSpriteFormated::create with the four values). The level
    // digits map d to "ul_lv-shuzi<d>.png"; the coin digits map d to "ui_gold_<d + 1>.png" (the
    // digit 0 is picture 1). Null when the label cannot be created.
    [[nodiscard]] static LMImageLabelSpriteFormated* font_gk_number(LMImageLabelSpriteFileType fileType,
                                                                    LMImageLabelSpriteTextAlignment alignment,
                                                                    unsigned maxLength, unsigned remainder);
    [[nodiscard]] static LMImageLabelSpriteFormated*
    font_coins_number(LMImageLabelSpriteFileType fileType, LMImageLabelSpriteTextAlignment alignment,
                      unsigned maxLength, unsigned remainder);

    // ---- Screenshot -----------------------------------------------------------------------
    // Draws the nodes in order (each with its current transform and children) into a transparent
    // picture of the window's size and saves it as PNG under the writable folder with the given
    // name. The callback comes on the frame loop after the next rendered frame with the full
    // path and whether the file was written: on failure (a folder that cannot be written, a
    // name that is not a PNG name) saved is false and the path is where the file would have
    // been. An empty list saves a fully transparent picture. Null entries are skipped.
    static void saveScreenToFile(const std::string& fileName, const engine::Vector<engine::Node*>& nodes,
                                 SaveCallback callback);

    // ---- Daily bonus and coins ------------------------------------------------------------
    [[nodiscard]] static bool doWithTiLiNotEnough() { return false; }
    // Schedules the three daily-bonus reminders `firstDelay` seconds ahead while the stored
    // "SANDBOX_CURRENT_BONUS_TIMES" (default 0) is at most 9; cancels them otherwise.
    static void sendLifeFullNotification(int firstDelay);
    // Coins and gems needed to reach a level, for levels 2 to 6; any other level gives 0 with a
    // log line.
    [[nodiscard]] static int getLevelUpNeedCoins(int level);
    [[nodiscard]] static int getLevelUpNeedGems(int level);
    // The stored "My_Coins" (default 0); setting it flushes the store and posts
    // "NOTIFICATION_COINS_NUM_CHANGE".
    [[nodiscard]] static int getMyCoins();
    static void setMyCoins(int coins);
};
