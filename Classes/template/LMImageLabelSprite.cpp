/*
 * Turns a text into a row of child sprites, one for each byte that has a mapped picture. Pictures
 * have to be mapped before the text is set, because a layout looks them up once. Each layout
 * rebuilds the row in two passes: the first makes the sprites and sums their widths, the second
 * places them, since centring and right-aligning need the total.
 */
#include "template/LMImageLabelSprite.h"

#include "engine/Log.h"

LMImageLabelSprite* LMImageLabelSprite::node() {
    return engine::createWithInit<LMImageLabelSprite>();
}

void LMImageLabelSprite::mapTextWithImageName(const char* text, const char* imageName) {
    if (!text || !imageName) {
        engine::log("LMImageLabelSprite: mapTextWithImageName needs a text and a picture name");
        return;
    }
    pictureMap_[text] = imageName;
}

engine::Sprite* LMImageLabelSprite::createCharacter(char c, LMImageLabelSpriteFileType fileType) const {
    auto found = pictureMap_.find(std::string(1, c));
    if (found == pictureMap_.end()) {
        return nullptr;
    }
    if (fileType != kImageLabelSpriteFileTypeImage) {
        return engine::Sprite::createWithSpriteFrameName(found->second);
    }
    return engine::Sprite::create(found->second);
}

void LMImageLabelSprite::setTextWithSpace(const char* text, float space, LMImageLabelSpriteFileType fileType,
                                          LMImageLabelSpriteTextAlignment alignment) {
    text_ = text ? text : "";
    space_ = text_.size() < 2 ? 0.f : space;

    characters_.clear();
    removeAllChildren();

    float total = 0.f;
    for (char c : text_) {
        // A byte without a sprite takes no slot: with no picture for the comma, "1,2" puts the 2
        // straight after the 1.
        if (engine::Sprite* sprite = createCharacter(c, fileType)) {
            characters_.pushBack(sprite);
            total += sprite->getContentSize().width + space;
        }
    }

    float offset = 0.f;
    if (alignment == kImageLabelSpriteAlignLeft) {
        offset = 0.f;
    } else if (alignment == kImageLabelSpriteAlignCenter) {
        offset = -total / 2.f;
    } else {
        offset = -total;
    }

    // Three 10-wide sprites with space 2 give a total of 36; centred, the offset is -18 and they
    // stand at -18, -6 and 6.
    float index = 0.f;
    for (engine::Sprite* sprite : characters_) {
        sprite->setAnchorPoint(letterAnchor_);
        sprite->setPosition(index * (sprite->getContentSize().width + space) + offset, 0.f);
        addChild(sprite);
        index += 1.f;
    }
}

std::string LMImageLabelSprite::getText() const {
    return text_;
}

void LMImageLabelSprite::setText(const char* text) {
    setTextWithSpace(text, space_, fileType_, alignment_);
}

void LMImageLabelSprite::setAnchorPoint(const engine::Vec2& anchor) {
    letterAnchor_ = anchor;
}

void LMImageLabelSprite::setColor(const engine::Color3B& color) {
    // Goes through characters_ rather than the children, so a child the owner added keeps its
    // colour.
    for (engine::Sprite* sprite : characters_) {
        sprite->setColor(color);
    }
}
