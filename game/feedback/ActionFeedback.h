#pragma once
// What the player hears and feels at each action of the game: the action's
// sound when the SFX flag is set and its vibration when the Vibration flag is
// set (the settings' vibration switch clears that flag). Gameplay code and
// event hooks call these instead of the services, so each action has one cue
// and the flags are tested in one place. Without preferences nothing plays.

#include <boost/describe.hpp>
#include <cstdint>

#include "game/core/GamePreferences.h"
#include "game/core/Singleton.h"

class ActionFeedback : public Singleton<ActionFeedback> {
 public:
  static constexpr const char* kObjectName = "Feedback";

  GamePreferences* preferences = nullptr;

  void Chop();                        // a tree is hit
  void Clank();                       // a wreck is hit
  void Pickup(int32_t columnHeight);  // an item lands on the column
  void HandOver();                    // an item leaves the column to pay or feed
  void Sale();                        // goods sold for coins: light
  void Unlock();                      // land or a station bought: medium
  void CantPay();                     // nothing to pay or sell with
  void Building();                    // a building bought in the build shop
  void EnemyDefeated();
  void CannonShot();
  void Tap();  // a button of the screen

  BOOST_DESCRIBE_CLASS(ActionFeedback, (),
                       (preferences, Chop, Clank, Pickup, HandOver, Sale, Unlock, CantPay, Building,
                        EnemyDefeated, CannonShot, Tap),
                       (), ())

 private:
  bool Sound() const;
  bool Vibrates() const;
};
