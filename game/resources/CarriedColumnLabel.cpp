/*
 * Finds the largest count among the carried kinds, compares it with the limit, and shows and
 * places the label while that limit is reached. The stored full flag carries the last frame's
 * result, so that filling up can be told from staying full.
 */
#include "game/resources/CarriedColumnLabel.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePreferences.h"
#include "game/core/IntVariable.h"
#include "game/feedback/Vibration.h"
#include "game/resources/PlayerCollectable.h"

void CarriedColumnLabel::LateUpdate() {
  PlayerCollectable* column = stack.get();
  engine::Text* text = label.get();
  if (!column || !text) return;
  // An unlinked limit counts as 0, which the test below treats as never full.
  const int32_t max = column->MaxCollectableCount ? column->MaxCollectableCount->Value() : 0;
  int32_t most = 0;
  for (int32_t kind = 0; kind < 5; ++kind)
    most = std::max(most, column->ReturnCurrentCollectedCount(static_cast<ResourceType>(kind)));
  // Kinds are not added together: 3 of one and 4 of another do not fill a limit of 7.
  const bool nowFull = max > 0 && most >= max;
  // Must run before full is overwritten, or the change from not full to full would be lost.
  if (nowFull && !full && preferences && preferences->Vibration)
    Vibration::Vibrate(vibrationMilliseconds);
  full = nowFull;
  engine::GameObject& object = text->gameObject();
  if (object.activeSelf() != full) object.SetActive(full);
  if (!full) return;
  text->text = std::to_string(most) + " / " + std::to_string(max);
  // Over the column, where the camera sees the player's head.
  engine::Camera* camera = engine::Camera::main();
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!camera || !rect) return;
  const engine::Vec3 at =
      camera->WorldToScreenPoint(column->transform().position() + engine::Vec3{0.0f, height, 0.0f});
  const engine::Vec2 scale = rect->screenScale();
  // Converts screen pixels to the label's own units: 600 pixels at a scale of 2 become 300. The
  // test avoids dividing by zero.
  if (scale.x > 0.0f && scale.y > 0.0f) rect->anchoredPosition = engine::Vec2{at.x, at.y} / scale;
}
