/*
 * Lifts the direct children of a building by the drop height and tweens each back to its rest
 * position, with one puff for the whole building.
 */
#include "game/feedback/DropIn.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/PlaceEffects.h"
#include "game/feedback/QuietFeedback.h"

void DropIn(engine::GameObject& building, float height, float seconds) {
  if (QuietFeedback::active()) return;
  // The parts fall, not the building: it stands on its point from the start.
  const engine::Vec3 place = building.transform().position();
  bool first = true;
  for (engine::Transform* part : building.transform().children()) {
    // Read before the lift, as it is the tween's target: a part resting at y 1 starts at 5 with
    // the default height and ends at 1.
    const engine::Vec3 rest = part->localPosition();
    part->SetLocalPosition(rest + engine::Vec3{0.0f, height, 0.0f});
    engine::Tween drop =
        engine::tween::LocalMove(*part, rest, seconds).SetEase(engine::Ease::OutBounce);
    // True for the first child only, so several parts do not each raise a puff.
    if (std::exchange(first, false))
      drop.OnComplete([place] { PlaceEffects::At(PlaceEffect::Puff, place); });
  }
}
