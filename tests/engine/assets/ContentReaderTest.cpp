/*
 * Feeds scene and data asset JSON to the content reader, mostly malformed, and checks that the
 * error names the file, the place in the JSON and the problem. Reading has two phases that share a
 * read context: the objects and their plain fields come first, and references are settled by
 * RunDeferred, once the objects they may name exist. Scene objects are read inside an activation
 * batch, so nothing wakes before both phases are done. The last test reads well-formed physics
 * components and checks the values that arrive.
 */
#include "engine/assets/ContentReader.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/CaseName.h"
#include "tests/support/ContentTestTypes.h"

using namespace engine;
using namespace contenttest;

namespace {

// One malformed scene with the error it must cause. The path is compared exactly and is a JSON
// pointer, with list positions counted from 0; it is empty when the text cannot be parsed at all,
// since there is no element to point at. The message need only occur somewhere in the problem
// text.
struct BadCase {
  const char* scene;  // the objects of a scene file
  const char* path;
  const char* message;
};

// GoogleTest builds a new fixture for each case, so no case sees a registry or content that an
// earlier failed read has touched.
class MalformedContent : public ::testing::TestWithParam<BadCase> {
 protected:
  TypeRegistry registry = MakeTestRegistry();
  // Built from the registry, so it has to be declared after it; members are constructed in the
  // order of declaration and destroyed in reverse.
  Content content{ContentDir(), registry};
};

TEST_P(MalformedContent, NamesFilePathAndProblemAndWakesNothing) {
  const BadCase& c = GetParam();
  // The log lives outside the fixture, so entries from earlier tests are dropped before this read;
  // the check at the end then speaks for this case alone.
  gLog.clear();
  Scene scene("bad");
  try {
    {
      // The batch has a block of its own so that it closes before the outer handler runs, and the
      // scene is declared outside the try so that it is still alive when the log is checked.
      Scene::ActivationBatch batch(scene);
      try {
        ContentReadContext ctx("bad.json", registry, &content.assets());
        // The file name given here and to the context only labels errors; the text comes from the
        // case and no such file is opened.
        ReadSceneObjects(ParseContentJson(c.scene, "bad.json"), scene, content.names(), ctx);
        // Reference cases fail here or later than the plain field cases, because a name can be
        // looked up only after the whole object list is read. An object may therefore refer to one
        // that stands after it in the list.
        ctx.RunDeferred();
      } catch (...) {
        // Objects read before the error are already in the scene, and the batch closes as the
        // error leaves this block. Making the scene dormant first keeps those half-read objects
        // from waking at that moment. The error is then thrown on unchanged for the checks below.
        scene.SetDormant(true);
        throw;
      }
    }
    // Reached when the reader raised no error, so a malformed scene that is accepted fails the
    // test and does not slip past the checks in the handler.
    ADD_FAILURE() << "accepted: " << c.scene;
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "bad.json");
    EXPECT_EQ(e.jsonPath(), c.path) << e.what();
    EXPECT_NE(e.problem().find(c.message), std::string::npos) << e.what();
  }
  // Waking components write to this log, so an empty one shows that no object of the refused scene
  // woke, not even those read before the error.
  EXPECT_TRUE(gLog.empty());
}

