/*
 * Adds hit bursts, a gain label and a falling copy of the model to a harvestable. Start subscribes
 * Hit and Felled to the tree's damage and death events, and OnDestroy takes both off again. Felled
 * builds the copy and records its starting rotation, scale and axis; Update then poses it from
 * those and its age until the time is up, when the copy is destroyed and falling_ cleared.
 */
#include "game/resources/HarvestFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/IntVariable.h"
#include "game/resources/GainPopups.h"
#include "game/resources/TreeHealth.h"

namespace {

// The renderers of `source` and its active children, at the same local poses.
void CopyLooks(const engine::GameObject& source, engine::GameObject& copy) {
  // Copies the drawing fields alone, which keeps colliders and scripts off the copy.
  if (const auto* renderer = source.GetComponent<engine::MeshRenderer>()) {
    auto* r = copy.AddComponent<engine::MeshRenderer>();
    r->shape = renderer->shape;
    r->mesh = renderer->mesh;
    r->material = renderer->material;
    r->color = renderer->color;
  }
  for (engine::Transform* child : source.transform().children()) {
    const engine::GameObject& from = child->gameObject();
    // Skipping an inactive child skips everything below it too, so parts hidden on the model stay
    // hidden on the copy.
    if (!from.activeSelf()) continue;
    engine::GameObject* to = copy.scene().CreateObject(from.name(), &copy.transform());
    to->transform().SetLocalPosition(child->localPosition());
    to->transform().SetLocalRotation(child->localRotation());
    to->transform().SetLocalScale(child->localScale());
    CopyLooks(from, *to);
  }
}

}  // namespace

void HarvestFeedback::Start() {
  TreeHealth* tree = GetComponent<TreeHealth>();
  tree_ = tree;
  if (!tree) return;
  // The listeners capture this object, so their ids are kept for OnDestroy to remove them.
  hitListener_ = tree->OnDamage.AddListener([this] { Hit(); });
  deathListener_ = tree->OnDeath.AddListener([this] { Felled(); });
}

void HarvestFeedback::OnDestroy() {
  if (TreeHealth* tree = tree_.get()) {
    tree->OnDamage.RemoveListener(hitListener_);
    tree->OnDeath.RemoveListener(deathListener_);
  }
  // The copy sits at the scene's root and would otherwise outlive this component with nothing left
  // to move or remove it.
  if (engine::GameObject* copy = falling_.get()) engine::Destroy(copy);
}

void HarvestFeedback::Hit() {
  const engine::Vec3 at = transform().position() + engine::Vec3{0.0f, hitHeight, 0.0f};
  for (PlaceEffect effect : hitEffects) PlaceEffects::At(effect, at);
}

void HarvestFeedback::Felled() {
  TreeHealth* tree = tree_.get();
  if (!tree) return;
  const engine::Vec3 root = transform().position();
  GainPopups::At(root, tree->resourceAmount ? tree->resourceAmount->Value() : 0,
                 tree->collectableType);
  for (PlaceEffect effect : fallEffects)
    PlaceEffects::At(effect, root + engine::Vec3{0.0f, hitHeight, 0.0f});

  // Death runs again on every later hit at 0 health; the model is hidden by then.
  engine::GameObject* model = tree->_mesh.get();
  if (!model || !model->activeInHierarchy() || falling_) return;
  // At the scene's root, so nothing finds the harvestable through it.
  engine::GameObject* copy = scene().CreateObject(model->name() + " (falling)");
  copy->transform().SetPositionAndRotation(model->transform().position(),
                                           model->transform().rotation());
  // The copy has no parent to scale it, so the model's full world scale becomes its local scale.
  copy->transform().SetLocalScale(model->transform().lossyScale());
  CopyLooks(*model, *copy);
  falling_ = copy;
  fallAge_ = 0.0f;
  fallStart_ = copy->transform().rotation();
  fallScale_ = copy->transform().localScale();
  // Away from the player, or along the world's x when there is none to face.
  engine::Vec3 away{0.0f, 0.0f, 1.0f};
  if (engine::GameObject* player = scene().FindWithTag("Player")) {
    engine::Vec3 d = root - player->transform().position();
    // Flattened so that a height difference does not tilt the fall. A player standing almost
    // exactly on the root gives no usable direction, and the default is kept.
    d.y = 0.0f;
    if (glm::length(d) > 1e-4f) away = engine::Normalized(d);
  }
  // A level axis at right angles to the fall: away (0, 0, 1) gives (1, 0, 0). Swapping the two
  // arguments would reverse the tipping.
  fallAxis_ = glm::cross(engine::Vec3{0.0f, 1.0f, 0.0f}, away);
}

void HarvestFeedback::Update() {
  engine::GameObject* copy = falling_.get();
  if (!copy) return;
  fallAge_ += engine::Time::deltaTime();
  // A fallSeconds of 0 ends the fall on the first Update instead of dividing by zero.
  const float t = fallSeconds > 0.0f ? std::clamp(fallAge_ / fallSeconds, 0.0f, 1.0f) : 1.0f;
  if (t >= 1.0f) {
    engine::Destroy(copy);
    falling_ = nullptr;
    return;
  }
  // Tips over gathering speed, and shrinks away over the second half.
  const float tip = fallAngle * t * t;
  // At t = 0.5 an 85 degree fall has tipped 21.25 degrees at full size; at t = 0.75 it has tipped
  // about 48 and is half size.
  const float shrink = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
  // Multiplied on the left, so the tilt is about a world axis whatever way the model faced.
  // Starting from the recorded pose each frame keeps rounding errors from adding up.
  copy->transform().SetRotation(engine::AngleAxis(tip, fallAxis_) * fallStart_);
  copy->transform().SetLocalScale(fallScale_ * std::max(shrink, 0.0f));
}
