#pragma once
// Shows a small banner asking the player to check the connection while the
// internet looks unreachable. The game itself needs no network, so the banner
// never blocks play; its retry button calls CheckInternetConnection().

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class InternetChecker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> CheckInternetConnectionPanel;

  // Checks once when created and once more before the first frame.
  void Awake() override { CheckInternetConnection(); }
  void Start() override { CheckInternetConnection(); }

  // Asks the platform whether a network is up; no request is sent.
  void CheckInternetConnection();

  BOOST_DESCRIBE_CLASS(InternetChecker, (), (CheckInternetConnectionPanel, CheckInternetConnection),
                       (), ())
};
