#pragma once
// A reference to a template (`{"template": "Name"}` in content): the root object
// of a loaded template. Weak like every scene reference; Instantiate clones it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

struct TemplateRef {
  Ref<GameObject> root;

  GameObject* get() const { return root.get(); }
  explicit operator bool() const { return static_cast<bool>(root); }
  friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.root == b.root; }
};

}  // namespace engine
