/*
 * Builds scene objects from small pieces of JSON and checks what the engine's components, assets
 * and error messages make of them. Reading takes two stages: ReadObject creates the object and its
 * components, then RunDeferred finishes what had to wait until the object was there. The fixture
 * offers this as Read, which expects success, and Fault, which returns the reported problem as
 * text. Reads within one test share a type registry and an asset store, so a key used twice can be
 * checked to give the same asset.
 */
#include "engine/EngineTypes.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/ContentWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressRing.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "tests/support/ContentTestTypes.h"

using namespace engine;
using namespace contenttest;

namespace {

class EngineTypesTest : public ::testing::Test {
 protected:
  // Reads one object from JSON text into the runtime's scene, references resolved.
  GameObject& Read(const std::string& object) {
    ContentReadContext ctx("test.json", registry, &content.assets());
    GameObject& o = ReadObject(ParseContentJson(object, "test.json"), runtime.scene(), nullptr,
                               content.names(), ctx);
    // Must come before RunDeferred: the deferred references are looked up from these roots, as
    // "Hud:Window" is from an object named Hud.
    ctx.SetRoots({&o});
    ctx.RunDeferred();
    // The object belongs to the runtime's scene, so the reference outlives the read context and a
    // later Step updates the object.
    return o;
  }
  // The problem reported for an object that cannot be read.
  std::string Fault(const std::string& object, std::string* path = nullptr) {
    try {
      // A scratch scene takes the half-read object, so a failed read leaves nothing behind in the
      // runtime's scene. The asset store is still the shared one.
      Scene scene("bad");
      ContentReadContext ctx("bad.json", registry, &content.assets());
      ReadObject(ParseContentJson(object, "bad.json"), scene, nullptr, content.names(), ctx);
      ctx.RunDeferred();
    } catch (const ContentError& e) {
      // Written only when a read fails. It joins the file name and the place inside it, such as
      // "bad.json" followed by a JSON path.
      if (path) *path = e.file() + e.jsonPath();
      return e.problem();
    }
    // An ordinary text and not an exception, so a caller searching for an expected message fails
    // and shows that the content was let through.
    return "accepted";
  }

  // Members are built in the order they are declared, and content is built from the registry, so
  // the registry has to stay above it.
  TypeRegistry registry = MakeTestRegistry();
  Runtime runtime;
  Content content{ContentDir(), registry};
};

TEST_F(EngineTypesTest, ContentNamesEveryEngineComponentByItsClassName) {
  for (const char* name :
       {"Canvas",         "RectTransform",  "Text",         "Image",        "Button",
        "Window",         "FillBar",        "ProgressRing", "Joystick",     "VerticalLayout",
        "ScrollView",     "AudioSource",    "Camera",       "MeshRenderer", "Light",
        "ParticleSystem", "LineRenderer",   "Animator",     "Rigidbody",    "BoxCollider",
        "SphereCollider", "CapsuleCollider"}) {
    const auto* entry = registry.Find(name);
    // An ASSERT, because the entry is dereferenced on the next line.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_TRUE(entry->isComponent) << name;
  }
  // Find returns null for a name that is not registered, so content cannot ask for this one as a
  // component.
  EXPECT_EQ(registry.Find("EventSystem"), nullptr);
}

TEST_F(EngineTypesTest, DesignerFieldsAndNestedRecordsReadFromContent) {
  GameObject& o = Read(R"({"name": "Hud", "components": [
      {"type": "Text", "fields": {"text": "Coins", "color": "#FF000080", "fontSize": 48,
                                  "alignment": "UpperLeft"}},
      {"type": "Button", "fields": {"interactable": false,
                                    "onClick": [{"target": "Hud:Window", "method": "TurnOff"}]}},
      {"type": "Window", "fields": {"transitionTime": 0}},
      {"type": "ProgressRing"},
      {"type": "ParticleSystem", "fields": {"burstCount": 3, "randomSeed": 4000000000}},
      {"type": "Animator", "fields": {"states": ["Idle", "Run"],
          "parameters": [{"name": "Speed", "type": "Float"}],
          "transitions": [{"from": "Idle", "to": "Run",
                           "conditions": [{"parameter": "Speed", "mode": "Greater",
                                           "threshold": 0.1}]}]}}]})");
  auto* text = o.GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Coins");
  EXPECT_EQ(text->fontSize, 48);
  EXPECT_EQ(text->alignment, TextAlignment::UpperLeft);
  // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, which over 255 is about
  // 0.502.
  EXPECT_FLOAT_EQ(text->color.a, 128.0f / 255.0f);
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so it survives only if it is
  // read as unsigned.
  EXPECT_EQ(o.GetComponent<ParticleSystem>()->randomSeed, 4000000000u);

  auto* animator = o.GetComponent<Animator>();
  ASSERT_EQ(animator->transitions.size(), 1u);
  EXPECT_EQ(animator->transitions[0].conditions[0].mode, AnimatorConditionMode::Greater);
  // The first step runs before Speed is set. Then 1.0 is greater than the threshold of 0.1, so the
  // second step must take the transition from Idle to Run.
  runtime.Step(0.02);
  animator->SetFloat("Speed", 1.0f);
  runtime.Step(0.02);
  EXPECT_EQ(animator->currentState(), "Run");

  // The hook calls the window's operation by name (closing it at once).
  auto* window = o.GetComponent<Window>();
  EXPECT_TRUE(window->isOn());
  // Invoke runs the hook directly and not through a click, so the button's "interactable": false
  // does not stand in the way. No step follows before the check: the window must be off as soon as
  // the call returns.
  o.GetComponent<Button>()->onClick.Invoke();
  EXPECT_FALSE(window->isOn());
}

