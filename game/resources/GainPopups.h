#pragma once
// "+N" over the place of a gain (a tree felled, a wreck broken, a sale, an
// enemy defeated), in the colour of the kind gained: it pops up big, settles,
// rises and fades. The labels come from a pool made at start under this
// object, which should cover the canvas; each follows its place on screen while
// it shows. Silent while state is put back from a save.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/Singleton.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GainPopups : public Singleton<GainPopups> {
 public:
  static constexpr const char* kObjectName = "GainPopups";

  std::vector<engine::Color> kindColors;  // by kind index; white past the list
  engine::Color shadowColor{0.149f, 0.196f, 0.22f, 0.85f};
  float seconds = 0.9f;  // each label's life
  float rise = 150.0f;   // canvas units risen over its life
  float height = 2.0f;   // metres above the place
  int32_t fontSize = 64;
  int32_t poolSize = 8;

  void Start() override;
  void Update() override;

  // The oldest label is reused when all are showing; an amount of 0 or less shows nothing.
  void Pop(engine::Vec3 place, int32_t amount, ResourceType kind);
  static void At(engine::Vec3 place, int32_t amount, ResourceType kind);

  int32_t showing() const;

  BOOST_DESCRIBE_CLASS(GainPopups, (),
                       (kindColors, shadowColor, seconds, rise, height, fontSize, poolSize), (), ())

 private:
  struct Label {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> shadow;
    engine::Vec3 place{0.0f};
    engine::Color color;
    float age = 0.0f;
    bool live = false;
  };
  void Place(Label& label) const;
  std::vector<Label> labels_;
};
