#pragma once
// The interface side of the economy: the money label with its animated gain and
// loss label, the window openers, the logo images and the reward-button container.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Window;
}  // namespace engine
class CD_Panel;
class RD_IdleData;

class WindowManager : public Singleton<WindowManager> {
 public:
  static constexpr const char* kObjectName = "WindowManager";

  RD_IdleData* data = nullptr;
  CD_Panel* panelData = nullptr;
  engine::Ref<engine::Window> RandomRewardWindow;
  engine::Ref<engine::Window> StatsWindow;
  engine::Ref<engine::Window> SettingsWindow;
  engine::Ref<engine::Window> BoostWindow;
  engine::Ref<engine::Window> ShopWindow;
  engine::Ref<engine::Window> WorldWindow;
  engine::Ref<engine::Window> BuildWindow;
  engine::Ref<engine::Window> UpgradeWindow;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::Text> moneyStateText;
  std::vector<engine::Ref<engine::Image>> gameLogos;
  engine::Ref<engine::GameObject> rewardButtonsContainer;

  // "$" and the money with one decimal.
  std::string MoneyText() const;
  // Writes the money label without animation (the idle income asks for it). This
  // manager is the label's only writer, so an unset label is handled one way: it
  // ends the operation, as every missing reference does.
  void RefreshMoneyText();

  void IncreaseMoney(int32_t amount);
  void DecreaseMoney(int32_t amount);
  void IdleButton();
  void OpenRandomRewardWindow();
  void OpenStatsWindow();
  void OpenSettingsWindow();
  void OpenBoostWindow();
  void OpenShopWindow();
  void OpenWorldWindow();
  void OpenBuildWindow();
  void OpenUpgradeWindow();
  void SetGameLogo();

 private:
  void Animate(int32_t amount, float r, float g, float b, float duration);

  BOOST_DESCRIBE_CLASS(WindowManager, (),
                       (data, panelData, RandomRewardWindow, StatsWindow, SettingsWindow,
                        BoostWindow, ShopWindow, WorldWindow, BuildWindow, UpgradeWindow, moneyText,
                        moneyStateText, gameLogos, rewardButtonsContainer, IncreaseMoney,
                        DecreaseMoney, IdleButton, OpenRandomRewardWindow, OpenStatsWindow,
                        OpenSettingsWindow, OpenBoostWindow, OpenShopWindow, OpenWorldWindow,
                        OpenBuildWindow, OpenUpgradeWindow, SetGameLogo),
                       (), ())
};
