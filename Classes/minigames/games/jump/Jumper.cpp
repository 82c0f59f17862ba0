/*
 * Moves the jumper frame by frame and decides when the game is lost. The state goes from bouncing
 * to start pressed, which is set from outside through setState(), and YSpeedUpdate() turns that
 * into jumping at the next landing. Platforms renew the jump by raising the vertical speed between
 * steps, and the layer supplies the horizontal speed. The apex recorded during the motion is what
 * comfirmGameOver() measures the fall from, so it runs after the move.
 */
#include "minigames/games/jump/Jumper.h"

#include "minigames/games/jump/JumpGameLayer.h"
#include "minigames/games/jump/MiniGameJumpScene.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/render/Animation.h"
#include "engine/services/AudioEngine.h"

#include <cmath>

Jumper* Jumper::create() {
    return engine::createWithInit<Jumper>();
}

bool Jumper::init() {
    return Sprite::init();
}

engine::Size Jumper::pictureSize() const {
    return picture_ != nullptr ? picture_->getContentSize() : engine::Size();
}

// Looked up through the parents on each call; a jumper without a layer or scene gets null and does
// not move.
MiniGameJumpScene* Jumper::scene() const {
    engine::Node* layer = getParent();
    return layer != nullptr ? dynamic_cast<MiniGameJumpScene*>(layer->getParent()) : nullptr;
}

void Jumper::update(float /*dt*/) {
    MiniGameJumpScene* game = scene();
    if (game == nullptr || game->getPlayState() != MiniGameJumpScene::kRunning) {
        return;
    }
    YSpeedUpdate();
    comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
    MiniGameJumpScene* game = scene();
    if (game == nullptr) {
        return;
    }
    float d = 0.f;
    if (state_ == kBouncing || state_ == kStartPressed) {
        verticalSpeed_ -= dynamicValue(0.25f);
        d = verticalSpeed_;
        // A landing is recognised by speed, not by height: the fall has become as fast as the
        // take-off.
        if (verticalSpeed_ <= -bounceSpeed_) {
            // Landed where it took off: bounce again, or launch once the start was pressed. The
            // jumper stays where it is this frame.
            if (state_ == kStartPressed) {
                bounceSpeed_ = dynamicValue(9.f);
                // Gravity is the same for both, so twice the bounce speed carries the launch about
                // four times as high as a platform bounce.
                verticalSpeed_ = 2.f * bounceSpeed_;
                state_ = kJumping;
            } else {
                verticalSpeed_ = bounceSpeed_;
                if (picture_ != nullptr) {
                    engine::Animation* animation = engine::Animation::create();
                    for (const char* frame : {"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}) {
                        animation->addSpriteFrameWithFile(MiniGameUtil::getJumpPath(frame));
                    }
                    animation->setDelayPerUnit(0.1f);
                    if (engine::Animate* animate = engine::Animate::create(animation)) {
                        picture_->runAction(animate);
                    }
                }
            }
            engine::AudioEngine::getInstance()->playEffect("WhackBoo_normal.mp3", false, 1.0f, 0.0f, 1.0f);
            // Leaving here also skips this frame's steering, wrap and score.
            return;
        }
    } else if (state_ == kJumping) {
        verticalSpeed_ -= 0.5f;
        d = verticalSpeed_;
        if (verticalSpeed_ < 0.f && apex_ == 0.f) {
            // Zero means no apex recorded. The position is still the one before this frame's move,
            // hence the top of the jump. Later falling frames keep it, and a platform touch makes
            // the speed positive again, which clears it on the next step.
            apex_ = getPositionY();
        } else if (verticalSpeed_ >= 0.f) {
            apex_ = 0.f;
        }
    }
    const float width = game->getDesignSize().width;
    const float y = getPositionY() + d;
    float x = getPositionX() + horizontalSpeed_;
    if (x > width) {
        // The overshoot is dropped: with a width of 640, an x of 645 becomes 0, not 5.
        x = 0.f;
    } else if (x < 0.f) {
        x = width;
    }
    setPosition(x, y);
    if (y > float(game->getScore())) {
        // Truncated to whole points, so a y of 120.7 scores 120. Falling never lowers the score.
        game->setScore(int(y));
    }
}

void Jumper::comfirmGameOver() {
    MiniGameJumpScene* game = scene();
    if (game == nullptr || game->getPlayState() != MiniGameJumpScene::kRunning) {
        return;
    }
    // The limit moves with each jump: with a design height of 1000 and an apex at 2500, the game
    // ends once the jumper is below 1500. While it bounces before the launch the apex stays 0, so
    // the game cannot end then.
    if (apex_ != 0.f && state_ == kJumping &&
        std::fabs(apex_ - getPositionY()) > game->getDesignSize().height) {
        game->setPlayState(MiniGameJumpScene::kEnded);
    }
}
