#include "samples/SampleScenes.h"

#include "samples/HelloWorld.h"
#include "samples/HelloWorld2.h"
#include "samples/LabelTest.h"

#include <array>
#include <utility>

namespace samples {
namespace {

using SceneFactory = engine::Scene* (*)();

const std::array<std::pair<const char*, SceneFactory>, 3> kSamples = {{
    {"HelloWorld", &HelloWorld::createScene},
    {"HelloWorld2", &HelloWorld2::createScene},
    {"LabelTest", &LabelTest::createScene},
}};

} // namespace

engine::Scene* createSampleScene(const std::string& name) {
    for (const auto& [sampleName, factory] : kSamples) {
        if (name == sampleName) {
            return factory();
        }
    }
    return nullptr;
}

std::vector<std::string> sampleSceneNames() {
    std::vector<std::string> names;
    for (const auto& sample : kSamples) {
        names.emplace_back(sample.first);
    }
    return names;
}

} // namespace samples
