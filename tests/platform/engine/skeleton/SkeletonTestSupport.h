#pragma once
// Shared helpers of the skeleton tests: the shipped test skeleton and a log capture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Log.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/SkeletonData.h"

namespace skeleton_test {

inline std::string dataPath(const std::string& file) {
    return std::string(SKELETON_TEST_DATA_DIR) + "/" + file;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::shared_ptr<engine::spine::Atlas> loadWalkerAtlas() {
    return engine::spine::Atlas::parse(readText(dataPath("walker.atlas")), SKELETON_TEST_DATA_DIR,
                                       "walker.atlas");
}

// The shipped test skeleton "walker" (bones root > body > arm > tip; slots dress, torso, cape,
// hand, hitbox; animations walk, jump, fade, idle).
inline std::shared_ptr<engine::spine::SkeletonData> loadWalker(float scale = 1.f) {
    return engine::spine::loadSkeletonData(readText(dataPath("walker.json")), loadWalkerAtlas(), scale,
                                           "walker.json");
}

// Collects engine log lines while alive.
using LogCapture = enginetest::LogCapture;

} // namespace skeleton_test

#define EXPECT_VEC2_NEAR(actual, ex, ey, tol)                                                                \
    do {                                                                                                     \
        ::engine::Vec2 v_ = (actual);                                                                        \
        EXPECT_NEAR(v_.x, (ex), (tol)) << "x of " << #actual;                                                \
        EXPECT_NEAR(v_.y, (ey), (tol)) << "y of " << #actual;                                                \
    } while (0)
