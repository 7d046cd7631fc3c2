#pragma once
// The world window: pages through the worlds, shows each one's profit factor and
// buys the shown one, which becomes the active world root. At start-up the saved
// world is applied: its root is active and the window opens on it.

#include <boost/describe.hpp>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"
#include "game/core/ShowOnlyAttribute.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class CD_WorldData;
class RD_IdleData;

class WorldManager : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  RD_IdleData* data = nullptr;
  CD_WorldData* worldData = nullptr;
  int32_t slider = 0;  // the world shown in the window
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"slider", ShowOnlyAttribute{}}};
  std::vector<engine::Ref<engine::GameObject>> Items;
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::Button> PurchaseButton;
  std::vector<engine::Ref<engine::GameObject>> worldObjects;
  engine::Ref<engine::GameObject> worldParent;
  engine::Ref<engine::Text> profitText;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Start() override;
  // Income arrives while the window is open: the purchase button follows it.
  void Update() override;
  void ButtonAction(int32_t value);
  void PurchaseButtonAction();
  void ButtonChecker();
  void SetWorld();

 private:
  void Refresh();
  bool CanAfford() const;

  double checkedMoney_ = 0.0;  // the money the buttons were last refreshed for

  BOOST_DESCRIBE_CLASS(WorldManager, (),
                       (referenceManager, data, worldData, slider, Items, BackButton, NextButton,
                        PurchaseButton, worldObjects, worldParent, profitText, ButtonAction,
                        PurchaseButtonAction, ButtonChecker, SetWorld),
                       (), ())
};
