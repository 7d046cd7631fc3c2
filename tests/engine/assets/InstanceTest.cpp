// Scene objects that are instances of templates, with overrides.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/assets/Content.h"
#include "engine/assets/ContentWriter.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/CaseName.h"
#include "tests/support/ContentTestTypes.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace contenttest;
using nlohmann::json;

namespace {

// Gives each test its own type registry, runtime and content folder, so nothing a test loads
// carries over to the next. registry is declared before content because members are built in
// declaration order and content is constructed from it.
class InstanceTest : public ::testing::Test {
 protected:
  // Reads a scene file's objects into `scene` and resolves them, as a scene loads.
  void Read(Scene& scene, const json& file) {
    // Declared before ctx, so it ends after ctx does. The batch therefore covers both the reading
    // and the deferred work, also when a ContentError unwinds out of here.
    Scene::ActivationBatch batch(scene);
    ContentReadContext ctx("inline.json", registry, &content.assets());
    ReadSceneObjects(file, scene, content.names(), ctx);
    // References are looked up by path, and a path can name an object further down in the same
    // file: the Mover on Tree3 targets Grove/Tree3/Crown, which is one of its children. The lookup
    // has to wait until the objects exist.
    ctx.RunDeferred();
  }

  TypeRegistry registry = MakeTestRegistry();
  Runtime runtime;
  Content content{ContentDir(), registry};
};

TEST_F(InstanceTest, AnInstanceWithOverridesLoadsAsItsWrittenOutCopy) {
  // Override keys are paths from the instance's root. ":Mover" is a component on the root itself,
  // "Crown:Pinger" one on a child, and "Crown/Apple" an object, whose active flag, tag and
  // transform can change. References inside an override are scene paths instead, hence
  // "Grove/Tree3:Mover". The "components" and "children" lists add to what the template brings.
  const json instance = json::parse(R"({"objects": [{"name": "Grove", "children": [
    {"instance": {"template": "Tree"}, "name": "Tree3", "active": false,
     "transform": {"position": [4, 0, 1], "rotation": [0, 45, 0]},
     "overrides": {
       ":Mover": {"speed": 5, "onHit": [{"target": "Grove/Tree3:Mover", "method": "Add", "arg": 2}]},
       "Crown:Pinger": {"pings": 7},
       "Crown/Apple": {"active": false, "tag": "Player", "transform": {"position": [0, 1, 0]}}},
     "components": [{"type": "Pinger"}],
     "children": [{"name": "Nest", "transform": {"position": [0, 3, 0]}}]}]}]})");
  // The same tree with nothing taken from the template. Whatever the instance leaves unsaid (the
  // Enemy tag, the label, target, pinger and counter of Mover, the Trunk) is spelled out here, so
  // a change to the Tree template has to be repeated in this text. Order counts too: the added
  // Pinger follows Mover, and Nest follows Trunk and Crown.
  const json copy = json::parse(R"({"objects": [{"name": "Grove", "children": [
    {"name": "Tree3", "tag": "Enemy", "active": false,
     "transform": {"position": [4, 0, 1], "rotation": [0, 45, 0]},
     "components": [
       {"type": "Mover", "fields": {"speed": 5, "label": "tree",
         "target": {"object": "Grove/Tree3/Crown"},
         "pinger": {"component": "Grove/Tree3/Crown:Pinger"}, "counter": {"asset": "Coins"},
         "onHit": [{"target": "Grove/Tree3:Mover", "method": "Add", "arg": 2}]}},
       {"type": "Pinger"}],
     "children": [
       {"name": "Trunk", "transform": {"scale": [1, 2, 1]}},
       {"name": "Crown", "transform": {"position": [0, 2, 0]},
        "components": [{"type": "Pinger", "fields": {"pings": 7}}],
        "children": [{"name": "Apple", "active": false, "tag": "Player",
                      "transform": {"position": [0, 1, 0]}}]},
       {"name": "Nest", "transform": {"position": [0, 3, 0]}}]}]}]})");
  Scene a("instance"), b("copy");
  Read(a, instance);
  Read(b, copy);
  const ContentWriteContext writer(registry, &content.assets());
  // Comparing written JSON covers the whole hierarchy at once. Object keys compare in any order,
  // but arrays compare element by element, so components and children must also come out in the
  // same order.
  const json first = WriteScene(a, writer), second = WriteScene(b, writer);
  EXPECT_EQ(first, second) << first.dump(1) << "\n----\n" << second.dump(1);
  // The copy's references point into the copy, not at the template.
  auto* mover = a.Find("Grove/Tree3")->GetComponent<Mover>();
  EXPECT_EQ(mover->target.get(), a.Find("Grove/Tree3/Crown"));
  // The instance set speed to 5. The template still holding 3 shows that overrides land on the
  // copy and not on the shared template.
  EXPECT_EQ(content.assets().FindTemplate("Tree")->GetComponent<Mover>()->speed, 3.0f);
}

