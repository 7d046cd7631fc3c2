#pragma once
// The start-up sequence: shows the splash panel for 2.5 s of game time and,
// independently, counts frames to raise the load flags at frames 20, 40, 60, 80
// and 100, initialising the rewards, build shop and research shop on the way.

#include <boost/describe.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class FillBar;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CD_Panel;
class RD_IdleData;

class SplashManager : public engine::Component {
 public:
  // The stages run before the gated work of the same frame: income opens on frame
  // 20 itself, not on the next income frame.
  static constexpr int executionOrder = -500;

  RD_IdleData* data = nullptr;
  CD_Panel* panelData = nullptr;
  engine::Ref<engine::GameObject> splashPanel;
  engine::Ref<engine::Text> splashGameName;
  engine::Ref<engine::Image> splashGameLogo;
  engine::Ref<engine::FillBar> gameLoadingBar;
  float gameLoadValue = 0.0f;

  void Start() override;
  void Update() override;
  void SetGameNameAndGameLogo();

 private:
  engine::Routine SplashRoutine();

  BOOST_DESCRIBE_CLASS(SplashManager, (),
                       (data, panelData, splashPanel, splashGameName, splashGameLogo,
                        gameLoadingBar, gameLoadValue, SetGameNameAndGameLogo),
                       (), ())
};
