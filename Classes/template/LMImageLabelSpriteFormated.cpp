/*
 * Keeps two texts apart: requestedText_, the value asked for, and the base class's text, the one
 * laid out now. A timed setText records the request at once and leaves the drawing to a count
 * action, whose updates come back through displayString to the base layout.
 */
#include "template/LMImageLabelSpriteFormated.h"

#include "template/LMImageLabelSpriteFromTo.h"

#include <cstdlib>

namespace {

// The leading signed decimal number of text; no number reads 0.
long long leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

LMImageLabelSpriteFormated* LMImageLabelSpriteFormated::create(LMImageLabelSpriteFileType fileType,
                                                               LMImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    return engine::createWithInit<LMImageLabelSpriteFormated>(fileType, alignment, maxLength, remainder);
}

bool LMImageLabelSpriteFormated::init(LMImageLabelSpriteFileType fileType,
                                      LMImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                      unsigned remainder) {
    if (!init()) {
        return false;
    }
    setFileType(fileType);
    setAlignment(alignment);
    setMaxLength(maxLength);
    setRemainder(remainder);
    return true;
}

std::string LMImageLabelSpriteFormated::getText() const {
    return requestedText_;
}

void LMImageLabelSpriteFormated::setText(const char* text) {
    const std::string value = text ? text : "";
    if (value == requestedText_) {
        return;
    }
    requestedText_ = value;
    displayString(value.c_str());
}

void LMImageLabelSpriteFormated::setText(const char* text, float duration) {
    const std::string value = text ? text : "";
    if (value == requestedText_) {
        return;
    }
    // Handed over before requestedText_ changes, since the other setText returns early when the
    // two are equal.
    if (duration == 0.f) {
        setText(value.c_str());
        return;
    }
    // With "100" asked for earlier, "250" counts from 100 and shows 175 halfway; a "300" arriving
    // at that moment starts from 250, not 175.
    const std::string start = requestedText_.empty() ? "0" : requestedText_;
    stopActionByTag(kCountActionTag);
    if (LMImageLabelSpriteFromTo* count =
            LMImageLabelSpriteFromTo::create(duration, leadingNumber(start), leadingNumber(value))) {
        count->setTag(kCountActionTag);
        runAction(count);
    }
    requestedText_ = value;
}

void LMImageLabelSpriteFormated::displayString(const char* text) {
    const std::string value = text ? text : "";
    // Asks the base class by name: the override answers the requested value, so the last step of a
    // count to 250 would look already shown and be skipped.
    if (value == LMImageLabelSprite::getText()) {
        return;
    }
    // Through the override, an in-between number would become the requested value and the nested
    // call would return without a layout.
    LMImageLabelSprite::setText(value.c_str());
}
