// The portal button's start button against the Java stand-ins in the real JVM.
#include "JvmFixture.h"
#include "WidgetTestSupport.h"
#include "template/KX3344qSprite.h"

#include "androidhost/Jvm.h"

#include <gmock/gmock.h>

namespace {

using PortalButtonJavaTest = templatetest::WidgetTestOn<JvmTest>;

// The portal must be on stage and fully grown before the tap, which then has to cause one sound
// and one Java call, nothing more.
TEST_F(PortalButtonJavaTest, StartButtonPlaysTheClickAndOpensThePortal) {
    KX3344qSprite* portal = KX3344qSprite::create();
    portal->setPosition(320.f, 480.f);
    scene->addChild(portal);
    // The portal grows from scale 0 and settles only after 1.4 s, so an earlier tap could miss the
    // button.
    driver->stepSeconds(1.5f);
    driver->clearAudioCalls();
    (void)androidhost::takeCalls();
    driver->tap({320.f, 480.f});
    const std::vector<engine::AudioCall> calls = driver->audioCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "playEffect");
    EXPECT_EQ(calls[0].file, "sub_button.mp3");
    EXPECT_FALSE(calls[0].loop);
    EXPECT_THAT(androidhost::takeCalls(), ::testing::ElementsAre("ZBJni.open3344qUrl()"));
}

} // namespace
