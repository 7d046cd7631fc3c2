/*
 * Checks values that scripts share through content assets. Each Content plays the part of one run:
 * a test loads an asset, changes it through its pointer, drops the Content and loads again to see
 * the stored value return. GenericReference is tried first by hand, then read from JSON, with
 * UseConstant choosing whether Value goes to its own constant or to the linked variable. The field
 * markers are checked at compile time, so a wrong one stops the build.
 */
#include "game/core/GenericVariable.h"

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "game/core/FloatVariable.h"
#include "game/core/GenericReference.h"
#include "game/core/IntVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/core/ShowOnlyAttribute.h"
#include "game/core/TagAttribute.h"
#include "tests/support/ContentTestTypes.h"

using namespace engine;

namespace {

// Two users of one counter, as the stack and the market share a resource count.
struct Counter {
  IntVariable* variable;
  void Add(int n) { variable->_originalValue += n; }
  int Read() const { return variable->Value(); }
};

TEST(GenericVariable, RunTimeWritesAreGoneAtTheNextRunAndSharedWithinOne) {
  TypeRegistry registry = contenttest::MakeTestRegistry();
  {
    Content run(contenttest::ContentDir(), registry);
    auto* coins = run.assets().Get<IntVariable>("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 3);
    Counter stack{coins}, market{coins};
    coins->Value(7);
    // Add writes _originalValue directly, yet the market reads 7 + 2 = 9, because both counters
    // point at the same loaded variable.
    stack.Add(2);
    EXPECT_EQ(market.Read(), 9);
    EXPECT_EQ(coins->_defaultValue, 3);  // the stored value is never written
  }
  Content nextRun(contenttest::ContentDir(), registry);
  EXPECT_EQ(nextRun.assets().Get<IntVariable>("Coins")->Value(), 3);
}

TEST(MaterialVariable, HoldsAMaterialFromContentAndResetsEachRun) {
  TypeRegistry registry = contenttest::MakeTestRegistry();
  // Declared outside the first run's block, so it outlives the variable that is pointed at it.
  Material other;
  {
    Content run(contenttest::ContentDir(), registry);
    auto* sale = run.assets().Get<MaterialVariable>("SaleMaterial");
    ASSERT_NE(sale, nullptr);
    ASSERT_NE(sale->Value(), nullptr);
    EXPECT_EQ(sale->Value()->name(), "Sand");
    EXPECT_NE(sale->Value()->texture, nullptr);
    sale->Value(&other);
  }
  Content nextRun(contenttest::ContentDir(), registry);
  const Material* reset = nextRun.assets().Get<MaterialVariable>("SaleMaterial")->Value();
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->name(), "Sand");
}

TEST(GenericReference, SwitchesFromConstantToVariable) {
  GenericReference<float> fresh;
  EXPECT_TRUE(fresh.UseConstant);
  GenericReference<float> ref(2.5f);
  EXPECT_TRUE(ref.UseConstant);
  EXPECT_EQ(ref.Value(), 2.5f);
  ref.Value(3.0f);
  EXPECT_EQ(ref.ConstantValue, 3.0f);

  FloatVariable speed;
  speed._defaultValue = 4.0f;
  // No Content loads this variable, so the test calls OnEnable itself, after setting the default
  // that Value then returns.
  speed.OnEnable();
  ref.UseConstant = false;
  // An unlinked reference throws instead of falling back to its constant, which still holds 3.
  EXPECT_THROW(ref.Value(), std::logic_error);  // no variable linked yet
  ref.Variable = &speed;
  EXPECT_EQ(ref.Value(), 4.0f);
  // With UseConstant off the write goes through to speed, and the constant keeps its 3.
  ref.Value(6.0f);
  EXPECT_EQ(speed.Value(), 6.0f);
  EXPECT_EQ(ref.ConstantValue, 3.0f);
}

// A reference is a plain record: content gives it in place with a linked variable.
struct Holder : public Component {
  GenericReference<float> speed;
  BOOST_DESCRIBE_CLASS(Holder, (), (speed), (), ())
};

TEST(GenericReference, ReadsFromContentWithItsVariable) {
  TypeRegistry registry = contenttest::MakeTestRegistry();
  // The type must be registered before the JSON below names it.
  registry.AddComponent<Holder>("Holder");
  Content content(contenttest::ContentDir(), registry);
  Scene scene;
  ContentReadContext ctx("inline.json", registry, &content.assets());
  ReadSceneObjects(nlohmann::json::parse(R"({"objects": [{"name": "A", "components": [
      {"type": "Holder", "fields": {"speed": {"UseConstant": false, "Variable": {"asset": "Speed"}}}}]}]})"),
                   scene, content.names(), ctx);
  ctx.RunDeferred();
  // The 4 can only come from the Speed asset, as the JSON gives no constant.
  EXPECT_EQ(scene.Find("A")->GetComponent<Holder>()->speed.Value(), 4.0f);
}

// Markers are metadata only.
struct Marked {
  std::string targetTag = "Player";
  int length = 0;
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"targetTag", TagAttribute{true}},
      engine::FieldAttribute{"length", ShowOnlyAttribute{}}};
};
BOOST_DESCRIBE_STRUCT(Marked, (), (targetTag, length))
static_assert(HasFieldAttribute<Marked, ShowOnlyAttribute>("length"));
// A lookup has to match both the field's name and the marker's type.
static_assert(!HasFieldAttribute<Marked, ShowOnlyAttribute>("targetTag"));
static_assert(FindFieldAttribute<Marked, TagAttribute>("targetTag")->UseDefaultTagFieldDrawer);
static_assert(!HasFieldAttribute<Marked, TagAttribute>("length"));
// The flag is off by default, so the true found on targetTag came from its declaration.
static_assert(!TagAttribute{}.UseDefaultTagFieldDrawer);

}  // namespace
