#pragma once
// Controls and marks that belong to one place (the cliff cannon's fire button
// and aim line, the gasoline station's ring): hidden until the player walks in,
// shown while they are there (and what only works for them, such as the aim
// line's casting). A zone's ObjectTrigger calls Show on entry and Hide on exit.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZoneControls : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objects;    // activated and deactivated
  std::vector<engine::Ref<engine::Component>> components;  // enabled and disabled
  bool shown = false;

  // Hidden from the first frame, before the physics can report the player inside.
  void Start() override { Apply(shown); }
  void Show() { Apply(true); }
  void Hide() { Apply(false); }

  BOOST_DESCRIBE_CLASS(ZoneControls, (), (objects, components, shown, Show, Hide), (), ())

 private:
  void Apply(bool on);
};
