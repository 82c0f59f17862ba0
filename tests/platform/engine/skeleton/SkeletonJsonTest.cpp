/*
 * Checks loadSkeletonData, which turns skeleton JSON plus an optional atlas into SkeletonData.
 * Good input is checked by reading fields back, either from the shared walker skeleton or from
 * short JSON written in the test. Bad input must give null and exactly one log line naming both
 * the source and the fault. The tests share no fixture: each loads its own data, and those that
 * count log lines create a LogCapture before the load, since lines logged earlier would not be in
 * it.
 */
#include <gtest/gtest.h>

#include <array>

#include "SkeletonTestSupport.h"
#include "engine/spine/SkeletonData.h"

using namespace engine::spine;
using skeleton_test::LogCapture;

TEST(SkeletonJsonTest, LoadsBonesSlotsSkinsEventsAndAnimations) {
    auto data = skeleton_test::loadWalker();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getBones().size(), 4u);
    // Bones keep their file order and refer to parents by index. A parent has to come before its
    // children, so parentIndex is smaller than the bone's own index: here bone 2 hangs on bone 1.
    // Rotation is relative to the parent, so -90 under a body turned 90 points the arm along 0 in
    // the world.
    const BoneData& arm = data->getBones()[2];
    EXPECT_EQ(arm.name, "arm");
    EXPECT_EQ(arm.parentIndex, 1);
    EXPECT_FLOAT_EQ(arm.x, 50.f);
    EXPECT_FLOAT_EQ(arm.rotation, -90.f);
    EXPECT_FLOAT_EQ(arm.scaleX, 2.f);
    EXPECT_FLOAT_EQ(arm.scaleY, 1.f);

    ASSERT_EQ(data->getSlots().size(), 5u);
    const SlotData& torso = data->getSlots()[1];
    EXPECT_EQ(torso.boneIndex, 1);
    EXPECT_EQ(torso.attachmentName, "torso");
    // Colour channels are stored as fractions of 255, so a hex pair 80 becomes 128 / 255, about
    // 0.502.
    EXPECT_NEAR(torso.color.g, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(data->getSlots()[2].blendMode, BlendMode::Additive);

    ASSERT_NE(data->getDefaultSkin(), nullptr);
    EXPECT_NE(data->findSkin("red"), nullptr);
    // Skins look attachments up by slot index together with attachment name, so these numbers
    // follow the slot order in the data. Reordering the walker's slots would break the lookups
    // here and the draw orders expected in the animation tests.
    const Attachment* cape = data->getDefaultSkin()->getAttachment(2, "cape");
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->getType(), AttachmentType::Mesh);
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(4, "hitbox")->getType(), AttachmentType::BoundingBox);

    const Animation* walk = data->findAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->getDuration(), 1.f);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->getDuration(), 2.f);
    EXPECT_EQ(data->findAnimation("run"), nullptr);
}

TEST(SkeletonJsonTest, EventKeysInheritTheEventsDefaults) {
    auto data = skeleton_test::loadWalker();
    ASSERT_NE(data, nullptr);
    // Each key carries a full set of values: what it leaves out is filled in from the event's
    // definition. The two "step" keys show this between them: the definition holds 1, 0.5 and
    // "left"; one key replaces 1 with 7, the other "left" with "right".
    const auto& events = data->findAnimation("walk")->getEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].getName(), "shout");
    EXPECT_EQ(events[0].intValue, 0);
    EXPECT_EQ(events[0].stringValue, "");
    // Overrides only its int.
    EXPECT_EQ(events[1].getName(), "step");
    EXPECT_EQ(events[1].intValue, 7);
    EXPECT_FLOAT_EQ(events[1].floatValue, 0.5f);
    EXPECT_EQ(events[1].stringValue, "left");
    // Overrides only its string.
    EXPECT_EQ(events[2].intValue, 1);
    EXPECT_EQ(events[2].stringValue, "right");
    // This key sits exactly at walk's 1 s duration, so it lies on the point where a loop wraps.
    EXPECT_FLOAT_EQ(events[2].time, 1.f);
}

TEST(SkeletonJsonTest, LoadScaleMultipliesPositionsLengthsAndSizesButNotScales) {
    // Halving turns the body's position (10, 20) into (5, 10) and the torso's 16 wide region into
    // 8. Angles and scale factors are ratios or directions, so they must stay at 90 and 2; scaling
    // them too would shrink the skeleton twice.
    auto data = skeleton_test::loadWalker(0.5f);
    ASSERT_NE(data, nullptr);
    const BoneData& body = data->getBones()[1];
    EXPECT_FLOAT_EQ(body.x, 5.f);
    EXPECT_FLOAT_EQ(body.y, 10.f);
    EXPECT_FLOAT_EQ(body.length, 25.f);
    EXPECT_FLOAT_EQ(body.rotation, 90.f);
    EXPECT_FLOAT_EQ(data->getBones()[2].scaleX, 2.f);
    EXPECT_FLOAT_EQ(data->getSize().height, 40.f);
    // The cast is unchecked, so it relies on the walker's "torso" staying a region attachment.
    auto* torso = static_cast<const RegionAttachment*>(data->getDefaultSkin()->getAttachment(1, "torso"));
    EXPECT_FLOAT_EQ(torso->getPlacement().x, 12.5f);
    EXPECT_FLOAT_EQ(torso->getPlacement().width, 8.f);
}

