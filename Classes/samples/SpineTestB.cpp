/*
 * Plays one swimmer skeleton and switches its animation from a row of text buttons. Each button
 * carries its index as a tag, and the callback uses that tag to look up the stroke, so the button
 * texts and the stroke table must stay in the same order. The skeleton is created first and a
 * failure there ends init, so the callback can use skeletonNode_ without a null test.
 */
#include "samples/SpineTestB.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/spine/SkeletonAnimation.h"
#include "samples/SkeletonLogListeners.h"

#include <array>

namespace {

// The stroke of each button, by its tag.
const std::array<const char*, 4> kStrokes = {"swim_ziyouyong", "swim_wayong", "swim_yangyong",
                                             "swim_dieyong"};

} // namespace

// When the layer cannot be built, the result is a scene without children, not null.
engine::Scene* SpineTestB::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SpineTestB* layer = SpineTestB::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool SpineTestB::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    skeletonNode_ = engine::spine::SkeletonAnimation::create("Skeletal_animation/swim/skeleton.json",
                                                             "Skeletal_animation/swim/swim.atlas", 1.0f);
    if (skeletonNode_ == nullptr) {
        engine::log("SpineTestB: the skeleton Skeletal_animation/swim/skeleton.json cannot be loaded");
        return false;
    }
    samples::installSkeletonLogListeners(skeletonNode_);
    // The skin is chosen before the first pose is applied, so the swimmer is dressed from the
    // first frame.
    skeletonNode_->setSkin("rw1");
    skeletonNode_->setAnimation(0, "yongyi_0_normal", true);
    skeletonNode_->update(0);
    skeletonNode_->scheduleUpdate();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    skeletonNode_->setPosition(engine::Vec2(window.width / 2, 300));
    addChild(skeletonNode_);

    // Parallel to kStrokes. A text added here without a stroke there would make a button that only
    // resets the pose.
    static const std::array<const char*, 4> kTexts = {"自由泳", "蛙泳", "仰泳", "蝶泳"};
    engine::Vector<engine::MenuItem*> items;
    for (size_t i = 0; i < kTexts.size(); ++i) {
        engine::Label* label = engine::Label::createWithSystemFont(kTexts[i], "", 32);
        if (label == nullptr) {
            // A skipped label does not shift the others, as the tag comes from the loop index:
            // without the second text, the remaining buttons still have tags 0, 2 and 3.
            continue;
        }
        engine::MenuItemLabel* item = engine::MenuItemLabel::create(
            label, [this](engine::Ref* sender) { menuChangeClothesCallback(sender); });
        item->setTag(static_cast<int>(i));
        items.pushBack(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(20);
    menu->setPosition(engine::Vec2(window.width * 0.5f, window.height - 140));
    addChild(menu, 1);
    return true;
}

void SpineTestB::menuChangeClothesCallback(engine::Ref* sender) {
    // An animation changes only what it has keys for, so without the reset, parts posed by the
    // previous stroke could stay as they were.
    skeletonNode_->setToSetupPose();
    const auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node gets -1, which the range test below turns away just like an unset
    // or foreign tag.
    const int tag = button != nullptr ? button->getTag() : -1;
    if (tag >= 0 && tag < static_cast<int>(kStrokes.size())) {
        skeletonNode_->setAnimation(0, kStrokes[static_cast<size_t>(tag)], true);
    }
}
