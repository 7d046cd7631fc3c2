#pragma once
// The feature flags. Only some are read by code (the scene hub's wiring and the
// shops' side effects); the rest are declared for the designers.

#include <boost/describe.hpp>

#include "engine/reflect/Asset.h"

class GamePreferences : public engine::DataAsset {
 public:
  bool Build = false;
  bool Upgrade = false;
  bool Boost = false;
  bool Rating = false;
  bool Reward = false;
  bool Settings = false;
  bool IAP = false;
  bool Ads = false;
  bool Stats = false;
  bool Tutorial = false;
  bool Welcome = false;
  bool World = false;
  bool SFX = false;
  bool VFX = false;
  bool Vibration = false;
  bool CameraFollowActivate = false;
  bool LevelControllerActivate = false;
  bool PanelElements = false;
  bool CoinActivate = false;
  bool LevelBonusActivate = false;
  bool EmojiActivate = false;

  BOOST_DESCRIBE_CLASS(GamePreferences, (),
                       (Build, Upgrade, Boost, Rating, Reward, Settings, IAP, Ads, Stats, Tutorial,
                        Welcome, World, SFX, VFX, Vibration, CameraFollowActivate,
                        LevelControllerActivate, PanelElements, CoinActivate, LevelBonusActivate,
                        EmojiActivate),
                       (), ())
};
