/*
 * Builds the level and keeps it filled as the jumper climbs. createLevel() runs init(), which sets
 * the design size and the first pattern mark, and then loadLevel(), which depends on both. Each
 * frame, update() turns the last stored accelerometer reading into the jumper's horizontal speed
 * and adds a pattern if the platforms no longer reach far enough ahead. patternMark_ ties this
 * together: it is the height where the next pattern starts, it selects the difficulty stage, and
 * InitOneMatrix() pushes it upwards.
 */
#include "minigames/games/jump/JumpGameLayer.h"

#include "minigames/games/jump/BRFollow.h"
#include "minigames/games/jump/GameElement.h"
#include "minigames/games/jump/JumpPatterns.h"
#include "minigames/games/jump/Jumper.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/services/Random.h"
#include "template/KXDesignSize.h"

#include <algorithm>
#include <cstdio>
#include <string>

JumpGameLayer* JumpGameLayer::createLevel() {
    return engine::createWithInit<JumpGameLayer>(
        [](JumpGameLayer& layer) { return layer.init() && layer.loadLevel(); });
}

bool JumpGameLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    // The first pattern starts at half the design height, well above the jumper's start at 0.08 of
    // it.
    patternMark_ = 0.5f * designSize_.height;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize_);
    scheduleUpdate();
    // The sensor interval is set to the frame interval, so about one reading is asked for per
    // frame.
    engine::Device::setAccelerometerInterval(float(engine::Director::getInstance()->getAnimationInterval()));
    setAccelerometerEnabled(true);
    return true;
}

void JumpGameLayer::onAcceleration(engine::Acceleration* acceleration, engine::Event* /*event*/) {
    if (acceleration == nullptr) {
        return;
    }
    char line[128];
    std::snprintf(line, sizeof line, "acc: x = %lf, y = %lf, z = %lf", acceleration->x, acceleration->y,
                  acceleration->z);
    engine::log(line);
    // Stored by value and used by the next didOperate(); between readings the last one keeps
    // steering.
    reading_ = *acceleration;
}

void JumpGameLayer::onEnter() {
    Layer::onEnter();
}

void JumpGameLayer::onExit() {
    Layer::onExit();
}

// The order matters: the jumper needs its position before the camera follows it and before
// InitMatrix() measures from it. A false from any step makes createLevel() return null.
bool JumpGameLayer::loadLevel() {
    jumper_ = Jumper::create();
    engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getJumpPath("dh1.png"));
    if (jumper_ == nullptr || picture == nullptr) {
        return false;
    }
    jumper_->setPicture(picture);
    jumper_->addChild(picture);
    jumper_->setPosition(0.5f * designSize_.width, 0.08f * designSize_.height);
    jumper_->setVerticalSpeed(dynamicValue(8.f));
    // Start speed and bounce speed must be equal for the bounce to end where it began. Before
    // scaling, 8 with a loss of 0.25 a frame gives moves from 7.75 down to -7.75, which cancel
    // out, and the landing is detected at -8.
    jumper_->setBounceSpeed(dynamicValue(8.f));
    addChild(jumper_, 2);
    jumper_->scheduleUpdate();
    engine::Animation* animation = engine::Animation::create();
    for (const char* frame : {"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}) {
        animation->addSpriteFrameWithFile(MiniGameUtil::getJumpPath(frame));
    }
    animation->setDelayPerUnit(0.1f);
    if (engine::Animate* animate = engine::Animate::create(animation)) {
        picture->runAction(animate);
    }

    // The world is one design width wide, which leaves no sideways travel, and 100 design heights
    // tall, which limits how far up the camera can follow.
    camera_ =
        BRFollow::create(jumper_, engine::Rect(0.f, 0.f, designSize_.width, 100.f * designSize_.height));
    if (camera_ == nullptr) {
        return false;
    }
    runAction(camera_);
    // Comes after runAction() because the follow step needs the action's target, here this layer.
    camera_->placeOnce();

    InitMatrix();
    return loadClouds();
}

bool JumpGameLayer::loadClouds() {
    const int count = createRandomInt(2, 4);
    float y = 0.5f * designSize_.height;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "yun%d.png", createRandomInt(2, 4));
        GameElement* cloud = GameElement::create();
        engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getJumpPath(name));
        if (cloud == nullptr || picture == nullptr) {
            return false;
        }
        cloud->setKind(GameElement::kCloud);
        cloud->setPicture(picture);
        cloud->addChild(picture);
        // y accumulates, so each cloud sits above the previous one by at least its own picture
        // height. With a height of 1000 and a picture 80 high, the step is from 80 to just under
        // 580.
        y = y + engine::Random::next0ToBelow1() * designSize_.height * 0.5f +
            picture->getContentSize().height;
        const float x = engine::Random::next0ToBelow1() * designSize_.width * 0.4f + 0.3f * designSize_.width;
        cloud->setPosition(x, y);
        addChild(cloud, 0);
        cloud->scheduleUpdate();
    }
    return true;
}

void JumpGameLayer::update(float /*dt*/) {
    didOperate();
    MatrixUpdate();
}

void JumpGameLayer::didOperate() {
    if (jumper_ != nullptr) {
        // The result is in points per frame and is not scaled by dt: a reading of 0.3 gives 7.5,
        // and anything from 0.6 up gives the maximum of 15.
        jumper_->setHorizontalSpeed(std::clamp(float(reading_.x), -0.6f, 0.6f) * 25.f * 1.0f);
    }
}

