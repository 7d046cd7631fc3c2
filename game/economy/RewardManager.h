/*
 * Declares the reward singleton, which keeps its timer and waiting count in an outside data asset
 * and holds here only the amounts, their buttons and the index being shown.
 */
#pragma once
// Timed money rewards: a frame-counted timer adds a reward button every period,
// up to a maximum waiting at once; collecting pays 5000 and removes the newest.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/scene/TemplateRef.h"
#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Text;
class Window;
}  // namespace engine
class RD_IdleData;
class RewardData;

class RewardManager : public Singleton<RewardManager> {
 public:
  static constexpr const char* kObjectName = "RewardManager";
  static constexpr int32_t kRewardAmount = 5000;

  engine::Ref<ReferenceManager> referenceManager;
  // Both data pointers may be null; the methods that use them test them first.
  RD_IdleData* data = nullptr;
  RewardData* rewardData = nullptr;
  engine::Ref<engine::Text> rewardText;
  engine::TemplateRef rewardButtonPrefab;
  engine::Ref<engine::Window> rewardWindow;
  // The index CheckReward last accepted, and the one CollectRewardButton pays.
  int32_t currentRewardNo = 0;
  // Runs parallel to RewardButtons: entry i of each belongs to the same reward, so add and erase
  // in both.
  std::vector<int32_t> RewardItems;
  std::vector<engine::Ref<engine::GameObject>> RewardButtons;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Update() override;
  void Initialize();
  void RewardButtonsLoad();
  void CheckReward(int32_t rewardNo);
  void CollectRewardButton();

 private:
  void AddReward();

  // Boost.Describe sees only the members named here, so a new field or method that must be found
  // by reflection has to be added to the list.
  BOOST_DESCRIBE_CLASS(RewardManager, (),
                       (referenceManager, data, rewardData, rewardText, rewardButtonPrefab,
                        rewardWindow, currentRewardNo, RewardItems, RewardButtons, Initialize,
                        RewardButtonsLoad, CheckReward, CollectRewardButton),
                       (), ())
};
