#pragma once
// Loads the saved progress before anything else runs and saves it: at quit, when
// the app loses focus or goes to the background, and every `autoSaveInterval`
// seconds of real time, so a killed process loses at most that much.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

class BoostData;
class GamePreferences;
class RD_IdleData;
class RewardData;

class Variables : public engine::Component {
 public:
  // The first-run decision is taken in Awake, before any other component can read
  // or write "HasPlayed" (the tutorial tests the same key).
  static constexpr int executionOrder = -1000;

  engine::Ref<ReferenceManager> referenceManager;
  RD_IdleData* data = nullptr;
  RewardData* rewardData = nullptr;
  BoostData* boostData = nullptr;
  // With its Welcome flag set, each save also stores the time of saving.
  GamePreferences* gamePreferences = nullptr;
  // Seconds of real time between saves while playing; 0 turns the steady save off.
  float autoSaveInterval = 30.0f;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void GetVariables();
  void SaveGame();

  // Whether this launch found no "HasPlayed": the loader marks the key before
  // anyone else can read it, so the tutorial asks here instead.
  bool firstLaunch() const { return firstLaunch_; }

  // Puts the money, the farm worth and the live island into the preferences
  // store (not yet on disk): a purchase stores them with its own keys, so one
  // write keeps them together.
  static void StoreMoney(RD_IdleData& data, const engine::Scene& scene);

 private:
  float sinceSave_ = 0.0f;
  bool firstLaunch_ = false;

  BOOST_DESCRIBE_CLASS(Variables, (),
                       (referenceManager, data, rewardData, boostData, gamePreferences,
                        autoSaveInterval, GetVariables, SaveGame),
                       (), ())
};
