#pragma once
// The small counter display of givers and takers: grows in over 0.5 seconds when
// shown, shrinks away over 0.5 seconds and then deactivates when hidden.

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace counterdisplay {

void Show(const engine::Ref<engine::GameObject>& canvas);
void Hide(const engine::Ref<engine::GameObject>& canvas);

}  // namespace counterdisplay
