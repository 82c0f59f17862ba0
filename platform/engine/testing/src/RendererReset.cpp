#include "RendererReset.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::testing::detail {

void resetRenderer() {
    Renderer* renderer = Renderer::getInstance();
    renderer->discardPendingWork();
    renderer->setClearColor(Color4B::BLACK);
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

bool installRenderer() {
    Renderer::installIntoDirector();
    return true;
}

} // namespace engine::testing::detail
