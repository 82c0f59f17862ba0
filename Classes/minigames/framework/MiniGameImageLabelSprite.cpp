/*
 * Puts the mini-games' enum types and a ready digit map on top of the template's image label;
 * setNumber goes through setTextWithSpace to the base class, which does the drawing.
 */
#include "minigames/framework/MiniGameImageLabelSprite.h"

#include "minigames/framework/MiniGameUtil.h"

MiniGameImageLabelSprite* MiniGameImageLabelSprite::node() {
    return engine::createWithInit<MiniGameImageLabelSprite>();
}

MiniGameImageLabelSprite* MiniGameImageLabelSprite::createTimeDigits() {
    MiniGameImageLabelSprite* label = node();
    if (label == nullptr) {
        return nullptr;
    }
    for (char d = '0'; d <= '9'; ++d) {
        const std::string character(1, d);
        // For '7' this maps "7" to the shared folder's "time_7.png".
        label->mapTextWithImageName(character.c_str(),
                                    MiniGameUtil::getUICommonPath("time_" + character + ".png").c_str());
    }
    label->mapTextWithImageName("-", MiniGameUtil::getUICommonPath("time_minus.png").c_str());
    return label;
}

void MiniGameImageLabelSprite::setTextWithSpace(const char* text, float space,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    // The casts carry over the bare numbers, so the values of both enum pairs must stay equal to
    // the template's.
    LMImageLabelSprite::setTextWithSpace(text, space, static_cast<LMImageLabelSpriteFileType>(fileType),
                                         static_cast<LMImageLabelSpriteTextAlignment>(alignment));
}

void MiniGameImageLabelSprite::setNumber(int value, MiniGameImageLabelSpriteTextAlignment alignment) {
    // On a createTimeDigits label, -12 becomes three pictures: the minus, 1 and 2. The image file
    // type fits that map, which holds file paths, not frame names.
    setTextWithSpace(MiniGameUtil::convertIntToString(value).c_str(), 0.f, kImageLabelFileTypeImage,
                     alignment);
}