TEST_F(InstanceTest, TemplatesHoldInstancesOfOtherTemplates) {
  // A template whose file is an instance: a variant.
  GameObject* big = content.assets().FindTemplate("BigTree");
  // Fatal, because the lines below dereference the pointer.
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->name(), "BigTree");
  EXPECT_EQ(big->transform().localScale(), Vec3(2, 2, 2));
  auto* bigMover = big->GetComponent<Mover>();
  // Tree has speed 3 and label "tree": the variant's own speed wins, and the label it doesn't
  // mention comes through from Tree.
  EXPECT_EQ(bigMover->speed, 1.0f);
  EXPECT_EQ(bigMover->label, "tree");
  EXPECT_EQ(bigMover->target.get(), &big->transform().Find("Crown")->gameObject());

  // Instances inside a template (a subfolder's file, named by its path).
  GameObject* pair = content.assets().FindTemplate("groves/Pair");
  ASSERT_NE(pair, nullptr);
  GameObject& left = pair->transform().Find("Left")->gameObject();
  GameObject& right = pair->transform().Find("Right")->gameObject();
  EXPECT_EQ(right.GetComponent<Mover>()->label, "right");
  // Right's target leads to its sibling Left, while Left keeps the target Tree gives it, the Crown
  // in its own copy. Each nested instance is resolved separately.
  EXPECT_EQ(right.GetComponent<Mover>()->target.get(), &left);
  EXPECT_EQ(left.GetComponent<Mover>()->target.get(),
            &left.transform().Find("Crown")->gameObject());

  // Placed in a scene, the nested copies point into the scene's copy.
  Scene scene("s");
  Read(scene,
       json::parse(R"({"objects": [{"instance": {"template": "groves/Pair"}, "name": "P"}]})"));
  EXPECT_EQ(scene.Find("P/Right")->GetComponent<Mover>()->target.get(), scene.Find("P/Left"));
  // Event listeners must be redirected like plain references. Invoking the scene copy's event
  // raises the count on the scene's Crown to 1, and the template's Crown stays at 0.
  scene.Find("P/Right")->GetComponent<Mover>()->onHit.Invoke();
  EXPECT_EQ(scene.Find("P/Right/Crown")->GetComponent<Pinger>()->pings, 1);
  EXPECT_EQ(right.transform().Find("Crown")->gameObject().GetComponent<Pinger>()->pings, 0);
}

// One scene object that must be refused, and the error it must give.
struct BadCase {
  const char* object;  // one object of a scene file
  // Compared in full, as a JSON Pointer. A slash inside a key is written ~1 there, so the override
  // key "Crown/Pear" shows up as "Crown~1Pear".
  const char* path;
  // Only has to occur somewhere in the problem text.
  const char* message;
};

// Takes Read and the loaded content from InstanceTest, and adds the parameter on top.
class BadInstance : public InstanceTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInstance, NamesThePathAndTheProblem) {
  const BadCase& c = GetParam();
  Scene scene("bad");
  try {
    // The error may come from reading or from the deferred lookup, and Read runs both, so one try
    // block serves all cases.
    Read(scene, json::parse(std::string(R"({"objects": [)") + c.object + "]}"));
    ADD_FAILURE() << "accepted: " << c.object;
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "inline.json");
    EXPECT_EQ(e.jsonPath(), c.path) << e.what();
    EXPECT_NE(e.problem().find(c.message), std::string::npos) << e.what();
  }
  // Reached after a throw as well. The scene may still hold objects read before the error, and it
  // is put dormant before its destructor runs.
  scene.SetDormant(true);
}

