/*
 * Plain data with no logic: music, sound and vibration each have one icon for on and one for off,
 * and the sprite pointers are null until they are set.
 */
#pragma once
// Interface configuration: settings icons, the game's name and logo.

#include <boost/describe.hpp>
#include <string>

#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"

class CD_Panel : public engine::DataAsset {
 public:
  engine::Sprite* musicSpriteOn = nullptr;
  engine::Sprite* musicSpriteOff = nullptr;
  engine::Sprite* soundSpriteOn = nullptr;
  engine::Sprite* soundSpriteOff = nullptr;
  engine::Sprite* vibrationSpriteOn = nullptr;
  engine::Sprite* vibrationSpriteOff = nullptr;
  std::string gameName;
  engine::Sprite* gameLogo = nullptr;

  // Reflection sees only the fields named here, so a new one must be added to the list.
  BOOST_DESCRIBE_CLASS(CD_Panel, (),
                       (musicSpriteOn, musicSpriteOff, soundSpriteOn, soundSpriteOff,
                        vibrationSpriteOn, vibrationSpriteOff, gameName, gameLogo),
                       (), ())
};
