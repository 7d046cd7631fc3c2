#include "game/combat/TowerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Tower.h"

void TowerTrigger::Lock(engine::Collider& other) {
  if (lockE || !other.gameObject().CompareTag("enemyBug")) return;
  if (Tower* tower = twr.get()) tower->target = &other.transform();
  curTarget = &other.gameObject();
  lockE = true;
}

void TowerTrigger::OnTriggerEnter(engine::Collider& other) {
  Lock(other);
}

// Enemies that came in while the lock was held are taken up once it is free.
void TowerTrigger::OnTriggerStay(engine::Collider& other) {
  Lock(other);
}

void TowerTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("enemyBug") || &other.gameObject() != curTarget.get()) return;
  lockE = false;
  if (Tower* tower = twr.get()) tower->target = nullptr;
}

void TowerTrigger::Update() {
  engine::GameObject* current = curTarget.get();
  if (!current) {
    lockE = false;
  } else if (current->CompareTag("Dead")) {
    // A fallen enemy is let go, so the tower turns to the next one.
    lockE = false;
    curTarget = nullptr;
    if (Tower* tower = twr.get(); tower && tower->target.get() == &current->transform()) {
      tower->target = nullptr;
    }
  }
}
