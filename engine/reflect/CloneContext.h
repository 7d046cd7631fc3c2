#pragma once
// State of one clone of reflected values. Plain values are copied; the codecs of
// references (engine/scene/SceneCodecs.h) ask the scene's clone context
// (engine/scene/SceneCloneContext.h) where the copy of a target is.

namespace engine {

class CloneContext {
 public:
  CloneContext() = default;
  virtual ~CloneContext() = default;
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;
};

}  // namespace engine
