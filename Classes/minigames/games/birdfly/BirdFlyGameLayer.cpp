/*
 * Builds and runs the play field of the flying game. createLevel() runs init() and then
 * loadLevel(), which makes the ground strip, the bird and the camera in that order, because the
 * camera follows the bird. Each frame update() checks that the parent scene is running and the
 * bird is flying, then spawns pick-ups and applies the finger hold. Spawning goes by distance: the
 * bird's x is compared with the spawn mark and with three bands that widen the choice of kinds,
 * and a completed group moves the mark on. The touch handlers only set a flag that update() reads.
 */
#include "minigames/games/birdfly/BirdFlyGameLayer.h"

#include "minigames/games/birdfly/Bird.h"
#include "minigames/games/birdfly/BirdFlyElement.h"
#include "minigames/games/birdfly/BirdFollow.h"
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/TextureCache.h"
#include "template/KXDesignSize.h"

BirdFlyGameLayer* BirdFlyGameLayer::createLevel() {
    // The && keeps loadLevel() from running after a failed init(); loadLevel() also needs the
    // design size that init() stores.
    return engine::createWithInit<BirdFlyGameLayer>(
        [](BirdFlyGameLayer& layer) { return layer.init() && layer.loadLevel(); });
}

bool BirdFlyGameLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize_);
    // These replace the defaults from the header, so the limits go through the same dynamicValue()
    // conversion as the speeds and gaps.
    bands_[0] = dynamicValue(2000.f);
    bands_[1] = dynamicValue(3000.f);
    bands_[2] = dynamicValue(5000.f);
    spawnMark_ = dynamicValue(400.f);

    // One by one, with the layer's scene-graph priority, not swallowing.
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

bool BirdFlyGameLayer::loadLevel() {
    const float worldWidth = designSize_.width * dynamicValue(10000.f);

    // The ground strip: one picture repeated across the whole world by the texture's wrapping.
    engine::Texture2D* ground =
        engine::TextureCache::getInstance()->addImage(MiniGameUtil::getBirdFlyPath("qianjing.png"));
    if (ground == nullptr) {
        return false;
    }
    // The sprite's rectangle is as wide as the world, so its texture coordinates run past the
    // picture's edge. REPEAT tiles them horizontally; CLAMP_TO_EDGE keeps the top and bottom rows
    // from blending into each other.
    ground->setTexParameters(
        {engine::gl::LINEAR, engine::gl::LINEAR, engine::gl::REPEAT, engine::gl::CLAMP_TO_EDGE});
    const engine::Size groundSize = ground->getContentSize();
    groundStrip_ =
        engine::Sprite::createWithTexture(ground, engine::Rect(0.f, 0.f, worldWidth, groundSize.height));
    if (groundStrip_ == nullptr) {
        return false;
    }
    groundStrip_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    groundStrip_->setPosition(0.f, 0.f);
    addChild(groundStrip_, -1);

    bird_ = Bird::create();
    engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getBirdFlyPath("n1.png"));
    if (bird_ == nullptr || picture == nullptr) {
        return false;
    }
    bird_->setPicture(picture);
    bird_->addChild(picture);
    // Three frames at 0.1 s give a wing beat of 0.3 s. The action runs on the picture, not on the
    // bird node, so it does not touch the bird's own movement.
    engine::Animation* wings = engine::Animation::create();
    for (const char* frame : {"n1.png", "n2.png", "n3.png"}) {
        wings->addSpriteFrameWithFile(MiniGameUtil::getBirdFlyPath(frame));
    }
    wings->setDelayPerUnit(0.1f);
    if (engine::Animate* animate = engine::Animate::create(wings)) {
        picture->runAction(engine::RepeatForever::create(animate));
    }
    bird_->setPosition(0.4f * designSize_.width, 0.5f * designSize_.height);
    addChild(bird_, 2);
    // Gliding speed while the tap overlay waits; goStart() raises it to 3.5.
    bird_->setHorizontalSpeed(dynamicValue(2.f));
    bird_->scheduleUpdate();
    birdPictureSize_ = picture->getContentSize();

    camera_ = BirdFollow::create(bird_, engine::Rect(0.f, 0.f, worldWidth, designSize_.height));
    if (camera_ == nullptr) {
        return false;
    }
    runAction(camera_);
    // Comes after runAction(), which gives the action the layer as its target.
    camera_->placeOnce();
    return true;
}

// Bands are numbered from 1; a number outside 1 to 3 gives 0 instead of reading past the array.
float BirdFlyGameLayer::getDistanceBand(int band) const {
    return band >= 1 && band <= 3 ? bands_[band - 1] : 0.f;
}

// The offset is added to the stored values, so a second call would shift them again. With an
// offset of 300, a mark of 400 becomes 700 and a band at 2000 becomes 2300.
void BirdFlyGameLayer::shiftDistancesBy(float offset) {
    spawnMark_ += offset;
    for (float& band : bands_) {
        band += offset;
    }
}

void BirdFlyGameLayer::update(float /*dt*/) {
    auto* scene = dynamic_cast<MiniGameBirdFlyScene*>(getParent());
    if (scene == nullptr || scene->getPlayState() != MiniGameBirdFlyScene::kRunning ||
        bird_->getState() != Bird::kFlying) {
        return;
    }
    CreatWhiteBalloon_BlackBalloon();
    // The bird's own step takes 1 off next, so a held finger climbs 5 points a frame.
    if (touching_ && bird_->getVerticalSpeed() < dynamicValue(3.f)) {
        // Only raises the speed: a bird already climbing at 3 or faster keeps its speed.
        bird_->setVerticalSpeed(dynamicValue(3.f));
    }
}

