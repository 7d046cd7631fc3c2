#pragma once
// A window that is turned on and off. Turning on activates its object and grows
// it from `closedScale` to full size; turning off shrinks it back and then
// deactivates the object. The transition lasts `transitionTime` seconds of real
// time (so windows still open while the game is paused at time scale 0) and is
// driven by the window's own Update. A close button, when set, turns it off.
//
// isOn() is what was asked last: true from TurnOn, false from TurnOff, even while
// the transition still runs.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class Window : public Component {
 public:
  Ref<Button> closeButton;
  float transitionTime = 0.2f;  // seconds; 0 switches at once
  float closedScale = 0.5f;
  EventHook onTurnOn;

  void TurnOn();
  void TurnOff();
  bool isOn() const { return on_; }
  bool transitioning() const { return progress_ < 1.0f; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Apply();
  void HookCloseButton();
  void Finish();

  bool on_ = false;
  float progress_ = 1.0f;  // of the current transition, 0..1
  Ref<Button> hooked_;

  BOOST_DESCRIBE_CLASS(Window, (),
                       (closeButton, transitionTime, closedScale, onTurnOn, TurnOn, TurnOff), (),
                       ())
};

}  // namespace engine
