#pragma once
// What reading references to scene things needs (engine/scene/SceneCodecs.h):
// objects by path from the roots of the file, and, from the content reader that
// fills it in (engine/assets/ContentReadContext.h), components by "Path:Type",
// templates by name and the calls of event hooks.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/ReadContext.h"
#include "engine/scene/EventHook.h"

namespace engine {

class Component;
class GameObject;
class Object;

class SceneReadContext : public ReadContext {
 public:
  using ReadContext::ReadContext;

  // The scene context running `ctx`; a read without one fails naming the reference.
  static SceneReadContext& Of(ReadContext& ctx);

  // The top-level objects that object paths start from (a scene's roots, a
  // template's root). Empty while reading a data asset: assets outlive scenes.
  void SetRoots(std::vector<GameObject*> roots) { roots_ = std::move(roots); }

  // "A/B/C", where "C[1]" picks the second child named C. A path that matches
  // more than one object is refused: it has to say which.
  GameObject& FindObject(std::string_view path) const;
  // "Path/To/Obj:Type", ":Type[k]" picking the k-th component of that type.
  virtual Component& FindComponent(std::string_view reference) const = 0;
  virtual GameObject& FindTemplate(std::string_view name) const = 0;
  // The call of `target`'s described method `method` with its arguments, for
  // any target of the same type (a clone points it at its copy).
  virtual BoundCall BindCall(const Component& target, std::string_view method,
                             const reflect::CallArguments& args) = 0;

  // "Name[k]" -> ("Name", k); a plain name gives k = -1.
  static std::pair<std::string_view, int> SplitIndex(std::string_view segment);

 private:
  std::vector<GameObject*> roots_;
};

}  // namespace engine
