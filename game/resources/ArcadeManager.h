#pragma once
// Keeps the resource counters of the hands-on loop: every gain and spend goes
// through here, which rewrites the counter labels, reveals the labels of kinds
// once gained and plays the collect effect for every gain. Also runs the market
// (sells all of resource 1 for coins) and switches the camera rig to its second
// state at the first tap.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class ArcadeData;
class IntVariable;
class OnResourceCollect;
class SmoothCamera;

class ArcadeManager : public Singleton<ArcadeManager> {
 public:
  static constexpr const char* kObjectName = "ArcadeManager";

  ::ArcadeData* ArcadeData = nullptr;
  std::vector<engine::Ref<engine::GameObject>> ResourceLabels;
  std::vector<engine::Sprite*> ResourceSprites;
  std::vector<engine::Ref<engine::Image>> ResourceImages;
  std::vector<engine::Ref<engine::Text>> ResourceTexts;
  engine::Ref<engine::Text> CoinText;
  engine::Ref<SmoothCamera> CameraController;
  engine::Ref<OnResourceCollect> coinsManager;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> MarketPanel;
  bool onClicked = false;

  void Start() override;
  void Update() override;

  void IncreaseResource(int32_t _amount, ResourceType _collectableType);
  void DecreaseResource(int32_t _amount, ResourceType _collectableType);
  void OnUpdateResource();
  void CheckLabels();
  int32_t ReturnResourceIndex(ResourceType _collectableType) const {
    return ResourceIndexOf(_collectableType);
  }
  void OpenMarketPanel();
  void CloseMarketPanel();
  void SellResourceButton();
  void PlayGameAction();
  void loadlevel(std::string level);

 private:
  IntVariable* Counter(int32_t index) const;

  BOOST_DESCRIBE_CLASS(ArcadeManager, (),
                       (ArcadeData, ResourceLabels, ResourceSprites, ResourceImages, ResourceTexts,
                        CoinText, CameraController, coinsManager, Player, MarketPanel, onClicked,
                        IncreaseResource, DecreaseResource, OnUpdateResource, CheckLabels,
                        OpenMarketPanel, CloseMarketPanel, SellResourceButton, PlayGameAction,
                        loadlevel),
                       (), ())
};