// The cases go from a bad instance reference and a stray key, through bad fields and values, to
// override keys that match nothing in Tree. Component numbers count from zero: Crown has one
// Pinger, so "Crown:Pinger[1]" asks for a second one. The last case is well formed and names a
// missing object, yet the error must still carry the path of the field that held the reference.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInstance,
    ::testing::Values(
        BadCase{R"({"instance": {"template": "Palm"}})", "/objects/0/instance",
                "unknown template \"Palm\""},
        BadCase{R"({"instance": "Tree"})", "/objects/0/instance", "expected a reference"},
        BadCase{R"({"instance": {"template": "Tree"}, "fields": {}})", "/objects/0/fields",
                "unknown field \"fields\" of an instance"},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {":Mover": {"sped": 1}}})",
                "/objects/0/overrides/:Mover/sped", "unknown field \"sped\" of Mover"},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {":Mover": {"speed": "x"}}})",
                "/objects/0/overrides/:Mover/speed", "expected a number"},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {"Branch:Pinger": {}}})",
                "/objects/0/overrides/Branch:Pinger", "template \"Tree\" has no object \"Branch\""},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {"Crown/Pear": {}}})",
                "/objects/0/overrides/Crown~1Pear",
                "template \"Tree\" has no object \"Crown/Pear\""},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {"Trunk:Pinger": {}}})",
                "/objects/0/overrides/Trunk:Pinger",
                "\"Trunk\" of template \"Tree\" has no Pinger"},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {"Crown:Pinger[1]": {}}})",
                "/objects/0/overrides/Crown:Pinger[1]", "has no Pinger number 1"},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {":Jumper": {}}})",
                "/objects/0/overrides/:Jumper", "unknown component type \"Jumper\""},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": {"Crown": {"visible": false}}})",
                "/objects/0/overrides/Crown/visible", "unknown field \"visible\""},
        BadCase{R"({"instance": {"template": "Tree"}, "overrides": []})", "/objects/0/overrides",
                "expected an object"},
        BadCase{
            R"({"instance": {"template": "Tree"}, "overrides": {":Mover": {"target": {"object": "Nowhere"}}}})",
            "/objects/0/overrides/:Mover/target", "no object \"Nowhere\""}),
    [](const auto& info) { return testsupport::CaseName(info.param.message, info.index); });

// 100,000 levels of children, or of a field's lists: refused while reading,
// before anything walks them.
TEST(ContentDepth, NestingTooDeepIsRefusedAtItsPath) {
  constexpr int kLevels = 100000;
  std::string children = R"({"objects": [)";
  // Each round opens an object and an array, two JSON levels, so the limit of 256 is met after
  // about 128 rounds.
  for (int i = 0; i < kLevels; ++i) children += R"({"name": "a", "children": [)";
  for (int i = 0; i < kLevels; ++i) children += "]}";
  children += "]}";
  std::string fields =
      R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"list": )";
  // Here each bracket is one level, all inside a single field value.
  fields += std::string(kLevels, '[') + std::string(kLevels, ']') + "}}]}]}";
  for (const auto& [text, prefix] :
       {std::pair{children, "/objects/0/children/0/children/0/"},
        std::pair{fields, "/objects/0/components/0/fields/list/0/0/"}}) {
    try {
      ParseContentJson(text, "deep.json");
      ADD_FAILURE() << prefix;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "deep.json");
      // rfind from position 0 tests for a prefix. The full path runs to hundreds of steps, so only
      // its start is checked and printed.
      EXPECT_EQ(e.jsonPath().rfind(prefix, 0), 0u) << e.jsonPath().substr(0, 80);
      EXPECT_NE(e.problem().find("nested deeper than 256 levels"), std::string::npos);
    }
  }
}

