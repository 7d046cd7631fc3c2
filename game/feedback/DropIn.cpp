#include "game/feedback/DropIn.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/PlaceEffects.h"
#include "game/feedback/QuietFeedback.h"

void DropIn(engine::GameObject& building, float height, float seconds) {
  if (QuietFeedback::active()) return;
  engine::Transform& t = building.transform();
  const engine::Vec3 place = t.position();
  t.SetPosition(place + engine::Vec3{0.0f, height, 0.0f});
  engine::tween::Move(t, place, seconds).SetEase(engine::Ease::OutBounce).OnComplete([place] {
    PlaceEffects::At(PlaceEffect::Puff, place);
  });
}