// The bands are tested from the farthest to the nearest, so the first match is the right one;
// tested the other way round, the nearest band would catch every larger x. Up to the first band
// there are only hearts.
int BirdFlyGameLayer::chooseGroupKind(float birdX) const {
    if (birdX > bands_[2]) {
        // For example, a draw of 61 gives a storm cloud, 60 a black balloon, 40 a white balloon
        // and 20 a heart.
        const int r = createRandomInt(1, 99);
        return r > 60   ? BirdFlyElement::kStormCloud
               : r > 40 ? BirdFlyElement::kBlackBalloon
               : r > 20 ? BirdFlyElement::kWhiteBalloon
                        : BirdFlyElement::kHeart;
    }
    if (birdX > bands_[1]) {
        const int r = createRandomInt(1, 99);
        return r > 50   ? BirdFlyElement::kBlackBalloon
               : r > 25 ? BirdFlyElement::kWhiteBalloon
                        : BirdFlyElement::kHeart;
    }
    if (birdX > bands_[0]) {
        return createRandomInt(1, 99) > 40 ? BirdFlyElement::kWhiteBalloon : BirdFlyElement::kHeart;
    }
    return BirdFlyElement::kHeart;
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const float birdX = bird_->getPositionX();
    if (!(birdX > spawnMark_)) {
        return;
    }
    const int kind = chooseGroupKind(birdX);
    int count = 0;
    // The default case covers white balloons and storm clouds.
    switch (kind) {
    case BirdFlyElement::kHeart:
        count = createRandomInt(1, 2);
        break;
    case BirdFlyElement::kBlackBalloon:
        count = createRandomInt(2, 3);
        break;
    default:
        count = createRandomInt(2, 5);
        break;
    }
    // The camera holds the bird a quarter of the window from the left, so the right edge is 0.75
    // widths ahead. Where design and window widths match, 0.8 starts the group just out of sight.
    const float startX = birdX + 0.8f * designSize_.width;
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    float previousWidth = 0.f;
    for (int i = 0; i < count; ++i) {
        BirdFlyElement* element = BirdFlyElement::create();
        if (element == nullptr) {
            return;
        }
        element->setKind(kind);
        // Indexed by kind, so the order must follow the values of the four kinds that
        // chooseGroupKind() returns.
        const char* pictures[] = {"xin.png", "qiqiu1.png", "qiqiu2.png", "wuyun.png"};
        engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getBirdFlyPath(pictures[kind]));
        if (picture == nullptr) {
            return;
        }
        const engine::Size size = picture->getContentSize();
        const bool balloon = kind == BirdFlyElement::kWhiteBalloon || kind == BirdFlyElement::kBlackBalloon;
        if (balloon) {
            // The string hangs below the balloon: added before the picture, its top at the
            // balloon's bottom edge.
            const char* string = kind == BirdFlyElement::kWhiteBalloon ? "xian1.png" : "xian2.png";
            if (engine::Sprite* line = engine::Sprite::create(MiniGameUtil::getBirdFlyPath(string))) {
                line->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
                line->setPosition(0.f, -size.height / 2.f);
                element->addChild(line);
            }
            element->setRisingSpeed(dynamicValue(float(createRandomInt(1, 3))));
        }
        // The first pick-up stands at startX because i is 0. For i = 2, a draw of 40 and a
        // previous width of 60, the next stands at startX + 2 x dynamicValue(100).
        const float x = startX + float(i) * dynamicValue(float(createRandomInt(30, 50)) + previousWidth);
        // With a window height of 640, a picture 80 high and a margin of 100, the limit is 640 -
        // 100 - 80 = 460.
        const float upperLimit = windowHeight - dynamicValue(100.f) - size.height;
        int y = 0;
        if (kind == BirdFlyElement::kHeart) {
            y = createRandomInt(int(0.35f * designSize_.height), int(upperLimit));
        } else if (kind == BirdFlyElement::kStormCloud) {
            y = createRandomInt(int(0.5f * designSize_.height), int(upperLimit));
        } else {
            // Balloons start low, partly below the layer's bottom edge, because they rise: a
            // design height of 640 gives -64 to 128.
            y = createRandomInt(int(-0.1f * designSize_.height), int(0.2f * designSize_.height));
        }
        element->setPosition(x, float(y));
        element->setPicture(picture);
        element->addChild(picture);
        addChild(element, 1);
        element->scheduleUpdate();
        previousWidth = size.width;
        // Only the last pick-up moves the mark, to a point beyond itself, so the bird has passed
        // the whole group before the next one is made. A last x of 1900 and a converted draw of
        // 200 give 2100.
        if (i == count - 1) {
            spawnMark_ = x + dynamicValue(float(createRandomInt(150, 300)));
        }
    }
}

bool BirdFlyGameLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // Without control the flag stays as the scene left it: GameTimeUpdate() clears control and the
    // flag together, so a finger still down at that moment no longer lifts the bird.
    if (control_) {
        touching_ = true;
    }
    return true;
}

void BirdFlyGameLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void BirdFlyGameLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (control_) {
        touching_ = false;
    }
}

void BirdFlyGameLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (control_) {
        touching_ = false;
    }
}
