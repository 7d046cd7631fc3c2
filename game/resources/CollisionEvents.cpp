/*
 * Filters solid contacts by tag or layer, plays the zone's sound, then hands the contact to the
 * derived class through the matching pure virtual hook. Start runs SetUp, which makes the audio
 * source that PlaySound uses later.
 */
#include "game/resources/CollisionEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/resources/ZoneSound.h"

void CollisionEvents::SetUp() {
  sounds.source = zone::MakeSource(scene(), sounds.clip, sounds.volume, sounds.pitch);
}

bool CollisionEvents::Passes(const engine::Collision& collision) const {
  // A contact without a game object is rejected first, because the filter takes a reference.
  return collision.gameObject && zone::Passes(*collision.gameObject, useTag, targetTag, tagetLayer);
}

void CollisionEvents::PlaySound() const {
  zone::Play(sounds.source);
}

void CollisionEvents::OnCollisionEnter(const engine::Collision& collision) {
  if (!Passes(collision)) return;
  PlaySound();
  CollisionEnter(collision);
}

void CollisionEvents::OnCollisionStay(const engine::Collision& collision) {
  if (!Passes(collision)) return;
  PlaySound();
  CollisionStay(collision);
}

void CollisionEvents::OnCollisionExit(const engine::Collision& collision) {
  if (!Passes(collision)) return;
  PlaySound();
  CollisionExit(collision);
}
