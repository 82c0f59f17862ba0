#pragma once
// The sample scenes by name, for hosts that open one directly (the desktop host's --scene NAME):
// nothing in the game reaches them otherwise.
#include <string>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace samples {

// A new scene of the sample class `name` ("HelloWorld", "LabelTest", ...), or null when no
// sample has that name or its scene cannot be built.
engine::Scene* createSampleScene(const std::string& name);
// The names createSampleScene knows, in a fixed order.
std::vector<std::string> sampleSceneNames();

} // namespace samples
