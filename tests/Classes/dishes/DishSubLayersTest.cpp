// The make scene's held sub-layers: each goes on the new scene at its own z, above or below the
// make layer, and the holds end there; without a make layer no scene is made and the holds stay.
#include "dishes/DishSubLayers.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class DishSubLayersTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
};

TEST_F(DishSubLayersTest, TheSceneHoldsTheMakeLayerAndEveryHeldLayerAtItsZ) {
    DishSubLayers layers;
    const engine::RefPtr<engine::Layer> make = engine::Layer::create();
    const engine::RefPtr<engine::Layer> given = engine::Layer::create();
    const std::array<int, 3> zs{0, 7, 2};
    const std::array<engine::Layer*, 3> held{layers.hold(zs[0]), layers.hold(zs[1], given.get()),
                                             layers.hold(zs[2])};
    EXPECT_EQ(held[1], given.get()) << "a given layer is held as it is";
    EXPECT_EQ(layers.heldCount(), 3);

    const engine::RefPtr<engine::Scene> scene = layers.placeOnNewScene(make.get(), 4);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(layers.heldCount(), 0);
    EXPECT_EQ(make->getParent(), scene.get());
    EXPECT_EQ(make->getLocalZOrder(), 4);
    for (std::size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(held[i], nullptr);
        EXPECT_EQ(held[i]->getParent(), scene.get());
        EXPECT_EQ(held[i]->getLocalZOrder(), zs[i]);
    }
    // Drawn bottom first: the z orders, the make layer among them.
    const auto& children = scene->getChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children.at(0), held[0]);
    EXPECT_EQ(children.at(1), held[2]);
    EXPECT_EQ(children.at(2), make.get());
    EXPECT_EQ(children.at(3), held[1]);
}

TEST_F(DishSubLayersTest, WithoutAMakeLayerNoSceneIsMadeAndTheHoldsStay) {
    DishSubLayers layers;
    engine::Layer* held = layers.hold(3);
    EXPECT_EQ(layers.placeOnNewScene(nullptr, 4), nullptr);
    EXPECT_EQ(layers.heldCount(), 1);
    EXPECT_EQ(held->getParent(), nullptr);
}

} // namespace