int JumpGameLayer::getMatrixInfo(int pattern, int row, int column) const {
    const int* grid = jumpPatternGrid(pattern);
    // The null test must come first, as it also keeps an out-of-range pattern from indexing the
    // size tables.
    if (grid == nullptr || row < 0 || row >= matrixWidth[pattern] || column < 0 ||
        column >= matrixHeight[pattern]) {
        return 0;
    }
    // The row stride is the column count, held in matrixHeight. In pattern 3, row 1, column 1 is
    // index 1 * 3 + 1 = 4, a platform.
    return grid[row * matrixHeight[pattern] + column];
}

void JumpGameLayer::InitMatrix() {
    const float start = jumper_ != nullptr ? jumper_->getPositionY() : 0.f;
    // Ends only because each InitOneMatrix() call raises the mark, even if no platform could be
    // placed. With a height of 1000 the jumper stands at 80 and the mark at 500, so patterns are
    // added until the mark reaches 1080.
    while (designSize_.height > patternMark_ - start) {
        InitOneMatrix(createRandomInt(0, 5));
    }
}

void JumpGameLayer::MatrixUpdate() {
    if (jumper_ == nullptr || !(designSize_.height > patternMark_ - jumper_->getPositionY())) {
        return;
    }
    InitOneMatrix(choosePattern());
}

int JumpGameLayer::choosePattern() const {
    if (patternMark_ < kSecondStageHeight) {
        return createRandomInt(0, 5);
    }
    if (patternMark_ < kThirdStageHeight) {
        const int a = createRandomInt(0, 5);
        const int b = createRandomInt(5, 11);
        // The lowest value of the upper range means "use the easier draw". Pattern 5 itself thus
        // comes up only through a, at 1/7 * 1/6 = 1 in 42; pattern 11 in the last stage works the
        // same way, at 1/10 * 1/6 = 1 in 60.
        return b == 5 ? a : b;
    }
    const int a = createRandomInt(6, 11);
    const int b = createRandomInt(11, 20);
    return b == 11 ? a : b;
}

void JumpGameLayer::InitOneMatrix(int pattern) {
    if (pattern < 0 || pattern >= kJumpPatternCount) {
        engine::log("JumpGameLayer: no platform pattern " + std::to_string(pattern));
        return;
    }
    // The platforms' spacing is measured in widths and heights of this picture.
    engine::Sprite* reference = engine::Sprite::create(MiniGameUtil::getJumpPath("d10.png"));
    // One fixed picture sets the spacing, so the layout does not depend on which random picture
    // each platform gets. If it cannot be loaded, only the gaps separate the platforms.
    const engine::Size size = reference != nullptr ? reference->getContentSize() : engine::Size();
    const float w = size.width;
    const float h = size.height;
    // Table distances are halved before scaling: an entry of 50 passes 25 to dynamicValue().
    const float columnGap = dynamicValue(float(matrixDisX[pattern]) * 0.5f);
    const float rowGap = dynamicValue(float(matrixDisY[pattern]) * 0.5f);
    const float startRange = dynamicValue(float(matrixRandomMax[pattern]) * 0.5f);
    const float rowShift = dynamicValue(matrixDisOffX[pattern] * 0.5f) * w;
    // Pattern 8 has a negative row shift and leans left as it rises, so it starts near the right
    // edge. The others start near the left edge, with half a picture width added to keep the first
    // column's picture inside.
    const float startX =
        pattern == 8
            ? float(createRandomInt(int(designSize_.width - startRange), int(designSize_.width))) - w / 2.f
            : float(createRandomInt(0, int(startRange))) + w / 2.f;
    // Kept apart because the loop overwrites patternMark_; rows computed from the mark itself
    // would pile their offsets up.
    const float baseY = patternMark_;

    for (int i = 0; i < matrixWidth[pattern]; ++i) {
        for (int j = 0; j < matrixHeight[pattern]; ++j) {
            if (getMatrixInfo(pattern, i, j) != 1) {
                continue;
            }
            GameElement* platform = GameElement::create();
            char name[32];
            std::snprintf(name, sizeof name, "d%d.png", createRandomInt(1, 16));
            engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getJumpPath(name));
            if (platform == nullptr || picture == nullptr) {
                continue;
            }
            platform->setKind(GameElement::kPlatform);
            platform->setPicture(picture);
            platform->addChild(picture);
            const float y = baseY + float(i) * (h + rowGap);
            platform->setPosition(startX + float(j) * (w + columnGap) + float(i) * rowShift, y);
            addChild(platform, 1);
            platform->scheduleUpdate();
            // Empty cells never get here, so the mark ends at the highest row that received a
            // platform. Pattern 3 with h = 30 and an unscaled row gap of 25 has rows at 0, 55 and
            // 110 above baseY, leaving the mark at 110.
            patternMark_ = y;
        }
    }

    int gap = 0;
    // The stage is judged by the mark after the pattern was placed, so a pattern begun below a
    // stage height can already be followed by the next stage's gap. Here 5 of the 11 draws give 80
    // and the other 6 give 160.
    if (patternMark_ < kSecondStageHeight) {
        gap = createRandomInt(0, 10) <= 4 ? 80 : 160;
    } else if (patternMark_ < kThirdStageHeight) {
        gap = createRandomInt(0, 10) <= 4 ? 200 : 160;
    } else {
        const int r = createRandomInt(0, 11);
        // Twelve equally wide draws, four for each gap.
        gap = r <= 3 ? 220 : (r <= 7 ? 200 : 240);
    }
    // The extra h clears the top row's own height. Continuing the pattern 3 example, a gap of 80
    // adds 30 + 40 unscaled, so the next pattern starts 180 above baseY.
    patternMark_ = patternMark_ + h + dynamicValue(float(gap) * 0.5f);
}
