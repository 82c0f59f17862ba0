// The sample scenes run headless over the generated asset pack: the hello-world age buttons and
// their tags, the label test's clock text and colours and its accelerometer log, the scenes by
// name, and a screen of each.
#include "ScreenLayout.h"
#include "ScreenShots.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/testing/FrameDriver.h"
#include "samples/HelloWorld.h"
#include "samples/HelloWorld2.h"
#include "samples/LabelTest.h"
#include "samples/SampleScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the sample layers by running them a frame at a time on a driver of their own and reading
// back what they show and log. A test hands a new scene to run(), which plays it and finds the
// layer by its class, or builds the scene by hand when it needs the state before the first frame.
// After that nothing moves until the test calls step(), tap(), drag() or accelerate(), so each
// check belongs to a known frame. Content scale, random seed and clock are set through static
// calls, not through the fixture's own members.
class SampleScenes : public ::testing::Test {
protected:
    // The scale and the seed are in place before a test body builds its scene, so the layout and
    // any random picks start from the same values in each test.
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = true;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        engine::Random::setSeed(7);
    }
    void TearDown() override {
        driver.reset();
        // Tests that fix the clock leave it to this call to hand it back. TearDown also runs after
        // a failed ASSERT, so a fixed time does not reach the tests that follow.
        engine::Clock::followSystemTime();
    }

    // Runs `scene` and returns its first direct child of class T.
    template <class T> T* run(engine::Scene* scene) {
        driver->runScene(scene);
        // Plays a frame before the search, so the returned layer has had an update. The first
        // clock test cannot use this helper, because the frame would replace the start-up text it
        // wants to see.
        driver->step();
        for (engine::Node* child : driver->runningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        // Only direct children are searched; a layer nested one level deeper gives null here.
        return nullptr;
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
};

TEST_F(SampleScenes, HelloWorldShowsNineAgeItemsTaggedWithTheirNumbers) {
    HelloWorld* layer = run<HelloWorld>(HelloWorld::createScene());
    ASSERT_NE(layer, nullptr);
    engine::Menu* menu = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        // Keeps the first menu found: once it is set, later children leave it alone.
        menu = menu != nullptr ? menu : dynamic_cast<engine::Menu*>(child);
    }
    ASSERT_NE(menu, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(menu->getPosition().x, visible.width / 2);
    EXPECT_FLOAT_EQ(menu->getPosition().y, visible.height - 40);

    const std::vector<int> expectedTags = {1, 3, 6, 12, 18, 22, 26, 29, 30};
    std::vector<int> tags;
    std::vector<std::string> texts;
    // Item positions are relative to the menu and may be negative, so the starting bound lies far
    // below them and the first item passes.
    float lastX = -1e9f;
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemLabel*>(child);
        ASSERT_NE(item, nullptr);
        tags.push_back(item->getTag());
        EXPECT_GT(item->getPosition().x, lastX) << "items run left to right";
        lastX = item->getPosition().x;
        for (engine::Node* part : item->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(part)) {
                texts.push_back(label->getString());
            }
        }
    }
    EXPECT_EQ(tags, expectedTags);
    // The text is padded to two digits while the tag is the plain number: the item tagged 1 reads
    // "01".
    EXPECT_EQ(texts, (std::vector<std::string>{"01", "03", "06", "12", "18", "22", "26", "29", "30"}));
    EXPECT_TRUE(cooktest::saveScreen("samples-hello-world"));

    // A tap on an age item or on empty space changes nothing on the screen.
    engine::Node* first = menu->getChildren().at(0);
    // The point is given in the item's own space, half its width across and 10 points up, and then
    // converted, because tap() takes window points.
    driver->tap(first->convertToWorldSpace(engine::Vec2(first->getContentSize().width / 2, 10)));
    driver->tap(engine::Vec2(visible.width / 2, visible.height / 2));
    driver->step();
    EXPECT_EQ(driver->runningScene()->getChildren().size(), 1u);
    EXPECT_EQ(menu->getChildren().size(), 9u);
}

