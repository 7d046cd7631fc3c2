#pragma once
// The desktop inspector, toggled with F1 (Dear ImGui over the game): the frame
// time and draw calls, the object tree, and the selected object's components
// with every reflected field, live and editable through the same reflection
// that reads content. Desktop only: the browser build leaves it out.

#include <SDL.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Component;
class Content;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace driftwood {

// A component's field as the inspector lists it: its live value, and whether it
// is only shown (live state that is never stored, or a field marked read-only).
struct InspectedField {
  std::string name;
  nlohmann::json value;
  bool readOnly = false;
};
// The component's reflected fields by name; none for an unregistered type.
std::vector<InspectedField> InspectFields(const engine::Component& component,
                                          const engine::Content& content);
// Sets field `name` from `value` as content would. A read-only field is left as
// it is; an empty result means done, anything else is the reason it was not.
std::string EditField(engine::Component& component, engine::Content& content,
                      const std::string& name, const nlohmann::json& value);

class DevTools {
 public:
  DevTools(SDL_Window* window, SDL_GLContext context);
  ~DevTools();
  DevTools(const DevTools&) = delete;
  DevTools& operator=(const DevTools&) = delete;

  // True when the event was the toggle or the inspector took it (typing in a
  // field, a click on its panel), so the game does not see it.
  bool Handle(const SDL_Event& event);
  // Draws the panel over the frame when open; `frameSeconds` of real time.
  void Draw(engine::Scene& scene, engine::Content& content, double frameSeconds, int drawCalls);
  bool open() const { return open_; }
  void Select(engine::GameObject* object) { selected_ = object; }

 private:
  void Tree(engine::Transform& node);
  void Details(engine::Content& content);
  void Component(engine::Component& component, engine::Content& content, int index);

  bool open_ = false;
  engine::GameObject* selected_ = nullptr;  // cleared when its object goes
  double averageMs_ = 0.0;
  std::string error_;
};

}  // namespace driftwood
