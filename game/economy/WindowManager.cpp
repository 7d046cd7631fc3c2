/*
 * Shows money changes and forwards button clicks. A gain or a loss goes through Animate, which
 * rewrites the balance label and flashes the amount on a second label. The balance is read from
 * data, not computed from the amount, so data must already hold the new money when these methods
 * are called.
 */
#include "game/economy/WindowManager.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/CD_Panel.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/IdleManager.h"
#include "game/util/NumberFormat.h"

namespace tween = engine::tween;

std::string WindowManager::MoneyText() const {
  return "$" + NumberFormat::Fixed1(data ? data->moneyAmountDouble : 0.0);
}

void WindowManager::RefreshMoneyText() {
  moneyText->text = MoneyText();
}

void WindowManager::IncreaseMoney(int32_t amount) {
  Animate(amount, 0.0f, 1.0f, 0.0f, 0.5f);
}

// Red instead of green, and quicker. No minus sign is added to the amount, so the colour is what
// tells a loss from a gain.
void WindowManager::DecreaseMoney(int32_t amount) {
  Animate(amount, 1.0f, 0.0f, 0.0f, 0.3f);
}

// Earlier tweens on the state label keep running: a second change starts a second
// set on top, and the last fade to transparent always follows.
void WindowManager::Animate(int32_t amount, float r, float g, float b, float duration) {
  if (!data) return;
  RefreshMoneyText();
  engine::Text* state = &*moneyStateText;
  // The previous change faded this label to transparent, so it is made opaque white again before
  // the colour tween starts.
  state->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  state->text = "$" + std::to_string(amount);
  engine::Transform& t = state->transform();
  // A turn of zero duration sets the label upright, so the new shake does not build on a tilt left
  // by an earlier one.
  tween::Rotate(t, engine::Vec3{0.0f}, 0.0f);
  tween::ShakeRotation(t, 0.5f, engine::Vec3{90.0f}, 10, 90.0f, true);
  // The callback runs after this method has returned, so it holds a Ref and checks it again
  // instead of keeping the raw pointer.
  engine::Ref<engine::Text> label(state);
  tween::Color(*state, engine::Color{r, g, b, 1.0f}, duration).OnComplete([label] {
    if (engine::Text* text = label.get()) tween::Color(*text, engine::Color{0, 0, 0, 0}, 0.3f);
  });
}

void WindowManager::IdleButton() {
  IdleManager::Instance()->IdleAction();
}

void WindowManager::OpenRandomRewardWindow() {
  RandomRewardWindow->TurnOn();
}
void WindowManager::OpenStatsWindow() {
  StatsWindow->TurnOn();
}
void WindowManager::OpenSettingsWindow() {
  SettingsWindow->TurnOn();
}
void WindowManager::OpenBoostWindow() {
  BoostWindow->TurnOn();
}
void WindowManager::OpenShopWindow() {
  ShopWindow->TurnOn();
}
void WindowManager::OpenWorldWindow() {
  WorldWindow->TurnOn();
}
void WindowManager::OpenBuildWindow() {
  BuildWindow->TurnOn();
}
void WindowManager::OpenUpgradeWindow() {
  UpgradeWindow->TurnOn();
}

void WindowManager::SetGameLogo() {
  if (!panelData) return;
  for (auto& logo : gameLogos) {
    if (engine::Image* image = logo.get()) image->sprite = panelData->gameLogo;
  }
}
