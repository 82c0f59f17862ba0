#pragma once
// A number (or any short text) drawn with one picture per character instead of a font. The owner
// maps each character to a picture name (mapTextWithImageName), then sets the text; the label
// makes one sprite per mapped character, as its children, in a row along its origin. The label is
// a plain node: it draws nothing itself and its content size stays 0 by 0.
#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>

// Where a character picture comes from. Any value other than 0 reads the sprite-frame cache (the
// fixed underlying type makes every int a valid value).
enum LMImageLabelSpriteFileType : int {
    kImageLabelSpriteFileTypeImage = 0, // an image file of that name
    kImageLabelSpriteFileTypeFrame = 1, // a sprite frame of that name
};

// Horizontal placement of the text against the label's origin; any value other than 0 and 1
// right-aligns.
enum LMImageLabelSpriteTextAlignment : int {
    kImageLabelSpriteAlignLeft = 0,   // starts at the origin
    kImageLabelSpriteAlignCenter = 1, // centred on the origin
    kImageLabelSpriteAlignRight = 2,  // ends at the origin
};

class LMImageLabelSprite : public engine::Node {
public:
    // An empty label (no mapping, no text).
    static LMImageLabelSprite* node();

    // Stores imageName under the one-character key text, replacing an earlier entry. Texts are
    // looked up a byte at a time, so only single-character keys are ever used. Null arguments
    // are ignored with a log line.
    void mapTextWithImageName(const char* text, const char* imageName);

    // Lays the text out: one sprite per byte that has a mapping and whose picture loads (others
    // are left out), from image files when fileType is 0, else from the sprite-frame cache. Each
    // sprite takes the letter anchor and sits at (i x (its own width + space) + offset, 0); the
    // offset is 0 (left), -total / 2 (centre) or -total (right), where total sums width + space
    // over every sprite, so centred and right-aligned texts end half or one gap left of the
    // origin. Removes every earlier child first (also those the owner added). Stores text and
    // space, but a text shorter than 2 characters stores space 0 (for later setText calls); fileType
    // and alignment act on this call only. A null text lays out the empty text.
    void setTextWithSpace(const char* text, float space, LMImageLabelSpriteFileType fileType,
                          LMImageLabelSpriteTextAlignment alignment);

    [[nodiscard]] virtual std::string getText() const;
    // setTextWithSpace with the stored space, file type and alignment.
    virtual void setText(const char* text);
    [[nodiscard]] virtual float getSpace() const { return space_; }
    virtual void setSpace(float space) { space_ = space; }
    [[nodiscard]] virtual LMImageLabelSpriteFileType getFileType() const { return fileType_; }
    virtual void setFileType(LMImageLabelSpriteFileType fileType) { fileType_ = fileType; }
    [[nodiscard]] virtual LMImageLabelSpriteTextAlignment getAlignment() const { return alignment_; }
    virtual void setAlignment(LMImageLabelSpriteTextAlignment alignment) { alignment_ = alignment; }

    // Sets the anchor given to every character sprite from the next layout on; the label's own
    // anchor stays (0, 0).
    void setAnchorPoint(const engine::Vec2& anchor) override;
    [[nodiscard]] const engine::Vec2& getLetterAnchor() const { return letterAnchor_; }
    // Tints the characters shown now; the colour is not kept for characters laid out later.
    void setColor(const engine::Color3B& color) override;

    [[nodiscard]] std::size_t getImageLabelCount() const { return characters_.size(); }
    // The character sprites in text order.
    [[nodiscard]] const engine::Vector<engine::Sprite*>& getCharacters() const { return characters_; }

private:
    [[nodiscard]] engine::Sprite* createCharacter(char c, LMImageLabelSpriteFileType fileType) const;

    engine::Vector<engine::Sprite*> characters_;
    std::map<std::string, std::string> pictureMap_;
    engine::Vec2 letterAnchor_;
    float space_ = 0.f;
    LMImageLabelSpriteFileType fileType_ = kImageLabelSpriteFileTypeImage;
    LMImageLabelSpriteTextAlignment alignment_ = kImageLabelSpriteAlignLeft;
    std::string text_;
};
