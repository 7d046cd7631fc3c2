#include "game/shell/GIFSprite.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void GIFSprite::Start() {
  image = gameObject().GetComponent<engine::Image>();
}

void GIFSprite::Update() {
  if (!batteryState || sprites.empty()) return;
  // In doubles and wrapped with fmod: hours of play at a high rate stay in range,
  // and a negative rate counts backwards instead of indexing before the list.
  const double count = static_cast<double>(sprites.size());
  const double frame = std::trunc(engine::Time::time() * fps);
  double index = std::fmod(frame, count);
  if (index < 0.0) index += count;
  image->sprite = sprites[static_cast<size_t>(index)];
}
