/*
 * Runs the colour, fade and fill tweens on real Text and Image components and checks the values
 * they leave there. It also covers how such a tween ends: killed through the owner's transform, or
 * outliving the component it writes to.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

TEST(UiTweensTest, MoneyLabelGoesGreenThenFadesOutOverPointEightSeconds) {
  Runtime runtime;
  auto* label = runtime.scene().CreateObject("MoneyState")->AddComponent<Text>();
  const engine::Color green{0, 1, 0, 1}, clear{0, 0, 0, 0};
  tween::Color(*label, green, 0.5f).OnComplete([label, clear] {
    tween::Color(*label, clear, 0.3f);
  });
  // A quarter second, half of the first tween, so red must lie strictly between white's 1 and
  // green's 0.
  runtime.Run(15, 1.0 / 60.0);
  EXPECT_GT(label->color.r, 0.0f) << "on its way from white";
  EXPECT_LT(label->color.r, 1.0f);
  runtime.Run(15, 1.0 / 60.0);
  EXPECT_EQ(label->color, green);
  runtime.Run(18, 1.0 / 60.0);
  EXPECT_EQ(label->color, clear);
}

TEST(UiTweensTest, FadeTouchesOnlyAlphaAndFillReachesItsEnd) {
  Runtime runtime;
  auto* image = runtime.scene().CreateObject("Bar")->AddComponent<Image>();
  image->color = {0, 180.0f / 255.0f, 0, 1};
  image->fillAmount = 0.0f;
  tween::Fade(*image, 0.25f, 0.2f);
  tween::FillAmount(*image, 0.75f, 0.0f);
  runtime.Run(12, 1.0 / 60.0);
  EXPECT_EQ(image->color, (engine::Color{0, 180.0f / 255.0f, 0, 0.25f}));
  EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
}

TEST(UiTweensTest, KilledWithTheObjectAndSafeWhenTheComponentGoes) {
  Runtime runtime;
  GameObject* o = runtime.scene().CreateObject("Label");
  auto* text = o->AddComponent<Text>();
  Tween t = tween::Fade(*text, 0.0f, 1.0f);
  // The tween was made on the Text, yet it is found through the transform of the object that owns
  // it.
  EXPECT_EQ(tween::KillAll(o->transform()), 1);
  EXPECT_FALSE(t.active());

  tween::Fade(*text, 0.0f, 1.0f);
  // Only the component goes; its object stays, so the tween is not dropped with a destroyed owner.
  runtime.scene().Destroy(text);
  runtime.Run(70, 1.0 / 60.0);  // the tween outlives the label; nothing is written
  EXPECT_TRUE(o->GetComponent<Text>() == nullptr);
}

}  // namespace
