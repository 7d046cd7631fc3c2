/*
 * Reacts to an object entering the pickup's trigger: checks its tag, marks the pickup taken, hides
 * the model and passes one item to that object's stack.
 */
#include "game/resources/CollectableItem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/resources/PlayerCollectable.h"

void CollectableItem::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() != targetTag || isCollected) return;
  // Set before the rest, so a second entry is turned away at the check above.
  isCollected = true;
  if (engine::GameObject* mesh = Mesh.get()) mesh->SetActive(false);
  if (auto* stack = object.GetComponent<PlayerCollectable>())
    stack->Collect(transform().position(), collectableType);
}
