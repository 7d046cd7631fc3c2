// The carried column's "n / max" label and its one light vibration, on the island.

#include "game/resources/CarriedColumnLabel.h"

#include <gtest/gtest.h>

#include "game/core/GamePreferences.h"
#include "game/resources/PlayerCollectable.h"
#include "tests/game/GameFixture.h"

namespace {

// Each test starts from a launched island and fills the player's real column, so the limit of 12
// comes from the game's own setup.
class CarriedColumnLabelTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    Frames(200);  // past the splash
    stack = Get<PlayerCollectable>("Player");
    label = Find("Canvas/CarryCounter/Label");
  }
  // The items go straight into the column without being picked up from the ground; the two frames
  // let the label and the vibration react to the new count.
  void Carry(int n) {
    for (int i = 0; i < n; ++i) stack->Collect(stack->transform().position(), ResourceType::Type3);
    Frames(2);
  }
  // Total since the start of the test, so callers compare it with a value read before they carry
  // anything.
  size_t Vibrations() const { return vibrator.calls().size(); }

  PlayerCollectable* stack = nullptr;
  engine::GameObject* label = nullptr;
};

TEST_F(CarriedColumnLabelTest, AFullColumnShowsItsCountAndVibratesOnceWhileItStaysFull) {
  Asset<GamePreferences>("GamePreferences")->Vibration = true;
  const size_t before = Vibrations();
  // 11 is the highest count that must still leave the label hidden; the next item makes 12 and
  // fills the column.
  Carry(11);
  EXPECT_FALSE(label->activeInHierarchy()) << "shown before the column is full";
  EXPECT_EQ(Vibrations(), before);

  Carry(1);
  ASSERT_TRUE(label->activeInHierarchy());
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "12 / 12");
  EXPECT_EQ(Vibrations(), before + 1);
  Frames(60);
  EXPECT_EQ(Vibrations(), before + 1) << "one vibration per filling, not per frame";
}

TEST_F(CarriedColumnLabelTest, NoVibrationWhenItIsSwitchedOff) {
  Asset<GamePreferences>("GamePreferences")->Vibration = false;
  const size_t before = Vibrations();
  Carry(12);
  EXPECT_TRUE(label->activeInHierarchy());
  EXPECT_EQ(Vibrations(), before);
}

}  // namespace
