// The island's operations meant for designers' hooks, bound from content with
// their arguments and called as a button's click calls them.

#include <gtest/gtest.h>

#include "engine/assets/ContentReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ContentError.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "tests/game/GameFixture.h"

namespace {

// Open must have run before AddObject, which reads into the running scene and uses the loaded
// content's assets and names. A content error thrown while reading or resolving passes through to
// the caller.
class HookOperationsTest : public gametest::GameFixture {
 protected:
  // Reads one more root object into the open island, its references resolved
  // against the island's objects.
  engine::GameObject& AddObject(const char* json) {
    engine::Scene& scene = runtime->scene();
    // Lives until the function returns, so it spans both the reading and the resolving of
    // references.
    engine::Scene::ActivationBatch batch(scene);
    engine::ContentReadContext ctx("lever.json", registry(), &content->assets());
    engine::GameObject& object =
        engine::ReadObject(nlohmann::json::parse(json), scene, nullptr, content->names(), ctx);
    // Gathered after the object is read, so that its hooks can also name the object itself, as the
    // "Lever" arguments do.
    std::vector<engine::GameObject*> roots;
    for (engine::Transform* t : scene.roots()) roots.push_back(&t->gameObject());
    ctx.SetRoots(std::move(roots));
    // Has to follow SetRoots, because the references left for this step are looked up among those
    // roots.
    ctx.RunDeferred();
    return object;
  }
};

TEST_F(HookOperationsTest, TwoArgumentAndComponentOperationsRunFromAHook) {
  Open();
  WireClickSound();
  engine::GameObject& lever = AddObject(R"({"name": "Lever", "components": [
    {"type": "BoxCollider"},
    {"type": "Button", "fields": {"onClick": [
      {"target": "GameController:GameController", "method": "SetObjectRotation",
       "args": [{"object": "Lever"}, [0, 90, 0]]},
      {"target": "GameController:GameController", "method": "ColliderTrigger",
       "args": [{"component": "Lever:BoxCollider"}, true]},
      {"target": "GameController:GameController", "method": "ColliderEnabled",
       "args": [{"component": "Lever:BoxCollider"}, false]},
      {"target": "SFX:SFX_Controller", "method": "PlaySpesificSFX",
       "arg": {"component": "SFX/Click:AudioSource"}},
      {"target": "VFX:VFX_Controller", "method": "PlaySpesificVFX",
       "args": [[{"component": "VFX/Fail:ParticleSystem"}, {"component": "VFX/Bonus:ParticleSystem"}], 0]},
      {"target": "TimeManager:TimeManager", "method": "SetTime", "args": [2, 0.5]}
    ]}}]})");
  auto* box = lever.GetComponent<engine::BoxCollider>();
  // One click runs all six calls; each check below looks at what one of them left behind.
  lever.GetComponent<engine::Button>()->onClick.Invoke();

  EXPECT_NEAR(lever.transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(Plays(), 1);
  // Both systems of the array argument play, while Success, which was not listed, stays still.
  EXPECT_TRUE(Get<engine::ParticleSystem>("VFX/Fail")->isPlaying());
  EXPECT_TRUE(Get<engine::ParticleSystem>("VFX/Bonus")->isPlaying());
  EXPECT_FALSE(Get<engine::ParticleSystem>("VFX/Success")->isPlaying());
  // The time scale changes two seconds of game time after the click.
  Frames(119);
  // At 60 frames a second, 119 frames are about 1.98 s, just short of the delay; two more make
  // about 2.02 s.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(HookOperationsTest, WrongArgumentsAreContentErrorsAtTheirPath) {
  Open();
  // A wrong number of arguments, or null for the single one, is reported at the method. An
  // argument of the wrong type is reported at its own index: "slow" is the second, so its path
  // ends in args/1.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"target": "TimeManager:TimeManager", "method": "SetTime", "arg": 2})",
       "/components/0/fields/onClick/0/method"},
      {R"({"target": "TimeManager:TimeManager", "method": "SetTime", "args": [2, "slow"]})",
       "/components/0/fields/onClick/0/args/1"},
      {R"({"target": "GameController:GameController", "method": "ColliderEnabled", "args": [{"component": "SFX/Click:AudioSource"}, true]})",
       "/components/0/fields/onClick/0/args/0"},
      {R"({"target": "SFX:SFX_Controller", "method": "PlaySpesificSFX", "arg": null})",
       "/components/0/fields/onClick/0/method"},
  };
  for (const auto& [call, path] : cases) {
    // The call is the only entry of the only component's onClick, which is why every expected path
    // starts with components/0/fields/onClick/0.
    const std::string json = std::string(R"({"name": "Lever", "components": [{"type": "Button",
        "fields": {"onClick": [)") +
                             call + "]}}]}";
    try {
      AddObject(json.c_str());
      // Reached only when no error was thrown, so wrong content that loads quietly fails the test.
      ADD_FAILURE() << "accepted " << call;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.jsonPath(), path) << call << " -> " << e.what();
    }
  }
}

}  // namespace
