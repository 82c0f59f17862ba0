/*
 * Checks the particle files in three stages: the names listed in the index, the keys and value
 * ranges in each plist, and the behaviour of a running system. The last stage puts systems on a
 * scene one after another and lets the driver advance time until they should be gone.
 */
#include "PackFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/FileUtils.h"

#include <cmath>

using namespace assettest;

namespace {

TEST(PackParticlesIndexTest, PackHoldsTheParticleFilesTheGameNames) {
    std::set<std::string> names;
    for (const IndexEntry& entry : entriesOfKind("particles")) {
        names.insert(entry.path);
    }
    // Comparing exact sets also makes an empty list fail here; the loops of the tests below would
    // simply run zero times.
    EXPECT_EQ(names, (std::set<std::string>{"eat.plist", "jilu_ok.plist", "pop.plist", "star_blink.plist"}));
}

TEST_F(PackTest, ParticleFilesHaveTheDesignerKeysAndAFiniteDuration) {
    for (const IndexEntry& entry : entriesOfKind("particles")) {
        SCOPED_TRACE(entry.path);
        engine::ValueMap keys = engine::FileUtils::getInstance()->getValueMapFromFile(entry.path);
        for (const char* key :
             {"emitterType", "maxParticles", "duration", "particleLifespan", "angle", "speed", "gravityx",
              "gravityy", "startParticleSize", "finishParticleSize", "startColorRed", "startColorAlpha",
              "finishColorAlpha", "blendFuncSource", "blendFuncDestination", "textureFileName"}) {
            EXPECT_EQ(keys.count(key), 1u) << key;
        }
        EXPECT_EQ(keys["emitterType"].asInt(), 0);
        EXPECT_GT(keys["maxParticles"].asInt(), 0);
        float duration = keys["duration"].asFloat();
        EXPECT_GT(duration, 0.f);
        // With at most 2 seconds of emission, the three-second wait in the next test leaves at
        // least one second for the last particles to die.
        EXPECT_LE(duration, 2.f);
    }
}

TEST_F(PackTest, EveryParticleFileLoadsEmitsAndRemovesItselfWhenItEnds) {
    engine::Scene* scene = engine::Scene::create();
    driver->runScene(scene);
    int tag = 100;
    for (const IndexEntry& entry : entriesOfKind("particles")) {
        SCOPED_TRACE(entry.path);
        engine::ParticleSystem* system = engine::ParticleSystem::create(entry.path);
        ASSERT_NE(system, nullptr);
        // A precondition of the final check: the system has to end by itself before it can be
        // removed automatically.
        ASSERT_GT(system->getDuration(), 0.f);
        system->setAutoRemoveOnFinish(true);
        // Tags start at 101 and are not reused, so the lookup below cannot find the system of an
        // earlier file.
        scene->addChild(system, 50, ++tag);
        driver->step(6);
        EXPECT_GT(system->getParticleCount(), 0u);
        // Emission stops after the duration and the last particle dies a lifespan (with its
        // variance) later; three seconds cover every file of the pack.
        driver->stepSeconds(3.f);
        // Looked up by tag, so the check does not depend on the raw pointer outliving the removal.
        EXPECT_EQ(scene->getChildByTag(tag), nullptr) << "still on the scene after 3 s";
    }
}

} // namespace
