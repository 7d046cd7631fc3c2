/*
 * Hashes the parameter's name once; later changes to the name go unnoticed while the hash is
 * nonzero.
 */
#include "game/player/BaseParameter.h"

#include "engine/animation/Animator.h"

int32_t BaseParameter::Hash() {
  if (_hash != 0) return _hash;
  _hash = engine::Animator::StringToHash(_parameterName);
  return _hash;
}
