#pragma once
// A number drawn as a row of pictures, one per character, from a character-to-picture map the
// owner fills first: the template's image label under the mini-games' names. Characters the map
// does not hold are skipped; the ones it holds are drawn. The status bar, the result screen and
// the whack item use it.
#include "template/LMImageLabelSprite.h"

// Where a character picture comes from; any value other than 0 reads the sprite-frame cache.
enum MiniGameImageLabelSpriteFileType : int {
    kImageLabelFileTypeImage = 0, // an image file of that name
    kImageLabelFileTypeFrame = 1, // a sprite frame of that name
};

// Placement of the row against the label's origin; any value other than 0 and 1 right-aligns.
enum MiniGameImageLabelSpriteTextAlignment : int {
    kImageLabelAlignLeft = 0,   // starts at the origin
    kImageLabelAlignCenter = 1, // centred on the origin
    kImageLabelAlignRight = 2,  // ends at the origin
};

class MiniGameImageLabelSprite : public LMImageLabelSprite {
public:
    // An empty label.
    static MiniGameImageLabelSprite* node();
    // The framework's digit label: "0" to "9" mapped to the shared folder's "time_<d>.png" and
    // the "-" of a negative number to "time_minus.png", a picture as wide as a digit.
    static MiniGameImageLabelSprite* createTimeDigits();

    MiniGameImageLabelSprite() = default;

    using LMImageLabelSprite::setTextWithSpace;
    // Replaces the characters: each sprite anchored at (0, 0), at (i x (its width + space) +
    // start, 0), start being 0 (left), -total / 2 (centre) or -total (right) where total sums
    // each drawn character's width + space. A null text draws nothing.
    void setTextWithSpace(const char* text, float space, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment);
    // The same with the decimal text of value.
    void setNumber(int value, MiniGameImageLabelSpriteTextAlignment alignment);
};