TEST_F(EngineTypesTest, SpriteClipAndMaterialKindsLoadOnceAndWriteBack) {
  GameObject& o = Read(R"({"name": "Shop", "components": [
      {"type": "Image", "fields": {"sprite": {"sprite": "dot.png"}}},
      {"type": "AudioSource", "fields": {"clip": {"clip": "beep.wav"}, "playOnAwake": false}},
      {"type": "MeshRenderer", "fields": {"material": {"material": "Sand"}}}]})");
  // A second object, read with a context of its own, names the same material, to show that sharing
  // reaches beyond a single read.
  GameObject& again = Read(R"({"name": "Other", "components": [
      {"type": "MeshRenderer", "fields": {"material": {"material": "Sand"}}}]})");

  const Sprite* sprite = o.GetComponent<Image>()->sprite;
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 2);
  EXPECT_EQ(sprite->height(), 3);

  const AudioClip* clip = o.GetComponent<AudioSource>()->clip;
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 8);
  EXPECT_EQ(clip->frequency(), 8000);
  // Samples are scaled by 32768, so the largest 16-bit value, 32767, comes out just below 1.
  EXPECT_FLOAT_EQ(clip->samples()[2], 32767.0f / 32768.0f);

  const Material* material = o.GetComponent<MeshRenderer>()->material;
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->name(), "Sand");
  EXPECT_FLOAT_EQ(material->color.r, 230.0f / 255.0f);
  EXPECT_EQ(material->texture, sprite);  // the same key is one asset
  // Compares addresses, not contents: one key must give one Material, so a change to it would show
  // on both objects.
  EXPECT_EQ(again.GetComponent<MeshRenderer>()->material, material);

  // The objects hold plain pointers to their assets. Writing needs the same store that loaded them
  // to turn each pointer back into its kind and key.
  const ContentWriteContext write(registry, &content.assets());
  // Components are written in the order they were read, so 0 is the Image, 1 the AudioSource and 2
  // the MeshRenderer.
  const Json fields = WriteObject(o, write)["components"];
  EXPECT_EQ(fields[0]["fields"]["sprite"], Json({{"sprite", "dot.png"}}));
  EXPECT_EQ(fields[1]["fields"]["clip"], Json({{"clip", "beep.wav"}}));
  EXPECT_EQ(fields[2]["fields"]["material"], Json({{"material", "Sand"}}));

  // A material file may leave every field out.
  const Material* plain = Read(R"({"name": "P", "components": [{"type": "MeshRenderer",
               "fields": {"material": {"material": "Plain"}}}]})")
                              .GetComponent<MeshRenderer>()
                              ->material;
  // With no fields in the file, the color stays opaque white and there is no texture.
  EXPECT_EQ(plain->color, Color(1, 1, 1, 1));
  EXPECT_EQ(plain->texture, nullptr);
}

TEST_F(EngineTypesTest, BadAssetReferencesNameWhatIsWrong) {
  struct Case {
    const char* field;
    const char* message;
  };
  // The last two cases show the order of the checks. A clip that exists is loaded and then refused
  // for its type, while a material that does not exist is reported as a missing file, although a
  // material would not fit a sprite field either.
  for (const Case& c : {
           Case{R"("sprite": {"sprite": "missing.png"})", "no file \"missing.png\" in sprites/"},
           Case{R"("sprite": {"sprite": "fake.png"})", "fake.png: not a PNG file"},
           Case{R"("sprite": {"sprite": "../sounds/beep.wav"})", "may not climb out of sprites/"},
           Case{R"("sprite": {"clip": "beep.wav"})",
                "is a engine::AudioClip, not a engine::Sprite"},
           Case{R"("sprite": {"material": "Nothing"})", "no file \"Nothing.json\" in materials/"},
       }) {
    const std::string object = std::string(R"({"name": "X", "components": [{"type": "Image",)") +
                               R"("fields": {)" + c.field + "}}]}";
    // The second call to Fault runs only when the check fails, to show the message that came
    // instead.
    EXPECT_NE(Fault(object).find(c.message), std::string::npos) << c.field << ": " << Fault(object);
  }
  // A fault inside a material file names that file and the field.
  std::string where;
  // The outer object is well formed; the fault lies one file further in, in the material it refers
  // to.
  const std::string problem = Fault(
      R"({"name": "X", "components": [{"type": "MeshRenderer",
          "fields": {"material": {"material": "Broken"}}}]})",
      &where);
  EXPECT_NE(problem.find("unknown field \"colour\""), std::string::npos) << problem;
  // The file part is the material's and not "bad.json", the name given to the outer text, so the
  // error leads to the file that has to be corrected.
  EXPECT_EQ(where, "materials/Broken.json/colour");
}

}  // namespace
