/*
 * Keeps the tools of a scene with their homes and done flags, and runs the moves and effects that
 * carry them through their steps. A tool is placed untouchable, made live when its turn comes,
 * picked up, and then either dropped back or sent home as done. The moves go through sendTo, which
 * takes a follow-up action, and settle is the arrival step that decides from the done flag whether
 * the tool can be touched again. Tools are addressed by their index in the order they were added.
 */
#include "dishes/DishToolShelf.h"

#include "dishes/DishSceneParts.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"

int DishToolShelf::add(LMTouchableSprite* tool, engine::Vec2 home) {
    // The three lists share one index, so a tool must be appended to all of them together;
    // otherwise homes and flags would belong to the wrong tools.
    tools_.pushBack(tool);
    homes_.push_back(home);
    done_.push_back(false);
    return count() - 1;
}

LMTouchableSprite* DishToolShelf::place(engine::Node* layer, const char* picture, int tag, engine::Vec2 start,
                                        engine::Vec2 home, LMTouchableSpriteDelegate* delegate,
                                        const char* owner) {
    LMTouchableSprite* placed = LMTouchableSprite::create(picture);
    if (placed == nullptr) {
        engine::logFormat("%s: no tool picture %s", owner, picture);
        return nullptr;
    }
    placed->setDelegate(delegate);
    layer->addChild(placed, 2);
    placed->setTag(tag);
    placed->setTouchEnabled(false);
    placed->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    placed->setPosition(start);
    add(placed, home);
    return placed;
}

LMTouchableSprite* DishToolShelf::tool(int index) const {
    // The cast fixes the helper's result type; a bare nullptr would be deduced as its own type
    // instead of a tool pointer.
    return dishes::entryOr(tools_, index, static_cast<LMTouchableSprite*>(nullptr));
}

engine::Vec2 DishToolShelf::home(int index) const {
    return dishes::entryOr(homes_, index, engine::Vec2(0.f, 0.f));
}

bool DishToolShelf::isDone(int index) const {
    return dishes::entryOr(done_, index, false);
}

int DishToolShelf::indexOf(const engine::Ref* tool) const {
    return dishes::indexIn(tools_, tool);
}

void DishToolShelf::setDone(int index, bool done) {
    if (index >= 0 && index < count()) {
        done_[static_cast<std::size_t>(index)] = done;
    }
}

void DishToolShelf::pulse(engine::Node* node, float top, float low) {
    if (node == nullptr) {
        return;
    }
    // One round takes 0.7 s and the action never ends by itself; pickUp is what stops it.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, top), engine::DelayTime::create(0.1f),
                                 engine::ScaleTo::create(0.3f, low))));
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("jilu_ok.plist")) {
        // The sparkle is a child of the node, so its position is in the node's own space and it
        // moves and scales along with it.
        sparkle->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
        sparkle->setAutoRemoveOnFinish(true);
        node->addChild(sparkle, 11);
    }
}

void DishToolShelf::makeLive(engine::Node* node, float top, float low) {
    if (node == nullptr) {
        return;
    }
    // A node of another type skips only the touch switch; it is still lit and pulsed.
    if (auto* touchable = dynamic_cast<LMTouchableSprite*>(node)) {
        touchable->setTouchEnabled(true);
    }
    node->setColor(kLit);
    pulse(node, top, low);
}

void DishToolShelf::pickUp(engine::Node* tool, int z, float scale) {
    tool->getParent()->reorderChild(tool, z);
    // This ends any move under way as well as the pulse. The pulse may have stopped at any size
    // between its two scales, so the scale is set afterwards.
    tool->stopAllActions();
    tool->setScale(scale);
}

int DishToolShelf::standHome(engine::Node* node, int z) const {
    const int index = indexOf(node);
    if (index >= 0) {
        node->setScale(1.f);
        node->getParent()->reorderChild(node, z);
    }
    return index;
}

void DishToolShelf::sendTo(engine::Node* node, engine::Vec2 place, float seconds,
                           engine::FiniteTimeAction* then) {
    if (node != nullptr) {
        node->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, place), then));
    }
}

void DishToolShelf::sendHome(int index, float seconds, engine::FiniteTimeAction* then) const {
    sendTo(tool(index), home(index), seconds, then);
}

void DishToolShelf::sendDoneToolHome(int index, float seconds, engine::FiniteTimeAction* then) {
    LMTouchableSprite* done = tool(index);
    if (done == nullptr) {
        return;
    }
    done->setVisible(true);
    // The flag is set before the move starts, so a follow-up action that calls settle finds the
    // tool done and leaves it untouchable.
    setDone(index);
    sendHome(index, seconds, then);
}

void DishToolShelf::dropBack(LMTouchableSprite* dropped, engine::FiniteTimeAction* then) const {
    // Touch goes off before the move so the tool cannot be grabbed on its way. Nothing here turns
    // it on again; settle does that for a tool not yet done.
    dropped->setTouchEnabled(false);
    sendTo(dropped, home(indexOf(dropped)), 0.2f, then);
}

bool DishToolShelf::settle(int index) const {
    LMTouchableSprite* arrived = tool(index);
    if (arrived == nullptr) {
        return false;
    }
    arrived->setTouchEnabled(!isDone(index));
    return isDone(index);
}

void DishToolShelf::turnPage(int firstOut, int lastOut, int firstIn, int lastIn, float pageWidth,
                             float seconds, engine::FiniteTimeAction* onFirstIn) const {
    for (int i = firstOut; i <= lastOut; ++i) {
        // With a home at x 300 and a page width of 640, the tool slides to x -340. Its stored home
        // is unchanged.
        sendTo(tool(i), home(i) - engine::Vec2(pageWidth, 0.f), seconds, nullptr);
    }
    for (int i = firstIn; i <= lastIn; ++i) {
        // The slides take equal time, so one follow-up on the first tool is enough to mark the
        // page's arrival. If firstIn is not on the shelf, or the range is empty, the follow-up
        // does not run.
        sendTo(tool(i), home(i), seconds, i == firstIn ? onFirstIn : nullptr);
    }
}

engine::LayerColor* DishToolShelf::flash(engine::Node* layer, int z, engine::Vec2 origin, engine::Size size,
                                         const Flash& flash, engine::FiniteTimeAction* atPeak,
                                         engine::FiniteTimeAction* atEnd) {
    engine::LayerColor* cover = engine::LayerColor::create(flash.colour, size.width, size.height);
    if (flash.anchor == FlashAnchor::BottomLeft) {
        cover->setAnchorPoint(engine::Vec2(0.f, 0.f));
    }
    cover->setPosition(origin);
    layer->addChild(cover, z);
    // atPeak runs while the cover is at full opacity, so changes made beneath it then are hidden
    // if the colour covers them. With phases of 0.5, 0.2 and 0.5 s and an instant atPeak, atEnd
    // runs after 1.2 s.
    cover->runAction(engine::Sequence::create(engine::FadeTo::create(flash.fadeIn, 255), atPeak,
                                              engine::DelayTime::create(flash.hold),
                                              engine::FadeTo::create(flash.fadeOut, 0), atEnd));
    return cover;
}
