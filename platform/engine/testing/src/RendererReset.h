#pragma once
// What the driver does to the renderer between tests. engine_testing links the software renderer
// (RendererReset.cpp); engine_testing_core, for tests of the core alone, has none (NoRenderer.cpp),
// so a broken or missing renderer never stops those tests from building.
namespace engine::testing::detail {

// Drops render work still waiting for a frame without running it (it may point into the finished
// test), sets the clear colour back and empties the texture and sprite-frame caches.
void resetRenderer();
// Installs the renderer as the director's render step; false when this build has no renderer.
bool installRenderer();

} // namespace engine::testing::detail
