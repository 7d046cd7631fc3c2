#pragma once
// Takes the camera rig over to a place and back: the rig follows a focus that
// eases from the followed object to the place, stays, and eases back to the
// followed object wherever it has walked meanwhile; then the rig follows it
// again. The rig's own state keeps smoothing the moves.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class SmoothCamera;

class CameraGlide : public engine::Component {
 public:
  engine::Ref<SmoothCamera> rig;  // this object's rig when not set
  float outSeconds = 0.7f;
  float holdSeconds = 1.0f;
  float backSeconds = 0.7f;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // A glide that is under way turns to the new place from where it is.
  void GlideTo(engine::Vec3 place);
  bool gliding() const { return gliding_; }
  // How far the focus is from the followed object toward the place, 0 to 1.
  float weight() const;

  BOOST_DESCRIBE_CLASS(CameraGlide, (), (rig, outSeconds, holdSeconds, backSeconds), (), ())

 private:
  void Finish();

  engine::Ref<engine::GameObject> focus_;
  engine::Ref<engine::Transform> followed_;
  engine::Vec3 place_{0.0f};
  float age_ = 0.0f;
  bool gliding_ = false;
};
