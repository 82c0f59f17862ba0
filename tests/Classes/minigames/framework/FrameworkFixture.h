#pragma once
// Shared set-up of the mini-game framework's tests: a frame driver over the generated asset pack
// (640 x 960 design points, pictures at content scale 0.5 as on a phone, the renderer installed
// when a test wants pictures), the stand-in game registered under its id, globle_GameId back at
// -1, and helpers to press a node where it is drawn and to find framework nodes in the tree.
#include "StandInGame.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameSceneTable.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace frameworktest {

inline engine::testing::DriverOptions frameworkDriverOptions(bool drawFrames) {
    engine::testing::DriverOptions options;
    options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
    options.installRenderer = drawFrames;
    return options;
}

template <class Base> class FrameworkTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        startDriver(false);
    }
    void TearDown() override {
        driver.reset();
        MiniGameSceneTable::registerBuilder(StandInGame::kId, nullptr);
        Base::TearDown();
    }

    void startDriver(bool drawFrames) {
        driver.reset();
        driver = std::make_unique<engine::testing::FrameDriver>(frameworkDriverOptions(drawFrames));
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        MiniGameSceneTable::registerBuilder(StandInGame::kId, &StandInGame::scene);
        StandInGame::last = nullptr;
        StandInGame::scenesBuilt = 0;
        globle_GameId = -1;
        opener = engine::Scene::create();
        driver->runScene(opener);
    }

    [[nodiscard]] engine::Director* director() const { return driver->director(); }

    // From now on touchesBelow counts the touches no node above took (a listener below all).
    void countTouchesBelow() {
        auto* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    }

    // Pops every scene above the opener.
    void backToOpener() {
        while (director()->getSceneStackSize() > 1) {
            director()->popScene();
        }
        driver->step();
    }

    // The centre of the node's content, in window points.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
    void press(const engine::Node* node) { driver->tap(centreOf(node)); }

    // The first node of type T below root (default: the running scene), depth first, that
    // satisfies the condition.
    template <class T>
    [[nodiscard]] T* find(
        engine::Node* root = nullptr,
        const std::function<bool(T*)>& condition = [](T*) { return true; }) const {
        engine::Node* start = root != nullptr ? root : driver->runningScene();
        if (start == nullptr) {
            return nullptr;
        }
        if (auto* match = dynamic_cast<T*>(start); match != nullptr && condition(match)) {
            return match;
        }
        for (engine::Node* child : start->getChildren()) {
            if (T* match = find<T>(child, condition)) {
                return match;
            }
        }
        return nullptr;
    }
    // The image button below root whose normal picture is the shared folder's `picture`.
    [[nodiscard]] engine::MenuItemImage* findButton(const std::string& picture,
                                                    engine::Node* root = nullptr) const {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(MiniGameUtil::getUICommonPath(picture));
        return find<engine::MenuItemImage>(root, [&](engine::MenuItemImage* item) {
            auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            return normal != nullptr && normal->getTexture() == texture;
        });
    }

    // Checks that the digit label draws `text` with the shared folder's digit pictures
    // ("time_<d>.png", the minus "time_minus.png"), in text order, side by side from x = start.
    static void expectDigitRow(const MiniGameImageLabelSprite* label, const std::string& text, float start) {
        const auto& characters = label->getCharacters();
        ASSERT_EQ(characters.size(), text.size()) << "one picture per character of " << text;
        float x = start;
        for (std::size_t i = 0; i < text.size(); ++i) {
            SCOPED_TRACE("character " + std::to_string(i) + " of " + text);
            const std::string picture =
                text[i] == '-' ? "time_minus.png" : "time_" + text.substr(i, 1) + ".png";
            EXPECT_EQ(characters.at(i)->getTexture(),
                      engine::TextureCache::getInstance()->addImage(MiniGameUtil::getUICommonPath(picture)))
                << picture;
            EXPECT_FLOAT_EQ(characters.at(i)->getPositionX(), x);
            EXPECT_FLOAT_EQ(characters.at(i)->getPositionY(), 0.f);
            x += characters.at(i)->getContentSize().width;
        }
    }

    // How often the effect was played since the audio record was last cleared.
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        const std::vector<engine::AudioCall> calls = driver->audioCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == file;
        }));
    }

    // Steps single frames until the condition holds, at most `limit` frames; the frames taken.
    int stepUntil(const std::function<bool()>& condition, int limit = 2000) {
        for (int taken = 0; taken < limit; ++taken) {
            if (condition()) {
                return taken;
            }
            driver->step();
        }
        ADD_FAILURE() << "the condition did not hold within " << limit << " frames";
        return limit;
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    int touchesBelow = 0;
    engine::Scene* opener = nullptr; // the screen that opens the selection page
};

using FrameworkTest = FrameworkTestOn<::testing::Test>;

} // namespace frameworktest