// A content folder of its own: templates that would contain themselves.
class InstanceCycleTest : public ::testing::Test {
 protected:
  // The name may contain folders, which are created as needed, and an existing file is replaced.
  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // Content reads it.
  void Write(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Names scenes/S.json but doesn't write it; each test supplies its own.
  void Project() {
    Write("project.json", R"({"scenes": [{"name": "S", "file": "scenes/S.json"}]})");
  }

  testsupport::TempDir dir;
  TypeRegistry registry = MakeTestRegistry();
};

TEST_F(InstanceCycleTest, ATemplateThatWouldContainItselfIsRefused) {
  struct Case {
    // Template name to file text; the loop below adds the folder and extension.
    std::map<std::string, std::string> templates;
    const char* file;
    const char* path;
    const char* message;
  };
  // The error belongs to the file that closes the circle. In the second case A holds an instance
  // of B, and B is itself an instance of A, so the fault is reported at B's "/instance" with the
  // chain A -> B -> A.
  const Case cases[] = {
      {{{"A", R"({"name": "A", "children": [{"instance": {"template": "A"}}]})"}},
       "templates/A.json",
       "/children/0/instance",
       "instance cycle: template \"A\" would contain itself (A -> A)"},
      {{{"A",
         R"({"name": "A", "children": [{"name": "x", "children": [{"instance": {"template": "B"}}]}]})"},
        {"B", R"({"instance": {"template": "A"}})"}},
       "templates/B.json",
       "/instance",
       "(A -> B -> A)"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's templates, so each case sees only its own.
    std::filesystem::remove_all(dir / "templates");
    Project();
    Write("scenes/S.json", R"({"objects": []})");
    for (const auto& [name, text] : c.templates) Write("templates/" + name + ".json", text);
    try {
      // The constructor itself must throw: the cycle is found before any scene is opened.
      Content content(dir.path(), registry);
      ADD_FAILURE() << c.message;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), c.file) << e.what();
      EXPECT_EQ(e.jsonPath(), c.path) << e.what();
      EXPECT_NE(e.problem().find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(InstanceCycleTest, ATemplateMayNameItselfInAFieldAndHierarchiesStayShallow) {
  Project();
  // Naming itself is a reference, not a containment: an instance's field names
  // the instance, as a clone's does.
  Write("templates/Self.json", R"({"name": "Self", "components": [
    {"type": "Mover", "fields": {"spawn": {"template": "Self"}}}]})");
  // 100 levels in a template, placed 40 levels down: deeper than allowed.
  std::string deep = R"({"name": "d")";
  // The root and 99 nested children make 100 levels; the closing loop matches them.
  for (int i = 0; i < 99; ++i) deep += R"(, "children": [{"name": "d")";
  for (int i = 0; i < 99; ++i) deep += "}]";
  Write("templates/Deep.json", deep + "}");
  std::string scene =
      R"({"objects": [{"instance": {"template": "Self"}, "name": "Mine"}, {"name": "o")";
  // One root and 39 children make 40 levels, and Deep hangs below the innermost. That gives 140
  // levels against a limit of 128, though neither part exceeds it alone.
  for (int i = 0; i < 39; ++i) scene += R"(, "children": [{"name": "o")";
  scene += R"(, "children": [{"instance": {"template": "Deep"}}])";
  for (int i = 0; i < 39; ++i) scene += "}]";
  Write("scenes/S.json", scene + "}]}");

  Content content(dir.path(), registry);
  Runtime runtime;
  try {
    content.OpenScene(runtime, "S");
    ADD_FAILURE();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "scenes/S.json");
    EXPECT_NE(e.problem().find("objects nest deeper than 128 levels"), std::string::npos)
        << e.what();
  }
  // The same content and runtime go on after the refusal: OpenScene has to read the file again and
  // pick up the new text.
  Write("scenes/S.json", R"({"objects": [{"instance": {"template": "Self"}, "name": "Mine"}]})");
  content.OpenScene(runtime, "S");
  GameObject* mine = runtime.scene().Find("Mine");
  ASSERT_NE(mine, nullptr);
  // The copy's reference to its own template has become a reference to the copy, while the
  // template's still leads to the template.
  EXPECT_EQ(mine->GetComponent<Mover>()->spawn.get(), mine);
  EXPECT_EQ(content.assets().FindTemplate("Self")->GetComponent<Mover>()->spawn.get(),
            content.assets().FindTemplate("Self"));
}

}  // namespace