TEST_F(SampleScenes, HelloWorld2WalksEveryTransitionOfItsStateTable) {
    HelloWorld2* layer = run<HelloWorld2>(HelloWorld2::createScene());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurrentState(), "none");
    EXPECT_EQ(layer->getSkeletonNode()->getCurrent(0), nullptr) << "setup pose, nothing plays";
    EXPECT_TRUE(driver->logContains("idle: "));
    EXPECT_TRUE(cooktest::saveScreen("samples-hello-world-2"));

    struct Step {
        const char* condition;
        const char* state;     // current state after a frame
        const char* animation; // on track 0 after the step
        bool loop;
    };
    // The rows form one walk, each starting in the state the row before left, so none can be moved
    // alone. "touch" is taken once from idle and once from float, and float is entered a second
    // time so that "calm" can leave it.
    const std::vector<Step> steps = {
        {"start", "idle", "idle", true},  {"touch", "fly", "fly", false}, {"land", "idle", "idle", true},
        {"wind", "float", "float", true}, {"touch", "fly", "fly", false}, {"land", "idle", "idle", true},
        {"wind", "float", "float", true}, {"calm", "idle", "idle", true},
    };
    for (const Step& step : steps) {
        layer->changeStateWithCondition(step.condition);
        // The pending state has to be right at once; the current state and the animation are read
        // only after a frame.
        EXPECT_EQ(layer->getPendingState(), step.state) << step.condition;
        driver->step();
        EXPECT_EQ(layer->getCurrentState(), step.state) << step.condition;
        engine::spine::TrackEntry* entry = layer->getSkeletonNode()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), step.animation);
        EXPECT_EQ(entry->isLooping(), step.loop);
    }

    // A condition the current state does not list changes neither the state nor the animation.
    engine::spine::TrackEntry* before = layer->getSkeletonNode()->getCurrent(0);
    layer->changeStateWithCondition("land");
    layer->changeStateWithCondition("");
    driver->step();
    EXPECT_EQ(layer->getCurrentState(), "idle");
    // The same entry pointer shows that idle was not started afresh, which comparing names would
    // miss.
    EXPECT_EQ(layer->getSkeletonNode()->getCurrent(0), before);
}

TEST_F(SampleScenes, HelloWorld2LogsATouchOnTheBalloonBodyOnly) {
    HelloWorld2* layer = run<HelloWorld2>(HelloWorld2::createScene());
    ASSERT_NE(layer, nullptr);
    engine::spine::SkeletonAnimation* skeleton = layer->getSkeletonNode();
    engine::spine::Slot* body = skeleton->findSlot("one_balloon_body");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->getAttachment(), nullptr);
    // The body's points reach left of the bone (negative x in the skeleton's space); its centre.
    const std::vector<engine::Vec2> points = body->getAttachment()->computeWorldVertices(*body);
    engine::Vec2 centre;
    for (const engine::Vec2& point : points) {
        // Averages the vertices by adding each with weight 1/n, so four points count a quarter
        // each. Nothing plays in state "none", so a centre worked out once holds for the taps
        // below.
        centre = centre + point * (1.f / static_cast<float>(points.size()));
    }
    const engine::Vec2 inside = skeleton->convertToWorldSpace(centre);
    // Lies well to the left of the bone at the height of the centre. A hit test that covered only
    // the right side of the bone would miss it.
    const engine::Vec2 leftEdge = skeleton->convertToWorldSpace(engine::Vec2(-110.f, centre.y));

    struct Case {
        engine::Vec2 point;
        bool logs;
    };
    for (const Case& c : {Case{inside, true}, Case{leftEdge, true}, Case{engine::Vec2(20.f, 900.f), false}}) {
        // Without this the line logged by an earlier hit would still be found in the case that
        // must log nothing.
        driver->clearLog();
        driver->tap(c.point);
        EXPECT_EQ(driver->logContains("------  Touche Attachment balloon_body"), c.logs)
            << c.point.x << ", " << c.point.y;
    }
    EXPECT_EQ(layer->getCurrentState(), "none") << "a touch only logs";

    // The draggable sprite follows the finger and does nothing else.
    LMTouchableSprite* sprite = layer->getDraggableSprite();
    ASSERT_NE(sprite, nullptr);
    const engine::Vec2 start = sprite->getPosition();
    driver->clearLog();
    // The sprite's position doubles as the touch point, which takes its parent's space to match
    // the window's.
    driver->drag(start, start + engine::Vec2(100.f, 40.f));
    EXPECT_NEAR(sprite->getPosition().x, start.x + 100.f, 0.01f);
    EXPECT_NEAR(sprite->getPosition().y, start.y + 40.f, 0.01f);
    EXPECT_EQ(layer->getCurrentState(), "none");
}

