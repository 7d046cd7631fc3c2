#pragma once
// Owns the idle money: income on every tenth frame once the start-up gates open,
// and the one way in and out for the shops, worlds and rewards.

#include <boost/describe.hpp>
#include <cstdint>

#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

class RD_IdleData;
class RD_StatsData;

class IdleManager : public Singleton<IdleManager> {
 public:
  static constexpr const char* kObjectName = "IdleManager";

  engine::Ref<ReferenceManager> referenceManager;
  RD_IdleData* data = nullptr;
  RD_StatsData* statsData = nullptr;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Update() override;

  void IncreaseMoney(int32_t amount);
  void DecreaseMoney(int32_t amount);
  // The idle button: counts a tap in the statistics and pays 5.
  void IdleAction();

  BOOST_DESCRIBE_CLASS(IdleManager, (),
                       (referenceManager, data, statsData, IncreaseMoney, DecreaseMoney,
                        IdleAction),
                       (), ())
};
