/*
 * Keeps a screen tag hovering over an item for sale in the world. LateUpdate derives the display
 * from the item again each frame: being for sale shows the slab, PaidFraction fills the ring, the
 * kind selects picture and colour, and Place projects the position. Once the item is purchased or
 * gone, both slab and tag are hidden.
 */
#include "game/resources/PriceTag.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressRing.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IntVariable.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/ResourceType.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void PriceTag::Start() {
  // An item assigned beforehand takes precedence over the one found among the parents.
  if (!item) item = gameObject().GetComponentInParent<PurchasableItem>();
}

float PriceTag::PaidFraction() const {
  const PurchasableItem* bought = item.get();
  if (!bought) return 0.0f;
  if (bought->isPurchased) return 1.0f;
  const int32_t full = bought->Price ? bought->Price->Value() : 0;
  if (full <= 0) return 0.0f;
  // runtimePrice is what remains to be paid: 5 left of 20 gives 0.75.
  return 1.0f - static_cast<float>(bought->runtimePrice) / static_cast<float>(full);
}

void PriceTag::LateUpdate() {
  const PurchasableItem* forSale = item.get();
  const bool open = forSale && !forSale->isPurchased;
  Show(lockedSlab.get(), open);
  engine::RectTransform* rect = tag.get();
  if (!rect) return;
  if (!open) {
    Show(&rect->gameObject(), false);
    return;
  }
  if (engine::ProgressRing* r = ring.get()) r->SetFraction(PaidFraction());
  if (engine::Image* image = icon.get()) {
    const auto k = static_cast<size_t>(ResourceIndexOf(forSale->purchasableType));
    if (k < kindSprites.size()) image->sprite = kindSprites[k];
    if (k < kindColors.size()) image->color = kindColors[k];
  }
  Place();
}

// Needs a live item and tag, which LateUpdate has checked before calling. Without a main camera
// the zero point counts as not in front, so the tag is hidden.
void PriceTag::Place() {
  engine::RectTransform* rect = tag.get();
  engine::Camera* camera = engine::Camera::main();
  const engine::Vec3 at = item->transform().position() + engine::Vec3{0.0f, height, 0.0f};
  const engine::Vec3 onScreen = camera ? camera->WorldToScreenPoint(at) : engine::Vec3{0.0f};
  // Behind the camera the projection mirrors the point onto the screen.
  const bool inFront = onScreen.z > 0.0f;
  Show(&rect->gameObject(), inFront);
  // In the parent's units: the tag's own scale (its pop-in) leaves its place alone.
  const auto* parent = rect->transform().parent();
  const auto* frame = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const engine::Vec2 scale = frame ? frame->screenScale() : rect->screenScale();
  // Dividing by the scale turns screen pixels into layout units: 960 pixels at a scale of 2 become
  // 480.
  if (inFront && scale.x > 0.0f && scale.y > 0.0f)
    rect->anchoredPosition = engine::Vec2{onScreen.x, onScreen.y} / scale;
}