TEST_F(SampleScenes, LabelTestShowsTheClockSecondsAndANewColourEachFrame) {
    // The fraction of .75 tells cutting from rounding: the label must show 1700000000, not
    // 1700000001.
    engine::Clock::fixTime(1700000000.75);
    engine::Scene* scene = LabelTest::createScene();
    auto* layer = dynamic_cast<LabelTest*>(scene->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLabel()->getString(), "0123456789m") << "until the first frame";

    driver->runScene(scene);
    std::vector<engine::Color3B> colours;
    for (int frame = 0; frame < 6; ++frame) {
        driver->step();
        // Frames do not move a fixed clock, so the text stays the same while the colour changes.
        EXPECT_EQ(layer->getLabel()->getString(), "1700000000m");
        colours.push_back(layer->getLabel()->getColor());
    }
    const auto same = [](const engine::Color3B& a, const engine::Color3B& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    // Compares neighbouring frames only; a colour may come back later.
    EXPECT_EQ(std::adjacent_find(colours.begin(), colours.end(), same), colours.end())
        << "the colour changes every frame";
    EXPECT_TRUE(cooktest::saveScreen("samples-label-test"));

    engine::Clock::advanceBy(1.0);
    driver->step();
    EXPECT_EQ(layer->getLabel()->getString(), "1700000001m");

    struct Case {
        double seconds;
        const char* text;
    };
    // The fraction is cut, so 59.999 gives "59m". The last value is above 2147483647, the largest
    // signed 32-bit number, so the seconds must not pass through such a type.
    for (const Case& c : {Case{0.0, "0m"}, Case{59.999, "59m"}, Case{4102444800.5, "4102444800m"}}) {
        EXPECT_EQ(LabelTest::timeText(c.seconds), c.text);
    }
}

// The clock stays whole on the window whatever its ten digits (up to the year 2286).
TEST_F(SampleScenes, LabelTestClockFitsTheWindowWhateverItsDigits) {
    LabelTest* layer = run<LabelTest>(LabelTest::createScene());
    for (int digit = 0; digit <= 9; ++digit) {
        // Ten times the digit; ten zeros stand behind a one.
        const double seconds = digit == 0 ? 1000000000.0 : 1111111111.0 * digit;
        engine::Clock::fixTime(seconds);
        driver->step();
        SCOPED_TRACE(layer->getLabel()->getString());
        // Ten digits and the "m" make 11, which confirms that the label has its full length before
        // its box is measured.
        ASSERT_EQ(layer->getLabel()->getString().size(), 11u);
        const engine::Rect box = cooktest::worldBox(layer->getLabel());
        EXPECT_TRUE(cooktest::liesInside(box, cooktest::windowBox()))
            << "the clock at " << cooktest::describe(box);
    }
}

TEST_F(SampleScenes, LabelTestLogsEachAccelerometerReadingOnce) {
    run<LabelTest>(LabelTest::createScene());
    driver->clearLog();
    driver->accelerate(0.5, -0.25, 1.0);
    driver->step();
    driver->accelerate(0.0, 0.125, -1.0);
    driver->step();
    std::vector<std::string> accLines;
    for (const std::string& line : driver->logLines()) {
        if (line.rfind("acc: ", 0) == 0) {
            accLines.push_back(line);
        }
    }
    // Two readings over two frames give two lines; a reading logged again in the next frame would
    // add another.
    EXPECT_EQ(accLines, (std::vector<std::string>{"acc: x = 0.500000, y = -0.250000, z = 1.000000",
                                                  "acc: x = 0.000000, y = 0.125000, z = -1.000000"}));
}

TEST_F(SampleScenes, OpensEverySampleByNameAndRefusesAnUnknownName) {
    for (const std::string& name : samples::sampleSceneNames()) {
        engine::Scene* scene = samples::createSampleScene(name);
        ASSERT_NE(scene, nullptr) << name;
        EXPECT_EQ(scene->getChildren().size(), 1u) << name;
        driver->runScene(scene);
        // The scenes follow each other on one driver, so the loop also covers the change from one
        // sample to the next.
        driver->step(3);
    }
    EXPECT_EQ(samples::createSampleScene("TitleScene"), nullptr);
    EXPECT_EQ(samples::createSampleScene(""), nullptr);
}

} // namespace
