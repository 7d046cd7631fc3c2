/*
 * Pure data: one template reference per window or system, each starting as a default TemplateRef
 * until content fills it in.
 */
#pragma once
// A catalogue of the interface's templates for scene assembly; no code reads it.

#include <boost/describe.hpp>

#include "engine/reflect/Asset.h"
#include "engine/scene/TemplateRef.h"

class Prefabs : public engine::DataAsset {
 public:
  engine::TemplateRef Canvas;
  engine::TemplateRef TutorialWindow;
  engine::TemplateRef StatsWindow;
  engine::TemplateRef SettingsWindow;
  engine::TemplateRef BoostWindow;
  engine::TemplateRef ShopWindow;
  engine::TemplateRef WorldWindow;
  engine::TemplateRef BuildWindow;
  engine::TemplateRef UpgradeWindow;
  engine::TemplateRef CoreGame;
  engine::TemplateRef SFX;
  engine::TemplateRef VFX;
  engine::TemplateRef RewardManager;

  // The member names double as the reflected names, so renaming a member also changes the name
  // under which reflection finds it. A new template must be listed here to be found at all.
  BOOST_DESCRIBE_CLASS(Prefabs, (),
                       (Canvas, TutorialWindow, StatsWindow, SettingsWindow, BoostWindow,
                        ShopWindow, WorldWindow, BuildWindow, UpgradeWindow, CoreGame, SFX, VFX,
                        RewardManager),
                       (), ())
};
