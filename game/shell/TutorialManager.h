#pragma once
// The first-launch tutorial: pages shown one after another by the tips button,
// then `investorObj`. Only a first launch shows it; the progress loader tells
// which launch that is, since it marks "HasPlayed" before anything else runs.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

namespace engine {
class GameObject;
}

class TutorialManager : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  int32_t tutorialID = 0;
  engine::Ref<engine::GameObject> investorObj;
  engine::Ref<engine::GameObject> tutorialParent;
  std::vector<engine::Ref<engine::GameObject>> tutorialSections;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  // The first-launch check.
  void Start() override;
  // One page on; after the last page the tutorial closes. Presses once it has
  // closed are ignored.
  void TipsButton();

  BOOST_DESCRIBE_CLASS(TutorialManager, (),
                       (referenceManager, tutorialID, investorObj, tutorialParent, tutorialSections,
                        TipsButton),
                       (), ())
};
