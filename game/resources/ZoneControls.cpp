/*
 * Switches both lists together, skipping empty references, and keeps the last state in shown.
 */
#include "game/resources/ZoneControls.h"

#include "engine/scene/GameObject.h"

void ZoneControls::Apply(bool on) {
  shown = on;
  for (const auto& object : objects) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
  }
  for (const auto& component : components) {
    if (engine::Component* c = component.get()) c->SetEnabled(on);
  }
}
