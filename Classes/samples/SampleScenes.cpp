/*
 * Pairs each sample's name with its createScene function in one table, which both the lookup and
 * the name list walk, so the two cannot disagree.
 */
#include "samples/SampleScenes.h"

#include "samples/HelloWorld.h"
#include "samples/HelloWorld2.h"
#include "samples/LabelTest.h"
#include "samples/SpineTestA.h"
#include "samples/SpineTestB.h"
#include "samples/SpineTestC.h"
#include "samples/SpineTestD.h"
#include "samples/SpineTestE.h"

#include <array>
#include <utility>

namespace samples {
namespace {

using SceneFactory = engine::Scene* (*)();

// The size is written out: a further row needs it raised, and a size above the row count would
// leave null names that the string comparison cannot take.
const std::array<std::pair<const char*, SceneFactory>, 8> kSamples = {{
    {"HelloWorld", &HelloWorld::createScene},
    {"HelloWorld2", &HelloWorld2::createScene},
    {"LabelTest", &LabelTest::createScene},
    {"SpineTestA", &SpineTestA::createScene},
    {"SpineTestB", &SpineTestB::createScene},
    {"SpineTestC", &SpineTestC::createScene},
    {"SpineTestD", &SpineTestD::createScene},
    {"SpineTestE", &SpineTestE::createScene},
}};

} // namespace

// Names must match exactly, including case: "labeltest" finds nothing.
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