// The cases run from the outer form of the file through objects, components and fields to
// references and hook calls. The path names the innermost element at fault: in the mask [3, 32]
// layer 3 is valid and 32 is not, so it ends in mask/1. The count 3000000000 is whole but exceeds
// 2147483647, the largest 32-bit int. Two objects may share the name "A"; the error comes when a
// third refers to it, and points at the reference, not at the objects. A hook's argument count is
// reported at its method, a wrong argument at its own position.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedContent,
    ::testing::Values(
        BadCase{"{\"objects\": [", "", "not valid JSON"},
        BadCase{"{\"objects\": [1e999]}", "", "a number is out of range"},
        BadCase{R"({"objects": {}})", "/objects", "expected a list of objects"},
        BadCase{R"({"things": []})", "/things", "unknown field \"things\" of a scene"},
        BadCase{R"({"objects": [{"tag": "Player"}]})", "/objects/0/name", "expected a string"},
        BadCase{R"({"objects": [{"name": "a/b"}]})", "/objects/0/name", "hold no \"/\""},
        BadCase{R"({"objects": [{"name": "A", "tag": "Boss"}]})", "/objects/0/tag",
                "unknown tag \"Boss\""},
        BadCase{R"({"objects": [{"name": "A", "layer": 40}]})", "/objects/0/layer",
                "outside 0..31"},
        BadCase{R"({"objects": [{"name": "A", "layer": "Water"}]})", "/objects/0/layer",
                "unknown layer"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Jumper"}]}]})",
                "/objects/0/components/0/type", "unknown component type \"Jumper\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"sped": 1}}]}]})",
            "/objects/0/components/0/fields/sped", "unknown field \"sped\" of Mover"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]}]})",
            "/objects/0/components/0/fields/speed", "expected a number, got the string"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"count": 2.5}}]}]})",
            "/objects/0/components/0/fields/count", "expected a whole number"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"count": 3000000000}}]}]})",
            "/objects/0/components/0/fields/count", "out of range"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"mode": "Warp"}}]}]})",
            "/objects/0/components/0/fields/mode", "\"Warp\" is not a value of"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"v3": [1, 2]}}]}]})",
            "/objects/0/components/0/fields/v3", "expected a list of 3"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"tint": "#GG0000"}}]}]})",
            "/objects/0/components/0/fields/tint", "expected a colour"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"mask": [3, 32]}}]}]})",
            "/objects/0/components/0/fields/mask/1", "outside 0..31"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"triple": [1]}}]}]})",
            "/objects/0/components/0/fields/triple", "expected a list of 3"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"stats": {"mana": 1}}}]}]})",
            "/objects/0/components/0/fields/stats/mana", "unknown field \"mana\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"target": {"object": "Nobody"}}}]}]})",
            "/objects/0/components/0/fields/target", "reference to nothing: no object \"Nobody\""},
        BadCase{
            R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "B", "components": [{"type": "Mover", "fields": {"target": {"object": "A"}}}]}]})",
            "/objects/2/components/0/fields/target", "duplicate object path \"A\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"target": "A"}}]}]})",
            "/objects/0/components/0/fields/target", "expected a reference"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"target": {"asset": "Coins"}}}]}]})",
            "/objects/0/components/0/fields/target", "wrong kind of reference \"asset\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"pinger": {"component": "A:Mover"}}}]}]})",
            "/objects/0/components/0/fields/pinger", "is a Mover, not a Pinger"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"pinger": {"component": "A:Pinger"}}}]}]})",
            "/objects/0/components/0/fields/pinger", "\"A\" has no Pinger"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"counter": {"asset": "Speed"}}}]}]})",
            "/objects/0/components/0/fields/counter", "is a FloatVariable, not a IntVariable"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"counter": {"asset": "Cash"}}}]}]})",
            "/objects/0/components/0/fields/counter", "no data asset is called \"Cash\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"blob": {"blob": "../project.json"}}}]}]})",
            "/objects/0/components/0/fields/blob", "may not climb out"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"blob": {"blob": "/etc/passwd"}}}]}]})",
            "/objects/0/components/0/fields/blob", "relative to blobs/"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"blob": {"sound": "a.wav"}}}]}]})",
            "/objects/0/components/0/fields/blob", "unknown kind of reference \"sound\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"spawn": {"template": "Barrel"}}}]}]})",
            "/objects/0/components/0/fields/spawn", "no template \"Barrel\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Fly"}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/method", "Mover has no method \"Fly\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Add"}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/method", "takes an argument"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Add", "arg": "x"}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/arg", "expected a whole number"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Twice"}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/method",
            "method \"Twice\" takes 2 arguments; give them as \"args\": [...]"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Twice", "arg": 2}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/method", "takes 2 arguments; give them as"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Twice", "args": [1, 2, 3]}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/method", "not 3 arguments"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Twice", "args": [1, "x"]}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/args/1", "expected a whole number"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Twice", "args": 1}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/args", "expected a list of arguments"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Add", "arg": 1, "args": [1]}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0", "either \"arg\" or \"args\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Poke", "args": [null, 1]}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/args/0", "needs an object or component"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Poke", "args": [{"component": "A:Mover"}, 1]}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/args/0", "is a Mover, not a Pinger"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Add", "args": []}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/method", "takes an argument"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Jumper", "method": "Add"}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/target", "unknown component type \"Jumper\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"onHit": [{"target": "A:Mover", "method": "Add", "delay": 1}]}}]}]})",
            "/objects/0/components/0/fields/onHit/0/delay", "unknown key \"delay\""}),
    // Messages repeat between cases; the index keeps the names apart.
    [](const auto& info) { return testsupport::CaseName(info.param.message, info.index); });

