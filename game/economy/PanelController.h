/*
 * Keeps interface state and asset pointers behind the Singleton access. An instance that
 * Instance() had to create starts with null pointers and no hub until OnEnableInit is called.
 */
#pragma once
// Holds the hub for the main interface and a tap button without effect.

#include <boost/describe.hpp>

#include "game/core/GameStatus.h"
#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

class GamePreferences;
class RD_IdleData;

class PanelController : public Singleton<PanelController> {
 public:
  // Singleton::Instance gives this name to the scene object it creates.
  static constexpr const char* kObjectName = "PanelController";

  engine::Ref<ReferenceManager> referenceManager;
  GameStatus gameStatus = GameStatus::Menu;
  // Plain pointers that start null; test them before use.
  GamePreferences* gamePreferences = nullptr;
  RD_IdleData* data = nullptr;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void TapTapButton() {}

  BOOST_DESCRIBE_CLASS(PanelController, (),
                       (referenceManager, gameStatus, gamePreferences, data, TapTapButton), (), ())
};
