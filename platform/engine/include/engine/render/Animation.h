#pragma once
// Frame animation: an Animation is a list of sprite frames shown one after another, each for the
// delay per unit, `loops` times; Animate is the action that plays it on a sprite. When the action
// ends or is stopped the sprite keeps the last frame shown, or gets its original frame back when
// the animation restores the original frame.
#include "engine/core/ActionInterval.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

class Sprite;

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture as a frame; a picture that cannot be loaded is left out with a log line.
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    [[nodiscard]] const Vector<SpriteFrame*>& getFrames() const { return frames_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    [[nodiscard]] float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    [[nodiscard]] unsigned int getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // frames x delay x loops.
    [[nodiscard]] float getDuration() const;

private:
    Animation() = default;
    friend struct Construction;
    Vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0.f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
    // Null (with a log line) without an animation or with an animation of no frames.
    static Animate* create(Animation* animation);

    [[nodiscard]] Animation* getAnimation() const { return animation_.get(); }

    // The target must be a Sprite; any other node is left unchanged (with a log line).
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    friend struct Construction;
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    long lastIndex_ = -1;
};

} // namespace engine
