/*
 * Turns collider entry and exit into subclass calls; an object that fails the filter causes
 * neither sound nor call.
 */
#include "game/resources/TriggerEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/resources/ZoneSound.h"

// Start calls this virtually, so an override that skips the base version must create the sound
// source itself.
void TriggerEvents::SetUp() {
  sounds.source = zone::MakeSource(scene(), sounds.clip, sounds.volume, sounds.pitch);
}

bool TriggerEvents::Passes(const engine::GameObject& other) const {
  return zone::Passes(other, useTag, targetTag, tagetLayer);
}

void TriggerEvents::PlaySound() const {
  zone::Play(sounds.source);
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!Passes(object)) return;
  PlaySound();
  TriggerEnter(object);
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!Passes(object)) return;
  PlaySound();
  TriggerExit(object);
}
