/*
 * Moves a bullet by one frame per call and spawns impact effects. The last position and the
 * removing flag belong to the caller and must be kept between calls, since Step has no memory of
 * its own.
 */
#include "game/combat/BulletFlight.h"

#include "engine/assets/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace bulletflight {

Leg Step(engine::Component& bullet, const engine::Ref<engine::Transform>& target,
         engine::Vec3& lastPosition, float speed, float removeDelay, bool& removing) {
  engine::Transform& self = bullet.transform();
  const float step = speed * engine::Time::deltaTime();
  if (engine::Transform* t = target.get()) {
    self.LookAt(*t);
    self.SetPosition(engine::MoveTowards(self.position(), t->position(), step));
    lastPosition = t->position();
    // Reaching a target that still exists is reported as Homing too; Arrived comes only after the
    // target is lost.
    return Leg::Homing;
  }
  self.SetPosition(engine::MoveTowards(self.position(), lastPosition, step));
  if (!engine::Approximately(self.position(), lastPosition)) return Leg::FlyingOn;
  // Arrived is returned again each frame until the delay has run out, so the flag keeps the
  // removal to one request.
  if (!removing) {
    removing = true;
    bullet.scene().Destroy(&bullet.gameObject(), removeDelay);
  }
  return Leg::Arrived;
}

engine::GameObject* Impact(const engine::TemplateRef& effect, const engine::Vec3& position,
                           const engine::Vec3& normal, engine::Transform* parent) {
  // Without an effect the result is null, so callers must test it before use.
  if (!effect) return nullptr;
  const engine::Quat turn = engine::FromToRotation(engine::vec3::up, normal);
  engine::GameObject* clone = engine::Instantiate(effect, position, turn, parent);
  clone->scene().Destroy(clone, 3.0f);
  return clone;
}

}  // namespace bulletflight
