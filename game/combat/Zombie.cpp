/*
 * isMove gates the walking in Update. Wait clears it and StartToMove sets it again after the
 * pause, while touching a wall clears it and starts no routine to resume.
 */
#include "game/combat/Zombie.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void Zombie::Initialize(engine::GameObject* _target) {
  target = _target;
}

void Zombie::SetAnim(const char* name, float value) {
  if (engine::Animator* a = animator.get()) a->SetFloat(name, value);
}

void Zombie::Start() {
  if (engine::GameObject* t = target.get()) transform().LookAt(t->transform());
  SetAnim("Run", 1.0f);
}

void Zombie::Update() {
  engine::GameObject* t = target.get();
  if (!isMove || !t) return;
  const engine::Vec3 goalAt = t->transform().position();
  transform().LookAt(goalAt);
  const engine::Vec3 here = transform().position();
  // Keeping its own height makes the zombie move level even when the target stands higher or
  // lower.
  const engine::Vec3 goal{goalAt.x, here.y, goalAt.z};
  // At speed 0.5 a frame of 0.02 seconds covers 1% of the remaining distance, so the zombie slows
  // down as it gets closer.
  transform().SetPosition(engine::Lerp(here, goal, speed * engine::Time::deltaTime()));
}

void Zombie::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Wall")) return;
  isMove = false;
  // The parameters are set separately, so the old ones must be zeroed for Attack to stand alone.
  SetAnim("Run", 0.0f);
  SetAnim("Idle", 0.0f);
  SetAnim("Attack", 1.0f);
}

void Zombie::Wait() {
  isMove = false;
  SetAnim("Run", 0.0f);
  SetAnim("Idle", 1.0f);
  StartRoutine(StartToMove());
}

engine::Routine Zombie::StartToMove() {
  co_await engine::WaitForSeconds(2.0f);
  SetAnim("Run", 1.0f);
  SetAnim("Idle", 0.0f);
  isMove = true;
}
