#pragma once
// A hint that stays up only while it helps: the first time the player does what
// it teaches, Done() (bound to that action's button) hides it and saves 1 under
// `prefKey`, so later launches keep it away whoever shows it. A building already
// bought (a save from before the key) counts as done too.

#include <boost/describe.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "game/economy/BuildModels.h"

class HintUntilDone : public engine::Component {
 public:
  std::string prefKey;
  // The bought buildings, restored by the build shop at start-up; unset, only
  // the key counts.
  RD_Build* buildData = nullptr;

  void OnEnable() override;
  // Hidden here rather than in OnEnable, which runs while the object is still
  // being switched on.
  void Update() override;
  void Done();

 private:
  bool done() const;

  bool saved_ = false;  // the key holds 1: read when shown, set by Done()

  BOOST_DESCRIBE_CLASS(HintUntilDone, (), (prefKey, buildData, Done), (), ())
};
