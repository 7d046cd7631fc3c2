#include "game/combat/CannonController.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/ActionFeedback.h"
#include "game/player/TouchDragging.h"

// A finger down aims by its drag, and only in frames in which it moved: the drag
// component keeps its last movement, which would otherwise turn the cannon on
// to the end of its range after the finger stopped. Without a finger the
// keyboard axes aim (zero where there is no keyboard).
void CannonController::ReadAim() {
  if (engine::Input::touchCount() > 0) {
    const TouchDragging* drag = touchDragging.get();
    const bool moved = engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved;
    HorizontalRotation = drag && moved ? drag->drag_XCannon / 5.0f : 0.0f;
    VerticalRotation = drag && moved ? drag->drag_yCannon / 5.0f : 0.0f;
  } else {
    HorizontalRotation = engine::Input::GetAxis("Horizontal");
    VerticalRotation = engine::Input::GetAxis("Vertical");
  }
}

void CannonController::Update() {
  ReadAim();
  VerticalRotation = -VerticalRotation;
  const engine::Vec3 e = transform().eulerAngles();
  const float heading = std::clamp(e.y + HorizontalRotation * rotationSpeed, yMinClamp, yMaxClamp);
  const float elevation = std::clamp(e.z + VerticalRotation * rotationSpeed, zMinClamp, zMaxClamp);
  transform().SetRotation(engine::Euler(e.x, heading, elevation));
}

void CannonController::ButtonFire() {
  StartRoutine(corThrowPlayers());
  isHolding = true;
}

void CannonController::ButtonUp() {
  isHolding = false;
}

void CannonController::SetControllerTo(int32_t index) {
  isActive = index != 0;
}

void CannonController::Throw() {
  engine::Transform* muzzle = ShotPoint.get();
  if (!Cannonball || !muzzle) return;
  engine::GameObject* ball =
      engine::Instantiate(Cannonball, muzzle->position(), muzzle->rotation(), nullptr);
  ActionFeedback::Instance()->CannonShot();
  if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(muzzle->up() * BlastPower);
  }
  engine::Random& random = engine::Random::Global();
  const int turn = random.Range(180, 360);
  const float seconds = random.Range(1.0f, 2.0f);
  engine::tween::RotateWorldAxisAdd(ball->transform(), {0.0f, static_cast<float>(turn), 0.0f},
                                    seconds)
      .SetLoops(-1, engine::LoopType::Incremental);
}

engine::Routine CannonController::corThrowPlayers() {
  for (;;) {
    Throw();
    co_await engine::WaitForSeconds(kThrowInterval);
    if (engine::ParticleSystem* flash = explosion.get()) {
      flash->Restart();
      flash->Play();
    }
    if (!isHolding) break;
  }
  co_await engine::NextFrame();
}
