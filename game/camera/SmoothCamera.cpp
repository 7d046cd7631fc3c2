/*
 * Drives whichever camera state is current. Start subscribes to the player's state changes and may
 * look up the target by tag. Each change then picks a state from the table, and the one engine
 * callback that matches updateType passes its time step to Tick.
 */
#include "game/camera/SmoothCamera.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/player/PlayerMovement.h"

void SmoothCamera::Start() {
  PlayerMovement::OnPlayerStateChange.Subscribe(
      this, [this](PlayerState state) { OnStateChange(state); });
  if (autoFindPlayer) {
    if (engine::GameObject* found = scene().FindWithTag(targetTag)) {
      // A tagged object replaces a target assigned beforehand; when none is found, the assigned
      // one stays in use.
      target = &found->transform();
    } else {
      // Said once here; the rig then stands still without a word each frame.
      engine::Debug::Log("SmoothCamera on \"" + gameObject().name() + "\": no object tagged \"" +
                         targetTag + "\" to follow");
    }
  }
}

void SmoothCamera::OnDestroy() {
  // The subscribed lambda captures this rig, so it must be removed before the rig is gone.
  PlayerMovement::OnPlayerStateChange.Unsubscribe(this);
}

void SmoothCamera::OnStateChange(PlayerState playerState) {
  for (const CameraStateInfo& row : cameraStates)
    if (row.gameState == playerState) cameraState = row.cameraState;
}

void SmoothCamera::Tick(float deltaTime) {
  engine::Transform* followed = target.get();
  if (!cameraState || !followed) return;
  cameraState->UpdateCamera(followed, transform(), pivot.get(), deltaTime);
}

void SmoothCamera::Update() {
  if (updateType == UpdateType::PerFrame) Tick(engine::Time::deltaTime());
}

void SmoothCamera::FixedUpdate() {
  if (updateType == UpdateType::PerPhysicsStep) Tick(engine::Time::fixedDeltaTime());
}

void SmoothCamera::LateUpdate() {
  if (updateType == UpdateType::AfterFrame) Tick(engine::Time::deltaTime());
}
