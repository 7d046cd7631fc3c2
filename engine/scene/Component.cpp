#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  gameObject_->scene().EnabledChanged(*this);
}

}  // namespace engine
