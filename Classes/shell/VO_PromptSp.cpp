/*
 * Creates the pointer sprite and composes its gestures from engine actions, each wrapped in
 * RepeatForever. The play methods keep no handle to the action they start.
 */
#include "shell/VO_PromptSp.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"

VO_PromptSp* VO_PromptSp::spriteWithFileName(const char* file) {
    if (file == nullptr) {
        engine::log("VO_PromptSp: no picture name");
        return nullptr;
    }
    VO_PromptSp* sprite =
        engine::createWithInit<VO_PromptSp>([file](VO_PromptSp& s) { return s.initWithFile(file); });
    // The flag is set only on a sprite whose picture loaded; one that failed comes back as null.
    if (sprite != nullptr) {
        sprite->show_ = true;
    }
    return sprite;
}

void VO_PromptSp::promptPlayBlinkAnimation() {
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(0.1f),
                                 engine::FadeOut::create(0.5f), engine::DelayTime::create(0.1f))));
}

// RotateBy adds to the current angle, so the closing RotateTo 0 is what keeps the tilt from piling
// up: without it the sprite would stand at -30 degrees after two cycles and -45 after three.
void VO_PromptSp::promptPlayMoveAnimaton(engine::Vec2 first, engine::Vec2 second) {
    setAnchorPoint(engine::Vec2(0.f, 1.f));
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(0.2f, -15.f), engine::DelayTime::create(0.1f),
        engine::MoveTo::create(0.2f, first), engine::DelayTime::create(0.1f),
        engine::Spawn::create(engine::RotateTo::create(0.05f, 0.f), engine::MoveTo::create(0.05f, second)),
        engine::DelayTime::create(0.1f))));
}

void VO_PromptSp::promptPlayClickAnimation() {
    engine::Animation* tap = engine::Animation::create();
    // The plain finger opens and closes the 0.3 s cycle, so across the repeat it shows for 0.2 s
    // and the other picture for 0.1 s.
    for (const char* frame : {"common/ui_finger.png", "common/ui_shouzhi2.png", "common/ui_finger.png"}) {
        tap->addSpriteFrameWithFile(frame);
    }
    tap->setDelayPerUnit(0.1f);
    if (engine::Animate* animate = engine::Animate::create(tap)) {
        runAction(engine::RepeatForever::create(animate));
    }
}
