#pragma once
// The headless runner's JSON picture of the game after a run.
//
//   {"frame", "time", "timeScale",
//    "objects": [{"path", "name", "active", "activeInHierarchy", "tag", "layer",
//                 "position", "rotation" (Euler degrees), "localScale",
//                 "components": [{"type", "enabled", "fields"}],
//                 "screenRect" (UI only: [x, y, width, height], screen pixels from
//                 the bottom left)}],
//    "assets": {"Name": {"type", "fields"}}, "prefs": {"key": value},
//    "log": [...], "sounds": [{"frame", "source", "clip"}],
//    "vibrations": [{"frame", "call", "args"}]}

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Content;
class RecordingMixer;
class RecordingVibrator;
class Runtime;
}  // namespace engine

namespace driftwood {

nlohmann::json StateDump(engine::Runtime& runtime, const engine::Content& content,
                         const std::vector<std::string>& log, const engine::RecordingMixer& mixer,
                         const engine::RecordingVibrator& vibrator);

}  // namespace driftwood
