/*
 * Texture support is static state with both kinds on by default; switching PVRTC off leaves NPOT
 * alone, and a services reset turns both back on.
 */
#include "engine/services/Configuration.h"

#include "ServicesFixture.h"

using engine::Configuration;

class ConfigurationTest : public ServicesTest {};

TEST_F(ConfigurationTest, EveryTextureKindIsSupportedUntilTheDeviceSaysOtherwiseAndAgainAfterAReset) {
    EXPECT_TRUE(Configuration::supportsNPOT());
    EXPECT_TRUE(Configuration::supportsPVRTC());
    Configuration::setTextureSupport(true, false);
    EXPECT_TRUE(Configuration::supportsNPOT());
    EXPECT_FALSE(Configuration::supportsPVRTC());
    engine::testhooks::resetServices({resourceRoot(), writablePath(), 1});
    EXPECT_TRUE(Configuration::supportsNPOT());
    EXPECT_TRUE(Configuration::supportsPVRTC());
}
