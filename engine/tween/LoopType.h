#pragma once

namespace engine {

// How a looping tween starts each next loop: from its start again, back the way
// it came (every second loop runs in reverse), or on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