TEST(SkeletonJsonTest, ReadsTheNewerSkinListSpelling) {
    // Here skins are an array whose entries carry a name, where other tests use an object keyed by
    // skin name. The attachment is called "a" but its path picks the atlas region "torso". The
    // second skin has no attachments and must still be found.
    const char* json = R"({
        "bones": [ { "name": "root" } ],
        "slots": [ { "name": "s", "bone": "root", "attachment": "a" } ],
        "skins": [ { "name": "default", "attachments": { "s": { "a": { "path": "torso" } } } },
                   { "name": "other" } ]
    })";
    auto data = loadSkeletonData(json, skeleton_test::loadWalkerAtlas(), 1.f, "list.json");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->getDefaultSkin(), nullptr);
    auto* a = static_cast<const RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRegion().name, "torso");
    // No width or height given: the region's original size.
    EXPECT_FLOAT_EQ(a->getPlacement().height, 32.f);
    EXPECT_NE(data->findSkin("other"), nullptr);
}

TEST(SkeletonJsonTest, UnsupportedFeaturesAreLeftOutWithOneLogLine) {
    const char* json = R"({
        "bones": [ { "name": "root" }, { "name": "b", "parent": "root" } ],
        "ik": [ { "name": "k", "bones": [ "b" ], "target": "root" } ],
        "slots": [ { "name": "s", "bone": "root" } ],
        "skins": { "default": { "s": { "p": { "type": "point" } } } },
        "animations": { "a": { "bones": { "b": { "shear": [ { "time": 1 } ],
                                                "rotate": [ { "time": 0.5, "angle": 1 } ] } },
                               "deform": { "default": {} } } }
    })";
    LogCapture log;
    // A null atlas is enough here because the only attachment is a point, which is skipped and
    // needs no region.
    auto data = loadSkeletonData(json, nullptr, 1.f, "extra.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "p"), nullptr);
    // The skipped shear key at 1 s must not lengthen the animation; the rotate key at 0.5 s alone
    // sets the duration.
    EXPECT_FLOAT_EQ(data->findAnimation("a")->getDuration(), 0.5f);
    // All the skipped features share a single line, so its text is searched for each of them.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("ik constraints"), std::string::npos);
    EXPECT_NE(log.lines[0].find("point attachments"), std::string::npos);
    EXPECT_NE(log.lines[0].find("bone shear timelines"), std::string::npos);
}

TEST(SkeletonJsonTest, MalformedFilesLoadNothingAndLogTheFault) {
    struct Case {
        const char* name;
        const char* json;
        const char* fault;
    };
    // Nesting without end overflowed the parser's stack.
    const std::string unendingNesting(130000, '[');
    // The array size must match the rows: spare entries would hold null pointers. In the mesh
    // rows, three uv pairs allow triangle indices 0 to 2, so 3 fails. The weighted row has one uv
    // pair but five vertex numbers, read as one bone, bone index 5, x 0, y 0, weight 1, and only
    // bone 0 exists. 1e300 is a valid double but exceeds a float's limit of about 3.4e38.
    const std::array<Case, 18> cases = {{
        {"not JSON", "{ bones: ", "JSON error"},
        {"nesting without end", unendingNesting.c_str(), "nest deeper than 256"},
        {"not an object", "[]", "not a JSON object"},
        {"no bones", R"({ "slots": [] })", "no bones"},
        {"unknown parent", R"({ "bones": [ { "name": "a", "parent": "b" } ] })", "unknown or later parent"},
        {"bone twice", R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })", "defined twice"},
        {"number as text", R"({ "bones": [ { "name": "a", "x": "1" } ] })", "'x' is not a number"},
        {"slot on unknown bone",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "b" } ] })", "unknown bone"},
        {"bad colour",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a", "color": "red" } ] })",
         "bad colour"},
        {"missing region",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "nowhere": {} } } } })",
         "region 'nowhere'"},
        {"triangle index out of range",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "m": { "type": "mesh", "path": "cape", "uvs": [0,0,1,0,1,1],
              "triangles": [0,1,3], "vertices": [0,0,1,0,1,1] } } } } })",
         "triangle index"},
        {"weighted vertex on unknown bone",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "m": { "type": "mesh", "path": "cape", "uvs": [0,0],
              "triangles": [], "vertices": [1, 5, 0, 0, 1] } } } } })",
         "broken vertices"},
        {"uv beyond what a float holds",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "m": { "type": "mesh", "path": "cape", "uvs": [0,0,1e300,0,1,1],
              "triangles": [0,1,2], "vertices": [0,0,1,0,1,1] } } } } })",
         "not a number in range"},
        {"vertex beyond what a float holds",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "m": { "type": "mesh", "path": "cape", "uvs": [0,0,1,0,1,1],
              "triangles": [0,1,2], "vertices": [0,0,-1e300,0,1,1] } } } } })",
         "broken vertices"},
        {"curve beyond what a float holds",
         R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate":
              [ { "time": 0, "curve": [0, 1e300, 1, 1] } ] } } } } })",
         "curve array"},
        {"animation of unknown bone",
         R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "b": { "rotate": [] } } } } })",
         "unknown bone 'b'"},
        {"keys out of order",
         R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate":
              [ { "time": 1 }, { "time": 0.5 } ] } } } } })",
         "out of time order"},
        {"unknown event",
         R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "events": [ { "time": 0, "name": "e" } ] } } })",
         "unknown event 'e'"},
    }};
    // Loaded once, outside any capture, and passed to every case so that mesh rows find "cape" and
    // get as far as their intended fault.
    auto atlas = skeleton_test::loadWalkerAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case keeps one case's line out of the next count.
        LogCapture log;
        EXPECT_EQ(loadSkeletonData(c.json, atlas, 1.f, "bad.json"), nullptr);
        // Has to be an ASSERT, as the lines below index the first entry. A failure ends the whole
        // test, so later cases do not run.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("bad.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.fault), std::string::npos) << log.lines[0];
    }
}
