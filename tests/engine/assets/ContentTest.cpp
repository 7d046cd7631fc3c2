/*
 * Runs content through its whole life against the test project: a scene is opened, written back
 * and read again, templates and live objects are cloned, scenes are switched by name, and data
 * assets are shared. Content reads scenes into the runtime and gives access to the asset database,
 * and a write context turns references back into names. Scene changes asked for during play wait
 * for the end of the frame, so the tests step the runtime before they look.
 */
#include "engine/assets/Content.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "engine/assets/Cloner.h"
#include "engine/assets/ContentFormat.h"
#include "engine/assets/ContentWriter.h"
#include "engine/log/Debug.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/ContentTestTypes.h"

using namespace engine;
using namespace contenttest;

namespace {

// The registry comes first because the content is constructed from it. Each test gets its own
// runtime and freshly loaded assets, so values changed in one test do not reach the next.
class ContentTest : public ::testing::Test {
 protected:
  TypeRegistry registry = MakeTestRegistry();
  Runtime runtime;
  Content content{ContentDir(), registry};
};

// The expected values mirror the Main scene and the assets in the test data directory, so a change
// there has to be matched here.
TEST_F(ContentTest, LoadsEveryFieldKindAndReference) {
  gLog.clear();
  content.OpenScene(runtime, "Main");
  Scene& scene = runtime.scene();
  EXPECT_EQ(scene.name(), "Main");
  GameObject* player = scene.Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_EQ(player->layer(), 8);
  EXPECT_EQ(player->transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(player->transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(scene.Find("Player/Hand")->activeSelf());

  auto* m = player->GetComponent<Mover>();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->count, -7);
  EXPECT_EQ(m->big, 9000000000LL);
  EXPECT_EQ(m->label, "hero");
  EXPECT_EQ(m->mode, Mode::Fast);
  EXPECT_EQ(m->v4, Vec4(1, 2, 3, 4));
  EXPECT_NEAR(EulerAngles(m->turn).z, 30.0f, 1e-3f);
  // A hex colour has 8 bits a channel, so its nearest value to one half is 128/255 = 0.502, not
  // 0.5.
  EXPECT_FLOAT_EQ(m->tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(m->tint.a, 128.0f / 255.0f);
  // The mask lists layer numbers and each becomes one bit: layers 0 and 8 give 1 + 256 = 257.
  EXPECT_EQ(m->mask.value, (1u << 0) | (1u << 8));
  EXPECT_EQ(m->list, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m->triple[2], 2.5f);
  EXPECT_EQ(m->stats.hp, 12);
  // The index in the path tells siblings of the same name apart.
  EXPECT_EQ(m->target.get(), scene.Find("World/Tree[1]"));
  EXPECT_EQ(m->anchor.get(), &scene.Find("World")->transform());
  EXPECT_EQ(m->pinger.get(), scene.Find("World/Tree[1]")->GetComponent<Pinger>());
  EXPECT_EQ(m->counter, content.assets().Get<IntVariable>("Coins"));
  EXPECT_EQ(m->spawn.get(), content.assets().FindTemplate("Crate"));
  ASSERT_NE(m->blob, nullptr);
  EXPECT_EQ(m->blob->text, "hello");
  // Recorded by the component as it woke, which shows that references are resolved before Awake
  // runs.
  EXPECT_TRUE(m->sawPingerAtAwake);
  // The disabled component was created and woken, but not enabled.
  EXPECT_FALSE(player->GetComponents<Pinger>()[0]->enabled());

  m->onHit.Invoke();
  EXPECT_EQ(m->pinger->pings, 11);  // Ping, then Poke(pinger, 10)
  EXPECT_EQ(m->added, 11);          // Add(5), then Twice(2, 3)
  // A hook call whose target, or a component it passes, is gone is skipped.
  Destroy(m->pinger->gameObject().GetComponent<Pinger>());
  // Lets the destruction take effect. The two calls that need the lost component are then skipped,
  // while Add and Twice still run and bring the sum to 11 + 11 = 22.
  runtime.Step(0.02);
  m->onHit.Invoke();
  EXPECT_EQ(m->added, 22);
}

TEST_F(ContentTest, SceneWrittenBackLoadsAsTheSameObjectsAndFields) {
  content.OpenScene(runtime, "Main");
  const ContentWriteContext writer(registry, &content.assets());
  const nlohmann::json first = WriteScene(runtime.scene(), writer);
  // Written as content is: a vector on one line, never a number on a line of its own.
  const std::string text = FormatContent(first);
  EXPECT_NE(text.find("\"position\": [1.0, 2.0, 3.0]"), std::string::npos) << text;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A line whose first character other than a space is a digit or a minus holds a bare number,
    // which means that a vector was broken up. The cast is needed because isdigit is undefined for
    // negative char values.
    const auto start = line.find_first_not_of(' ');
    EXPECT_FALSE(start != std::string::npos &&
                 (std::isdigit(static_cast<unsigned char>(line[start])) || line[start] == '-'))
        << line;
  }

  // Load the written text as a scene of its own and write it again.
  Scene copy("copy");
  {
    Scene::ActivationBatch batch(copy);
    ContentReadContext ctx("written.json", registry, &content.assets());
    ReadSceneObjects(nlohmann::json::parse(text), copy, content.names(), ctx);
    ctx.RunDeferred();
  }
  // Writing the copy gives two JSON values to compare, so scenes need no equality of their own. A
  // field lost by both the writer and the reader would not show up here; the field checks of the
  // loading test cover that side.
  const nlohmann::json second = WriteScene(copy, writer);
  EXPECT_EQ(first, second) << first.dump(1) << "\n----\n" << second.dump(1);
  // The dump names references, so equality covers them: spot-check one.
  EXPECT_EQ(first["objects"][0]["components"][0]["fields"]["pinger"],
            nlohmann::json({{"component", "World/Tree[1]:Pinger"}}));
  EXPECT_EQ(first["objects"][0]["components"][0]["fields"]["onHit"][1]["arg"], 5);
  // A single argument is written as "arg" and several as a list under "args".
  EXPECT_EQ(first["objects"][0]["components"][0]["fields"]["onHit"][2]["args"],
            nlohmann::json::parse("[2, 3]"));
}

TEST_F(ContentTest, CloneOfTemplatePointsAtItsOwnChildrenAndKeepsOutsideReferences) {
  content.OpenScene(runtime, "Main");
  GameObject* crate = content.assets().FindTemplate("Crate");
  ASSERT_NE(crate, nullptr);
  // Templates never wake.
  EXPECT_FALSE(crate->GetComponent<Mover>()->isActiveAndEnabled());

  // Clears the entries made while the scene opened, so that the count below covers the clones
  // alone.
  gLog.clear();
  // Clones once through a template reference and once from the object with a position and
  // rotation. Either way the clone lands in the running scene, not where the template is kept.
  GameObject* a = Instantiate(TemplateRef{Ref<GameObject>(crate)});
  GameObject* b = Instantiate(*crate, Vec3(5, 0, 0), kIdentity);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(&a->scene(), &runtime.scene());
  for (GameObject* clone : {a, b}) {
    auto* m = clone->GetComponent<Mover>();
    GameObject* lid =
        clone->transform().Find("Lid") ? &clone->transform().Find("Lid")->gameObject() : nullptr;
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(m->target.get(), lid);
    EXPECT_EQ(m->anchor.get(), &lid->transform());
    EXPECT_EQ(m->pinger.get(), lid->GetComponent<Pinger>());
    // The template's reference to itself now names the clone.
    EXPECT_EQ(m->spawn.get(), clone);
    EXPECT_TRUE(m->sawPingerAtAwake);
    // Both calls reach the clone's lid: the passed component was remapped too.
    m->onHit.Invoke();
    // Each clone's lid counts its own calls, and the template's lid stays at 0, so no hook still
    // points back at the template.
    EXPECT_EQ(lid->GetComponent<Pinger>()->pings, 5);
    EXPECT_EQ(crate->transform().GetChild(0)->gameObject().GetComponent<Pinger>()->pings, 0);
  }
  EXPECT_EQ(b->transform().position(), Vec3(5, 0, 0));
  EXPECT_EQ(gLog.size(), 4u);  // Crate and Lid woke, twice

  // A live object's clone keeps references that point outside it.
  GameObject* player = runtime.scene().Find("Player");
  // Cloning a live object follows the same rule: references inside the copied tree move to the
  // copy, those to the outside stay.
  GameObject* twin = Instantiate(*player);
  auto* m = twin->GetComponent<Mover>();
  EXPECT_EQ(m->target.get(), runtime.scene().Find("World/Tree[1]"));
  EXPECT_EQ(m->label, "hero");
  EXPECT_EQ(m->counter, content.assets().Get<IntVariable>("Coins"));
  EXPECT_FALSE(twin->GetComponents<Pinger>()[0]->enabled());
  m->onHit.Invoke();
  EXPECT_EQ(m->added, 11);  // the "Player:Mover" calls point at the twin
  EXPECT_EQ(player->GetComponent<Mover>()->added, 0);
}

TEST_F(ContentTest, ScenesLoadByListedNameAtTheEndOfTheFrame) {
  content.OpenScene(runtime, "Main");
  LoadScene("Second");
  EXPECT_EQ(runtime.scene().name(), "Main");  // not before the frame ends
  runtime.Step(0.02);
  EXPECT_EQ(runtime.scene().name(), "Second");
  GameObject* other = runtime.scene().Find("Other");
  ASSERT_NE(other, nullptr);
  // A mark set by hand that the scene file does not hold. If the reload kept the old object, 9
  // would survive; a scene built anew starts at 0. The object is looked up again afterwards
  // because this pointer belongs to the scene that was replaced.
  other->GetComponent<Pinger>()->pings = 9;
  ReloadScene();
  runtime.Step(0.02);
  EXPECT_EQ(runtime.scene().Find("Other")->GetComponent<Pinger>()->pings, 0);

  struct Case {
    const char* name;
    const char* message;
  };
  // A bad name is refused by the call itself, not at the end of the frame. The error names the
  // project file, as that is where scenes are listed.
  for (const Case& c : {Case{"Missing", "unknown scene name \"Missing\" (listed: Main, Second)"},
                        Case{"scenes/Main.json", "not by path \"scenes/Main.json\""},
                        Case{"../Main", "not by path"}}) {
    try {
      LoadScene(c.name);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "project.json");
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ContentTest, DataAssetsAreSharedAndEnabledAtLoad) {
  auto* coins = content.assets().Get<IntVariable>("Coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->Value(), 3);  // OnEnable copied the stored value in
  EXPECT_EQ(content.assets().Get<IntVariable>("Speed"), nullptr);  // it is a FloatVariable
  const ContentWriteContext writer(registry, &content.assets());
  // Changes the run-time value only. The asset is therefore still written with its stored default
  // of 3, and the 8 appears just when run-time fields are asked for.
  coins->Value(8);
  EXPECT_EQ(
      WriteAsset(*coins, writer),
      nlohmann::json::parse(
          R"({"type": "IntVariable", "fields": {"DeveloperDescription": "coins held", "_defaultValue": 3}})"));
  EXPECT_EQ(
      WriteAsset(*coins, ContentWriteContext(registry, &content.assets(),
                                             {.runtimeFields = true}))["fields"]["_originalValue"],
      8);
  // An asset refers to a template by name.
  auto* spawn = content.assets().Get<GenericVariable<Ref<GameObject>>>("SpawnTemplate");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->Value().get(), content.assets().FindTemplate("Crate"));
}

TEST_F(ContentTest, ValidatesEveryScene) {
  // Goes through the project's scenes without opening one in the runtime; a fault in a scene would
  // surface as an exception.
  EXPECT_NO_THROW(content.ValidateScenes());
}

}  // namespace
