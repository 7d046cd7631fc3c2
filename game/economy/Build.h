#pragma once
// The build shop: buildings bought for money with doubling prices, placed at
// their item's placement points, saved at each purchase and restored at start-up,
// which then declares the game loaded.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRef.h"
#include "game/core/ReferenceManager.h"
#include "game/core/ShowOnlyAttribute.h"
#include "game/core/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class BuildItem;
class CD_Build;
class GamePreferences;
class RD_Build;
class RD_IdleData;
class RD_StatsData;

class Build : public Singleton<Build> {
 public:
  static constexpr const char* kObjectName = "Build";

  engine::Ref<ReferenceManager> referenceManager;
  GamePreferences* gamePreferences = nullptr;
  CD_Build* cd_Build = nullptr;
  RD_Build* rd_Build = nullptr;
  RD_IdleData* data = nullptr;
  RD_StatsData* statsData = nullptr;
  engine::Ref<engine::RectTransform> ShopContainer;
  std::vector<engine::Ref<engine::Button>> buildButtons;
  std::vector<engine::Ref<engine::Image>> statusImages;
  std::vector<engine::Ref<engine::Text>> statusTexts;
  std::vector<engine::Ref<engine::Text>> priceTexts;
  int32_t buildObjectsLength = 0;
  engine::Ref<BuildItem> currentItem;
  // Counted at start-up from the configuration, not set by hand.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"buildObjectsLength", ShowOnlyAttribute{}}};

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Initialize();
  void GetVariables();
  void CreatePrefabs();
  void LoadIsland();
  void BuildButton(int32_t buttonID);
  void AddAmountToTotalBuildSpent(int32_t amount);
  engine::GameObject* BuildObject(const engine::TemplateRef& prefab, engine::Vec3 position,
                                  engine::Transform* parent, const std::string& name,
                                  engine::Vec3 scale);
  engine::GameObject* MakePart(engine::PrimitiveType primitiveType, const std::string& name,
                               engine::Vec3 scale, engine::Color color);

 private:
  // The n-th copy of an item stands on its n-th placement point, for purchases and
  // restores alike.
  void PlaceCopy(size_t item, int32_t copyIndex);
  bool HasData() const;

  BOOST_DESCRIBE_CLASS(Build, (),
                       (referenceManager, gamePreferences, cd_Build, rd_Build, data, statsData,
                        ShopContainer, buildButtons, statusImages, statusTexts, priceTexts,
                        buildObjectsLength, currentItem, Initialize, BuildButton,
                        AddAmountToTotalBuildSpent),
                       (), ())
};
