#include "engine/ui/Window.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Window::Awake() {
  // Awake runs when the object is first active: a window present and active in
  // the scene starts on.
  on_ = true;
  HookCloseButton();
}

void Window::Start() {
  HookCloseButton();
}

void Window::HookCloseButton() {
  // Code may set the button after Awake; each button is hooked once.
  if (!closeButton || hooked_ == closeButton) return;
  hooked_ = closeButton;
  Ref<Window> self(this);
  closeButton->onClick.AddListener([self] {
    if (self) self->TurnOff();
  });
}

void Window::TurnOn() {
  if (on_ && gameObject().activeSelf()) return;
  on_ = true;
  HookCloseButton();
  // Reversing a close mid-way starts from the size it has reached.
  progress_ = progress_ < 1.0f ? 1.0f - progress_ : 0.0f;
  gameObject().SetActive(true);
  if (transitionTime <= 0.0f) progress_ = 1.0f;
  Apply();
  onTurnOn.Invoke();
}

void Window::TurnOff() {
  if (!on_) return;
  on_ = false;
  progress_ = progress_ < 1.0f ? 1.0f - progress_ : 0.0f;
  if (transitionTime <= 0.0f || !gameObject().activeInHierarchy()) progress_ = 1.0f;
  Apply();
  if (progress_ >= 1.0f) Finish();
}

void Window::Update() {
  if (progress_ >= 1.0f) return;
  progress_ += Time::unscaledDeltaTime() / transitionTime;
  if (progress_ > 1.0f) progress_ = 1.0f;
  Apply();
  if (progress_ >= 1.0f) Finish();
}

void Window::Apply() {
  // Out-quad while opening, in-quad while closing: fast at the start of an
  // opening, fast at the end of a closing.
  const float t = progress_;
  const float eased = on_ ? 1.0f - (1.0f - t) * (1.0f - t) : t * t;
  const float s = on_ ? Lerp(closedScale, 1.0f, eased) : Lerp(1.0f, closedScale, eased);
  transform().SetLocalScale({s, s, 1.0f});
}

void Window::Finish() {
  if (!on_) {
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    gameObject().SetActive(false);
  }
}

}  // namespace engine
