// The inspector's field list and edits: what content stores is editable, live
// state and fields marked read-only are shown only.

#include "app/frontend/DevTools.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/economy/Build.h"
#include "game/economy/Variables.h"
#include "tests/game/GameFixture.h"

namespace {

// Each test opens the game through the fixture, lists a live component's fields with
// InspectFields, then tries EditField on that same component and reads the member back.
class DevToolsTest : public gametest::GameFixture {
 protected:
  // The result points into `fields`, so the caller must keep that vector alive and unchanged while
  // using it. An unknown name gives null, hence the ASSERT_NE before each dereference.
  static const driftwood::InspectedField* Find(const std::vector<driftwood::InspectedField>& fields,
                                               const std::string& name) {
    const auto it =
        std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
  }
};

TEST_F(DevToolsTest, ReadOnlyFieldsAreShownAndNotEdited) {
  Open();
  Frames(80);  // the build shop has counted its rows
  Build* build = Build::Instance();
  // The edit below tries 6, so a write that slipped through would show against this 4.
  ASSERT_EQ(build->buildObjectsLength, 4);

  const auto fields = driftwood::InspectFields(*build, *content);
  const auto* length = Find(fields, "buildObjectsLength");
  ASSERT_NE(length, nullptr);
  EXPECT_TRUE(length->readOnly);
  EXPECT_EQ(length->value, 4);
  // Fields of the shared shop base are listed too, and stay editable.
  const auto* container = Find(fields, "ShopContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->readOnly);

  EXPECT_EQ(driftwood::EditField(*build, *content, "buildObjectsLength", 6),
            "buildObjectsLength is shown, not edited");
  EXPECT_EQ(build->buildObjectsLength, 4);
  // The name lacks the "s" of buildObjectsLength: an unknown field gets its own message, distinct
  // from the read-only refusal.
  EXPECT_EQ(driftwood::EditField(*build, *content, "buildObjectLength", 6),
            "Build has no field \"buildObjectLength\"");
}

TEST_F(DevToolsTest, StoredFieldsAreEditedAndBadValuesReported) {
  Open();
  auto* variables = runtime->scene().FindObjectOfType<Variables>();
  ASSERT_NE(variables, nullptr);
  const auto fields = driftwood::InspectFields(*variables, *content);
  const auto* interval = Find(fields, "autoSaveInterval");
  ASSERT_NE(interval, nullptr);
  EXPECT_FALSE(interval->readOnly);

  // An empty string means the edit was accepted; any other text is the reason it was refused.
  EXPECT_EQ(driftwood::EditField(*variables, *content, "autoSaveInterval", 5.0), "");
  EXPECT_FLOAT_EQ(variables->autoSaveInterval, 5.0f);
  EXPECT_NE(driftwood::EditField(*variables, *content, "autoSaveInterval", "soon"), "");
  // Still 5 from the accepted edit: text offered to a float field must leave the old value, not
  // reset it to 0.
  EXPECT_FLOAT_EQ(variables->autoSaveInterval, 5.0f);
}

}  // namespace