// Covers three refusals outside scene files: a data asset that refers to a scene object, a data
// asset file that sets a run-time field, and a project directory without its project file. The
// first is found in the deferred phase and the second while the fields are read, so the two are
// caught at different calls.
TEST(ContentProject, BadProjectFilesAreRefused) {
  // Data assets cannot refer to scene objects: they outlive scenes.
  TypeRegistry registry = MakeTestRegistry();
  // Built directly on the content directory, since reading a data asset needs the registry and the
  // database but no open scene.
  AssetDatabase db(registry, ContentDir());
  ContentReadContext ctx("assets/X.json", registry, &db);
  // Creating an asset and reading its fields are separate calls. This one picks the class by the
  // "type" name.
  auto asset = CreateDataAsset(
      nlohmann::json::parse(
          R"({"type": "GameObjectVariable", "fields": {"_defaultValue": {"object": "A"}}})"),
      ctx);
  // The JSON may leave out "type" here because the object already exists. The bad reference is not
  // reported yet: this call stands outside the try, so an error thrown here would fail the test.
  ReadDataAssetFields(nlohmann::json::parse(R"({"fields": {"_defaultValue": {"object": "A"}}})"),
                      *asset, ctx);
  try {
    // Resolves the stored reference, which is when the object name is found to have no place in a
    // data asset.
    ctx.RunDeferred();
    ADD_FAILURE();
  } catch (const ContentError& e) {
    // The path starts at the fields, as the asset is the root of its own JSON; there is no object
    // or component index in front as there is in a scene.
    EXPECT_EQ(e.jsonPath(), "/fields/_defaultValue");
    EXPECT_NE(e.problem().find("data assets can only refer to templates"), std::string::npos);
  }
  // Run-time state is not content.
  ContentReadContext ctx2("assets/Y.json", registry, &db);
  auto json = nlohmann::json::parse(R"({"type": "IntVariable", "fields": {"_originalValue": 4}})");
  auto other = CreateDataAsset(json, ctx2);
  // The field is refused as it is read, so unlike the reference above this needs no RunDeferred.
  EXPECT_THROW(ReadDataAssetFields(json, *other, ctx2), ContentError);
  // A project without its file.
  EXPECT_THROW(Content(std::string(DRIFTWOOD_TEST_DATA) + "/nowhere", registry), ContentError);
}

}  // namespace

namespace {

// Builds the scene in the runtime's own scene from inline JSON, in the same order as a real load:
// batch, read, deferred references, then the end of the batch.
TEST(ContentEngineTypes, PhysicsComponentsLoadWithInheritedFields) {
  TypeRegistry registry = MakeTestRegistry();
  Content content(ContentDir(), registry);
  // Declared after the content and the registry, so it is destroyed first and its scene goes while
  // both still exist.
  Runtime runtime;
  Scene& scene = runtime.scene();
  {
    Scene::ActivationBatch batch(scene);
    ContentReadContext ctx("inline.json", registry, &content.assets());
    // The constraint is written as the name of an enum value and the size as a list of three
    // numbers; the whole number 3 is accepted for a float field.
    ReadSceneObjects(nlohmann::json::parse(R"({"objects": [{"name": "Box", "components": [
        {"type": "Rigidbody", "fields": {"mass": 3, "constraints": "FreezeRotation"}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 1]}}]}]})"),
                     scene, content.names(), ctx);
    // Has to run before the batch closes, so that components do not wake with unresolved
    // references.
    ctx.RunDeferred();
  }
  auto* body = scene.Find("Box")->GetComponent<Rigidbody>();
  auto* box = scene.Find("Box")->GetComponent<BoxCollider>();
  // Stops the test here if either component is missing, because the lines below dereference both.
  ASSERT_TRUE(body && box);
  EXPECT_EQ(body->mass, 3.0f);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, Vec3(2, 1, 1));
}

}  // namespace
