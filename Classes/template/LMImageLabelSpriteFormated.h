#pragma once
// A digit label that can count: setText(text, duration) runs the shown number from the value last
// asked for to the new one (an LMImageLabelSpriteFromTo action with tag 1 on the label). getText
// answers the value asked for, which the count may still be running towards. The max length and
// the remainder are kept for the owner; nothing shown depends on them.
#include "template/LMImageLabelSprite.h"

class LMImageLabelSpriteFormated : public LMImageLabelSprite {
public:
    // Tag of the running count.
    static constexpr int kCountActionTag = 1;

    // A label with the four values set through their setters; the caller maps the characters.
    static LMImageLabelSpriteFormated* create(LMImageLabelSpriteFileType fileType,
                                              LMImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);
    using LMImageLabelSprite::init;
    bool init(LMImageLabelSpriteFileType fileType, LMImageLabelSpriteTextAlignment alignment,
              unsigned maxLength, unsigned remainder);

    // The value last asked for.
    [[nodiscard]] std::string getText() const override;
    // Shows text at once when it differs from the value asked for; a running count goes on.
    void setText(const char* text) override;
    // Counts from the value asked for ("0" when none) to text over duration seconds, replacing a
    // running count; duration 0 is setText(text). Nothing when text is the value asked for.
    // Both values are read as leading signed decimal numbers (no number reads 0).
    virtual void setText(const char* text, float duration);
    [[nodiscard]] virtual unsigned getMaxLength() const { return maxLength_; }
    virtual void setMaxLength(unsigned maxLength) { maxLength_ = maxLength; }
    [[nodiscard]] virtual unsigned getRemainder() const { return remainder_; }
    virtual void setRemainder(unsigned remainder) { remainder_ = remainder; }

    // Lays text out when it differs from the text shown now (the count's per-frame call).
    void displayString(const char* text);

private:
    std::string requestedText_;
    unsigned maxLength_ = 0;
    unsigned remainder_ = 0;
};
