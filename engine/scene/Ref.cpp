/*
 * Gives each object its id and the anchor that Refs watch.
 */
#include "engine/scene/Ref.h"

namespace engine {

namespace {
uint64_t gNextId = 1;
}

Object::Object() : id_(gNextId++), anchor_(std::make_shared<Anchor>()) {}

Object::~Object() {
  anchor_->alive = false;
}

}  // namespace engine
