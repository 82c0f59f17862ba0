/*
 * Sets up a layer with a close button, a title, a skeleton animation and a draggable sprite, and
 * drives the animation from a state table read from a plist. changeStateWithCondition finds the
 * next state under the current one, keeps it as pending and starts its animation; the start
 * listener installed in init then makes it current. Each touch that begins is tested against a box
 * around one slot's attachment, and a hit is just logged. init has to succeed first, since the
 * other methods use the skeleton node without a null test.
 */
#include "samples/HelloWorld2.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/services/FileUtils.h"
#include "engine/spine/Attachment.h"
#include "engine/spine/SkeletonAnimation.h"

#include <algorithm>
#include <vector>

namespace {

// The value under `key`, or a null value when the key is missing or `map` is not a dictionary.
engine::Value lookUp(const engine::Value& map, const std::string& key) {
    // The type is tested before asValueMap, so a null result of one lookup can be passed to the
    // next.
    if (map.getType() != engine::Value::Type::Map) {
        return engine::Value();
    }
    const engine::ValueMap& entries = map.asValueMap();
    const auto found = entries.find(key);
    return found == entries.end() ? engine::Value() : found->second;
}

} // namespace

engine::Scene* HelloWorld2::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (HelloWorld2* layer = HelloWorld2::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool HelloWorld2::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    auto* close = engine::MenuItemImage::create("CloseNormal.png", "CloseSelected.png",
                                                [this](engine::Ref* sender) { menuCloseCallback(sender); });
    if (close != nullptr) {
        const engine::Size item = close->getContentSize();
        // Half the item's size keeps it fully inside the bottom right corner: with a width of 960,
        // an origin of 0 and an item 40 wide, x is 940.
        close->setPosition(
            engine::Vec2(origin.x + visible.width - item.width / 2, origin.y + item.height / 2));
        engine::Menu* menu = engine::Menu::create(close, nullptr);
        // With the menu at zero, the item's position counts in the layer's own space.
        menu->setPosition(engine::Vec2::ZERO);
        addChild(menu, 1);
    }
    if (engine::Label* title = engine::Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24)) {
        title->setPosition(engine::Vec2(origin.x + visible.width / 2,
                                        origin.y + visible.height - title->getContentSize().height));
        addChild(title, 1);
    }

    stateTable_ = engine::FileUtils::getInstance()->getValueMapFromFile("StateChange.plist");
    for (const auto& [key, value] : stateTable_) {
        engine::logFormat("%s: %s", key.c_str(), value.getDescription().c_str());
    }

    skeletonNode_ = engine::spine::SkeletonAnimation::create("ipad/armature/velvet_1.json",
                                                             "ipad/armature/velvet_1.atlas", 1.0f);
    // The button and the title are optional, but without the skeleton init fails, because touches
    // and state changes depend on it.
    if (skeletonNode_ == nullptr) {
        return false;
    }
    // The state changes when an animation starts, not when it is asked for, so a request whose
    // target is missing from the table leaves currentState_ alone.
    skeletonNode_->setStartListener([this](int /*trackIndex*/) { currentState_ = pendingState_; });
    skeletonNode_->setEndListener([](int) {});
    skeletonNode_->setCompleteListener([](int, int) {});
    skeletonNode_->setEventListener([](int, const engine::spine::Event&) {});
    // The first change of state is looked up under this name, so the table needs an entry for it.
    currentState_ = "none";
    skeletonNode_->setDebugSlotsEnabled(true);
    const engine::Size window = director->getWinSize();
    skeletonNode_->setPosition(engine::Vec2(window.width / 2, 200));
    addChild(skeletonNode_);

    scheduleUpdate();
    skeletonNode_->scheduleUpdate();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    draggable_ = LMTouchableSprite::create("CloseNormal.png");
    if (draggable_ != nullptr) {
        addChild(draggable_, 100);
        draggable_->setDelegate(this);
        draggable_->setPosition(engine::Vec2(window.width * 0.1f, 50));
        draggable_->setTouchEnabled(true);
        draggable_->setScale(2.0f);
    }
    return true;
}

void HelloWorld2::update(float /*dt*/) {}

// Each state is a dictionary that holds its conditions, with the next state's name as value,
// beside its own "loop" and "animation_name", so those two keys cannot serve as conditions. If
// "none" maps a condition "go" to "walk", then "go" plays the animation named under "walk". An
// unknown state or condition changes nothing.
void HelloWorld2::changeStateWithCondition(std::string condition) {
    const auto current = stateTable_.find(currentState_);
    if (current == stateTable_.end() || current->second.isNull()) {
        return;
    }
    const engine::Value next = lookUp(current->second, condition);
    if (next.isNull()) {
        return;
    }
    // Has to be set before setAnimation, because the start listener copies it into currentState_.
    pendingState_ = next.asString();
    const auto target = stateTable_.find(pendingState_);
    if (target == stateTable_.end() || target->second.isNull()) {
        return;
    }
    const bool loop = lookUp(target->second, "loop").asBool();
    skeletonNode_->setAnimation(0, lookUp(target->second, "animation_name").asString(), loop);
}

engine::Vec2 HelloWorld2::getLocationByTouchesInNode(engine::Touch* touch, engine::Node* node) const {
    // Touches arrive in view coordinates with y pointing down, so they are turned into GL
    // coordinates before the node's transform is undone.
    const engine::Vec2 gl = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node->convertToNodeSpace(gl);
}

bool HelloWorld2::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    engine::Rect box(0, 0, 0, 0);
    engine::spine::Slot* slot = skeletonNode_->findSlot("one_balloon_body");
    const engine::spine::Attachment* attachment = slot != nullptr ? slot->getAttachment() : nullptr;
    if (attachment != nullptr) {
        // Region, mesh and bounding-box attachments all give their points in the skeleton's space.
        const std::vector<engine::Vec2> points = attachment->computeWorldVertices(*slot);
        if (!points.empty()) {
            // Starting from the first point rather than 0 keeps the origin out of the box. Points
            // (10, 20), (50, 5) and (30, 60) give a box at (10, 5) of size 40 by 55, whose empty
            // corners count as hits too.
            float minX = points.front().x;
            float minY = points.front().y;
            float maxX = minX;
            float maxY = minY;
            for (const engine::Vec2& point : points) {
                minX = std::min(minX, point.x);
                minY = std::min(minY, point.y);
                maxX = std::max(maxX, point.x);
                maxY = std::max(maxY, point.y);
            }
            box = engine::Rect(minX, minY, maxX - minX, maxY - minY);
        }
    }
    // Only the origin is carried into the layer's space: the node's scale and rotation are not
    // applied to the box's size.
    box.origin = convertToNodeSpace(skeletonNode_->convertToWorldSpace(box.origin));
    // The attachment is tested first because the box is only a zero-sized default without one.
    if (attachment != nullptr && box.containsPoint(getLocationByTouchesInNode(touch, this))) {
        engine::logFormat("------  Touche Attachment %s", attachment->getName().c_str());
    }
    return true;
}

void HelloWorld2::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void HelloWorld2::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void HelloWorld2::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void HelloWorld2::menuCloseCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance()->end();
}

void HelloWorld2::didStartMovingSprite(LMTouchableSprite* /*sprite*/) {}
void HelloWorld2::didMoveSprite(LMTouchableSprite* /*sprite*/) {}
void HelloWorld2::didEndMovingSprite(LMTouchableSprite* /*sprite*/) {}
