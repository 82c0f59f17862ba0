// The frame every dish stands in: each dish's scene holds its make layer first and then its
// sub-layers, added in the dish's own order, each at its own z, and the make layer is the frame.
#include "dishes/DishMakeScene.h"
#include "dishes/VO_MakeCakeScene.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"
#include "dishes/VO_MakeMilkShake.h"
#include "dishes/VO_MakeTianTianQuanScene.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

struct SceneCase {
    const char* dish;
    engine::Scene* (*build)();
    // The z of each child of the scene, in the order they were added.
    std::array<int, 7> zByArrival;
};

const std::array<SceneCase, 4> kSceneCases{{
    {"cheese burger", &VO_MakeCheeseBurgerScene::createScene, {4, 0, 6, 5, 7, 2, 3}},
    {"cake", &VO_MakeCakeScene::createScene, {4, 0, 6, 5, 7, 2, 3}},
    {"donut", &VO_MakeTianTianQuanScene::createScene, {4, 0, 6, 5, 7, 2, 3}},
    {"milk shake", &VO_MakeMilkShake::scene, {1, 0, 2, 3, 5, 6, 8}},
}};

TEST(DishMakeSceneTest, EachDishAddsItsMakeLayerThenItsSubLayersInItsOwnOrder) {
    engine::testing::DriverOptions options;
    options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
    engine::testing::FrameDriver driver(options);
    for (const SceneCase& entry : kSceneCases) {
        SCOPED_TRACE(entry.dish);
        const engine::RefPtr<engine::Scene> scene = entry.build();
        ASSERT_NE(scene, nullptr);
        std::vector<engine::Node*> children(scene->getChildren().begin(), scene->getChildren().end());
        ASSERT_EQ(children.size(), entry.zByArrival.size());
        std::sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
            return a->getOrderOfArrival() < b->getOrderOfArrival();
        });
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->getLocalZOrder(), entry.zByArrival[i]) << "child " << i;
        }
        EXPECT_NE(dynamic_cast<DishMakeScene*>(children.front()), nullptr) << "the make layer comes first";
    }
}

} // namespace
