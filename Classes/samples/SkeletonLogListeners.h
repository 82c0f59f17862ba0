#pragma once
// What the skeleton test scenes share: the four listeners that log what a skeleton node does, the
// running spineboy two of them show, the debug toggle a tap steps through, and the close button
// with the title.
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Layer;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

namespace samples {

// Installs on the node, replacing its listeners, one log line per report:
//   start     "%d start: %s"            track, the name of the animation now current on it
//   end       "%d end"                  track
//   complete  "%d complete: %d"         track, loops completed
//   event     "%d event: %s, %d, %f, %s" track, event name, its integer, float and string values
// A track with no current entry in the start line writes "(none)"; an event without a string value
// writes an empty text. The listeners hold the node, which owns them.
void installSkeletonLogListeners(engine::spine::SkeletonAnimation* node);

// The spineboy of "armature/spineboy.json"/".atlas" at scale 1 with the log listeners, running in a
// loop on track 0 (posed at once), at (half the window's width, 200) in `layer`. Null, after the log
// line "<scene>: the skeleton armature/spineboy.json cannot be loaded", when it cannot be loaded.
engine::spine::SkeletonAnimation* addRunningSpineboy(engine::Layer* layer, const std::string& scene);

// One step of the three-state debug cycle of a tap: plain (no bones drawn, time scale 1) -> bones
// drawn -> bones drawn at time scale 0.3 -> plain. A time scale other than exactly 1 while bones
// are drawn goes back to 1 with the bones off.
void stepDebugToggle(engine::spine::SkeletonAnimation* node);

// The close button ("CloseNormal.png"/"CloseSelected.png" in the visible bottom-right corner, in a
// menu at z 1) calling `onClose`, and the title "Hello World" in "fonts/Marker Felt.ttf" at size 24
// at the top of the visible area (z 1). A missing picture or font leaves that part out.
void addCloseButtonAndTitle(engine::Layer* layer, const std::function<void(engine::Ref*)>& onClose);

} // namespace samples
