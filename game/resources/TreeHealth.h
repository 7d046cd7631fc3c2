#pragma once
// A harvestable (a tree or a wrecked vehicle): hits lower its health; at 0 or
// below it dies, credits its whole yield to its kind's counter and hides its
// model. Wired as designed, it grows back regenerateTime seconds after death.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/TemplateRef.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
}
class FloatVariable;
class IntVariable;

class TreeHealth : public engine::Component {
 public:
  ResourceType collectableType = ResourceType::Type0;
  FloatVariable* maxHealth = nullptr;
  float currentHealth = 0.0f;
  IntVariable* resourceAmount = nullptr;
  engine::Ref<engine::GameObject> _mesh;
  std::vector<engine::TemplateRef> VehiclePrefabs;
  bool isVehicle = false;
  engine::EventHook OnDamage;
  engine::EventHook OnDeath;
  FloatVariable* regenerateTime = nullptr;
  engine::EventHook RegenerateSuccessful;

  void Start() override;

  void GetDamage(float damageAmount);
  void Init();
  void Dead();
  void GatherResource(int32_t amount);
  void Respawn();
  void StartRegeneration();
  void WaitInvoke() { RegenerateSuccessful.Invoke(); }

  BOOST_DESCRIBE_CLASS(TreeHealth, (),
                       (collectableType, maxHealth, currentHealth, resourceAmount, _mesh,
                        VehiclePrefabs, isVehicle, OnDamage, OnDeath, regenerateTime,
                        RegenerateSuccessful, GetDamage, Init, Dead, GatherResource, Respawn,
                        StartRegeneration, WaitInvoke),
                       (), ())
};
