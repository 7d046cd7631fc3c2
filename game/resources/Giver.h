#pragma once
// A station that makes gifts on its own ground and hands them to the player in
// its zone. By `giverType`: Type1 fills a grid one gift every GenerationSpeed
// seconds; Type2 fills designer-placed spots every 0.25 seconds (or one gift per
// request when fed by a converter); Type3 is the counted hand-out, whose ring
// fills while the player stands in the zone and hands over one gift each time it
// is full, until the player's counter reaches 5.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
class ProgressRing;
class ReadContext;
class Text;
class Transform;
}  // namespace engine
class FloatVariable;
class GiverPrefabs_Data;
class IntVariable;
class ObjectTrigger;
class Vector3Variable;

class Giver : public engine::Component {
 public:
  static constexpr int32_t kHandOutLimit = 5;
  // Gifts one giver's grid (xCount × yCount × zCount) may hold: each has a
  // place kept for it.
  static constexpr int64_t kMostGifts = 100'000;
  // Seconds before each spot gift and before each hand-over.
  static constexpr float kStepSeconds = 0.25f;

  ResourceType collectableType = ResourceType::Type0;
  ResourceType giverType = ResourceType::Type0;
  FloatVariable* GenerationSpeed = nullptr;
  GiverPrefabs_Data* giverPrefabs = nullptr;
  engine::Ref<engine::GameObject> GiftPrefab;
  engine::Ref<engine::Transform> GiftParent;
  int32_t MaxGiftCount = 0;
  int32_t CurrentGiftCount = 0;
  std::vector<engine::Ref<engine::GameObject>> GiftList;
  Vector3Variable* Offset = nullptr;
  float _x = 0.0f;
  float _y = 0.0f;
  float _z = 0.0f;
  int32_t CurrentXPos = 0;
  int32_t xCount = 0;
  int32_t yCount = 0;
  int32_t zCount = 0;
  std::vector<engine::Vec3> posList;
  std::vector<engine::Ref<engine::Transform>> SpesificPositionsList;
  bool isGeneratingWithResource = false;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::ProgressRing> hb;
  bool generationCompleted = false;
  bool startGiving = false;
  float currentGenerationTime = 0.0f;
  engine::Ref<::ObjectTrigger> ObjectTrigger;
  engine::Ref<engine::GameObject> CurrentPlayer;
  bool withAnimation = false;
  engine::Ref<engine::Transform> AnimateParent;
  engine::EventHook OnCollectedResource;
  IntVariable* giver3VariableOfPlayer = nullptr;
  float solidZ = 0.0f;
  engine::Ref<engine::GameObject> Canvas;

  void Start() override;
  // Kept in the scene's live list, which per-frame readers use instead of a scene search.
  void OnEnable() override;
  void OnDisable() override;
  // Refuses a grid of more than kMostGifts (the product would overflow or take
  // all memory).
  void CheckContent(engine::ReadContext& ctx) const;
  void Update() override;

  void SetCurrentPlayer();
  void GiveGift();
  void StopGivingGift();
  void OnExit();
  void GiftGenerate();
  void OnPlayerResourceDataChanged(int32_t amount);
  void EnableCounterGUI();
  void DisableCounterGUI();
  engine::Ref<engine::GameObject> ReturnGiverPrefab() const;
  engine::Vec3 ReturnGiftPosition2();

 private:
  engine::Routine DelayedGiftGenerate();
  engine::Routine DelayedGiftGenerateOnSpesificPositions();
  engine::Routine DelayedGiveGift();
  void CollectGiftWithWait();
  // Gives the gift at `index` of GiftList to the current player's stack, then
  // removes and destroys it. False when there is no player to give it to.
  bool HandOver(size_t index);
  void RefreshCount() { CurrentGiftCount = static_cast<int32_t>(GiftList.size()); }
  bool Full() const { return static_cast<int32_t>(GiftList.size()) >= MaxGiftCount; }
  int32_t HandOutCount() const;

  std::vector<engine::RoutineHandle> pendingGives_;

  BOOST_DESCRIBE_CLASS(Giver, (),
                       (collectableType, giverType, GenerationSpeed, giverPrefabs, GiftPrefab,
                        GiftParent, MaxGiftCount, CurrentGiftCount, GiftList, Offset, _x, _y, _z,
                        CurrentXPos, xCount, yCount, zCount, posList, SpesificPositionsList,
                        isGeneratingWithResource, countText, hb, generationCompleted, startGiving,
                        currentGenerationTime, ObjectTrigger, CurrentPlayer, withAnimation,
                        AnimateParent, OnCollectedResource, giver3VariableOfPlayer, solidZ, Canvas,
                        SetCurrentPlayer, GiveGift, StopGivingGift, OnExit, GiftGenerate,
                        OnPlayerResourceDataChanged, EnableCounterGUI, DisableCounterGUI),
                       (), ())
};
