/*
 * Drives ParticleSystem through small plist files that the tests write themselves, then reads the
 * outcome from the scene, the frame's pixels, the particle count and the log. Most tests go
 * through ParticleSystem::create, since the settings under test come from the file. Time passes in
 * two ways: frames(n) runs the scene at 60 frames a second, while the burst test calls update with
 * its own step and needs no scene.
 */
#include "RenderFixture.h"

#include "engine/render/ParticleSystem.h"

#include <chrono>
#include <ctime>

using namespace engine;
using rendertest::RenderTest;

namespace {

// Duration and lifespan are the two values a caller varies; the rest is fixed. std::to_string
// writes six decimals, so 0.2f becomes 0.200000 and -1.f becomes -1.000000.
std::string particleFile(float duration, float lifespan) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>20</integer>"
           "<key>duration</key><real>" +
           std::to_string(duration) +
           "</real>"
           "<key>particleLifespan</key><real>" +
           std::to_string(lifespan) +
           "</real>"
           "<key>speed</key><real>30</real><key>angle</key><real>90</real>"
           "<key>gravityy</key><real>-100</real>"
           "<key>startParticleSize</key><real>4</real><key>finishParticleSize</key><real>1</real>"
           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>"
           "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
           "<key>finishColorAlpha</key><real>0</real>"
           "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</"
           "integer>"
           "</dict></plist>\n";
}

// Both files share a 0.1 s particle life and differ in duration: 0.2 s ends by itself, while the
// negative one keeps emitting.
class ParticleSystemTest : public RenderTest {
protected:
    // The base set-up comes first because useFrame, writeText and runScene belong to the fixture
    // it prepares. The 32 by 32 frame has to match the bounds of the pixel loops below.
    void SetUp() override {
        RenderTest::SetUp();
        useFrame(32, 32);
        writeText("eat.plist", particleFile(0.2f, 0.1f));
        writeText("forever.plist", particleFile(-1.f, 0.1f));
        scene = runScene();
    }
    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, FiniteSystemEmitsThenRemovesItselfWhenAutoRemoveIsOn) {
    ParticleSystem* crumbs = ParticleSystem::create("eat.plist");
    ASSERT_NE(crumbs, nullptr);
    crumbs->setAutoRemoveOnFinish(true);
    crumbs->setPosition(16.f, 16.f);
    scene->addChild(crumbs, 50, 10000);
    // Six frames are 0.1 s, half of the 0.2 s emission, so the system is still emitting when it is
    // inspected.
    frames(6);
    EXPECT_GT(crumbs->getParticleCount(), 0u);
    bool drewSomething = false;
    for (int y = 0; y < 32 && !drewSomething; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Once a red pixel is found, the short circuit keeps the flag true and skips further
            // pixel reads; the outer loop then stops after that row.
            drewSomething = drewSomething || pixel(x, y).r > 0;
        }
    }
    EXPECT_TRUE(drewSomething);
    frames(30); // 0.5 s: emission over after 0.2 s, the last particle dead 0.1 s later
    // The lookup goes by tag, so crumbs is not touched after its removal from the scene.
    EXPECT_EQ(scene->getChildByTag(10000), nullptr);
}

TEST_F(ParticleSystemTest, SystemStaysWithoutAutoRemoveOrWhileEmittingForEver) {
    ParticleSystem* finite = ParticleSystem::create("eat.plist");
    ParticleSystem* endless = ParticleSystem::create("forever.plist");
    endless->setAutoRemoveOnFinish(true);
    scene->addChild(finite);
    scene->addChild(endless);
    // One second is well past the 0.3 s the finite system needs to finish and lose its last
    // particle. It stays in the scene because auto-remove was not switched on; the endless one has
    // it on but does not finish.
    frames(60);
    EXPECT_EQ(finite->getParent(), scene);
    EXPECT_FALSE(finite->isActive());
    EXPECT_EQ(finite->getParticleCount(), 0u);
    EXPECT_EQ(endless->getParent(), scene);
    EXPECT_TRUE(endless->isActive());
}

TEST_F(ParticleSystemTest, MissingOrMalformedFileGivesNoSystem) {
    // This is well-formed XML, but unlike blend.plist below, which loads, it has no maxParticles.
    writeText("broken.plist", "<plist><dict><key>speed</key><real>1</real></dict></plist>");
    EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("broken.plist"), nullptr);
    EXPECT_TRUE(logged("broken.plist"));
}

TEST_F(ParticleSystemTest, BlendFactorsOutsideTheKnownOnesFallBackToAdditiveWithALogLine) {
    // The factors are kept as whole plist elements because the element type and the spelling of
    // the number are part of what is tested.
    struct Case {
        const char* source;
        const char* destination;
        BlendFunc expected;
    };
    // 771 is ONE_MINUS_SRC_ALPHA; 4294967297 would wrap to 1 (ONE) if converted unchecked.
    const Case cases[] = {
        {"<integer>1</integer>", "<integer>771</integer>", BlendFunc::ALPHA_PREMULTIPLIED},
        {"<integer>-1</integer>", "<integer>1</integer>", BlendFunc{gl::ONE, gl::ONE}},
        {"<real>1e30</real>", "<integer>1</integer>", BlendFunc{gl::ONE, gl::ONE}},
        {"<integer>1</integer>", "<real>4294967297</real>", BlendFunc{gl::ONE, gl::ONE}},
        {"<real>1.5</real>", "<integer>1</integer>", BlendFunc{gl::ONE, gl::ONE}},
        {"<real>nan</real>", "<integer>1</integer>", BlendFunc{gl::ONE, gl::ONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.destination);
        // Without this, the line logged by an earlier case would satisfy the check for a later
        // one.
        logLines.clear();
        writeText("blend.plist", std::string("<plist><dict><key>maxParticles</key><integer>5</integer>"
                                             "<key>blendFuncSource</key>") +
                                     c.source + "<key>blendFuncDestination</key>" + c.destination +
                                     "</dict></plist>");
        ParticleSystem* system = ParticleSystem::create("blend.plist");
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getBlendFunc(), c.expected);
        // The first case is the known pair and must stay silent; the five that fall back must each
        // log.
        EXPECT_EQ(logged("unknown blend factors"), c.expected != BlendFunc::ALPHA_PREMULTIPLIED);
    }
}

// The processor time this thread has used. Unlike the wall clock, it does not grow while other
// processes of a loaded machine have the processor.
std::chrono::nanoseconds threadCpuTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST_F(ParticleSystemTest, AFullSystemDyingInOneFrameIsClearedInOnePass) {
    writeText("burst.plist", "<plist><dict><key>maxParticles</key><integer>10000</integer>"
                             "<key>particleLifespan</key><real>1</real></dict></plist>");
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    // A step of just under one life emits nearly the whole 10,000 (the rate is the count per life).
    burst->update(0.999f);
    // At 10,000 particles a second, 0.999 s emits about 9,990; the bound leaves room for rounding.
    ASSERT_GE(burst->getParticleCount(), 9900u);
    // The next step kills all of them but the few it emits; removing them one by one from the
    // front moved 50 million particles (tens of milliseconds even in an optimised build).
    const auto start = threadCpuTime();
    burst->update(0.01f);
    // The time is taken before the expectations, so their cost is not measured.
    const auto took = threadCpuTime() - start;
    // A step of 0.01 s emits about 100 new particles, which is the most that may remain.
    EXPECT_LE(burst->getParticleCount(), 100u);
    EXPECT_LT(took, std::chrono::milliseconds(20));
}

} // namespace
