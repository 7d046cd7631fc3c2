/*
 * Adds the UI component classes to a TypeRegistry, pairing each class with a string name that
 * currently matches its C++ name.
 */
#include "engine/ui/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ProgressRing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/Window.h"

namespace engine {

// EventSystem is a static service, not a component.
void RegisterUiTypes(TypeRegistry& registry) {
  // The names are literals, not derived from the template arguments, so renaming a class leaves
  // its registered name unchanged until the string is edited as well.
  registry.AddComponent<Canvas>("Canvas");
  registry.AddComponent<RectTransform>("RectTransform");
  registry.AddComponent<Text>("Text");
  registry.AddComponent<Image>("Image");
  registry.AddComponent<Button>("Button");
  registry.AddComponent<Window>("Window");
  registry.AddComponent<FillBar>("FillBar");
  registry.AddComponent<ProgressRing>("ProgressRing");
  registry.AddComponent<Joystick>("Joystick");
  registry.AddComponent<VerticalLayout>("VerticalLayout");
  registry.AddComponent<ScrollView>("ScrollView");
}

}  // namespace engine
