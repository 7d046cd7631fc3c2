/*
 * Holds independent on/off switches and no logic, so nothing here keeps one flag consistent with
 * another. Each flag appears in three places that must agree: its member, its entry in
 * fieldAttributes and the described list at the end.
 */
#pragma once
// The feature flags. Only some are read by code (the scene hub's wiring and the
// shops' side effects); the rest are declared for the designers.

#include <boost/describe.hpp>

#include <tuple>

#include "engine/reflect/Asset.h"
#include "game/core/ShowOnlyAttribute.h"

class GamePreferences : public engine::DataAsset {
 public:
  // The flags start out false, so one that is never set leaves its feature off wherever code asks
  // for it.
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
  // The attribute entries refer to members by string, so the spelling must match in full,
  // including the Activate ending where a flag has one. The compiler does not compare those
  // strings with the members.
  bool CameraFollowActivate = false;
  bool LevelControllerActivate = false;
  bool PanelElements = false;
  bool CoinActivate = false;
  bool LevelBonusActivate = false;
  bool EmojiActivate = false;

  // The flags are set in the asset's file, not in the inspector.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"Build", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Upgrade", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Boost", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Rating", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Reward", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Settings", ShowOnlyAttribute{}},
      engine::FieldAttribute{"IAP", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Ads", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Stats", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Tutorial", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Welcome", ShowOnlyAttribute{}},
      engine::FieldAttribute{"World", ShowOnlyAttribute{}},
      engine::FieldAttribute{"SFX", ShowOnlyAttribute{}},
      engine::FieldAttribute{"VFX", ShowOnlyAttribute{}},
      engine::FieldAttribute{"Vibration", ShowOnlyAttribute{}},
      engine::FieldAttribute{"CameraFollowActivate", ShowOnlyAttribute{}},
      engine::FieldAttribute{"LevelControllerActivate", ShowOnlyAttribute{}},
      engine::FieldAttribute{"PanelElements", ShowOnlyAttribute{}},
      engine::FieldAttribute{"CoinActivate", ShowOnlyAttribute{}},
      engine::FieldAttribute{"LevelBonusActivate", ShowOnlyAttribute{}},
      engine::FieldAttribute{"EmojiActivate", ShowOnlyAttribute{}}};

  // Here, unlike in the attribute strings, a name that is not a member fails to compile. A flag
  // left out still compiles but stays invisible to code that walks the described members.
  BOOST_DESCRIBE_CLASS(GamePreferences, (),
                       (Build, Upgrade, Boost, Rating, Reward, Settings, IAP, Ads, Stats, Tutorial,
                        Welcome, World, SFX, VFX, Vibration, CameraFollowActivate,
                        LevelControllerActivate, PanelElements, CoinActivate, LevelBonusActivate,
                        EmojiActivate),
                       (), ())
};
