#include "engine/ui/Button.h"

namespace engine {

void Button::PointerDown() {
  if (!IsInteractable()) return;
  pressed_ = true;
  onPointerDown.Invoke();
}

void Button::PointerUp(bool inside, bool cancelled) {
  if (!pressed_) return;
  pressed_ = false;
  onPointerUp.Invoke();
  // Interactable is checked again: a button disabled during the press gives no click.
  if (inside && !cancelled && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
