#include "engine/reflect/EngineTypes.h"

#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/VehicleController.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/StartEvents.h"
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

namespace {

// Loaders of the asset kinds content names by file or name. Each runs once per
// key; a file that is not what it should be is reported with its name.
void AddAssetKinds(TypeRegistry& registry) {
  // {"sprite": "coin.png"}: a PNG file of sprites/.
  registry.AddReferenceKind("sprite", {"sprites",
                                       [](std::string_view, const std::filesystem::path& file,
                                          AssetDatabase&) -> std::unique_ptr<Asset> {
                                         std::string error;
                                         auto sprite = Sprite::Load(file, error);
                                         if (!sprite) throw std::runtime_error(error);
                                         return sprite;
                                       }});
  // {"clip": "pop.wav"}: a PCM WAV file of sounds/.
  registry.AddReferenceKind("clip", {"sounds",
                                     [](std::string_view, const std::filesystem::path& file,
                                        AssetDatabase&) -> std::unique_ptr<Asset> {
                                       std::string error;
                                       auto clip = AudioClip::LoadWav(file, error);
                                       if (!clip) throw std::runtime_error(error);
                                       return clip;
                                     }});
  // {"material": "Sand"}: the file materials/Sand.json (its form is described in
  // engine/render/Material.h).
  registry.AddReferenceKind(
      "material", {"materials",
                   [](std::string_view key, const std::filesystem::path& file,
                      AssetDatabase& assets) -> std::unique_ptr<Asset> {
                     return Material::Load(file, "materials/" + std::string(key) + ".json", assets);
                   },
                   ".json"});
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& registry) {
  AddAssetKinds(registry);

  // One line per engine component or asset type, added by the module that
  // defines it. The reference kinds "object", "component", "asset" and
  // "template" are built in; sprite, clip and material are added above.
  // EventSystem and AudioListener are static services, not components.
  registry.AddComponent<Rigidbody>("Rigidbody");
  registry.AddComponent<VehicleController>("VehicleController");
  registry.AddComponent<BoxCollider>("BoxCollider");
  registry.AddComponent<SphereCollider>("SphereCollider");
  registry.AddComponent<CapsuleCollider>("CapsuleCollider");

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

  registry.AddComponent<AudioSource>("AudioSource");

  registry.AddComponent<Camera>("Camera");
  registry.AddComponent<MeshRenderer>("MeshRenderer");
  registry.AddComponent<Light>("Light");
  registry.AddComponent<ParticleSystem>("ParticleSystem");
  registry.AddComponent<LineRenderer>("LineRenderer");

  registry.AddComponent<Animator>("Animator");

  registry.AddComponent<StartEvents>("StartEvents");
}

}  // namespace engine
