#pragma once
// A pressable control. A click is a pointer that goes down inside the button
// and comes up inside it again; the click hook runs its designer-wired calls,
// then code listeners (onClick.AddListener). A button that is not interactable,
// disabled or on an inactive object ignores presses, but still keeps them off
// the world behind it while it is visible.
//
// onPointerDown and onPointerUp fire at the start and end of every press that
// began on it (a hold-to-fire button), whatever the release position.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  EventHook onClick;
  EventHook onPointerDown;
  EventHook onPointerUp;

  bool pressed() const { return pressed_; }
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  // Pointer events, delivered by EventSystem.
  void PointerDown();
  // `inside`: the pointer came up inside the button; `cancelled`: the press was
  // cancelled by the system and is no click.
  void PointerUp(bool inside, bool cancelled);

 private:
  bool pressed_ = false;

  BOOST_DESCRIBE_CLASS(Button, (), (interactable, onClick, onPointerDown, onPointerUp), (), ())
};

}  // namespace engine
