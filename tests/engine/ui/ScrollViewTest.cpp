/*
 * Checks a scrolling list from layout to touch: a vertical layout stacks rows and sets the
 * content's height, and the scroll view takes its range from that height. Touches are fed in and
 * frames stepped, since a layout change or a touch is taken up by a frame. The checks then read
 * row rectangles, the offset and click counts.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A 400 x 500 view over five 200-unit rows with 10 units between them.
struct Shop {
  // Members initialize in the order they are declared, and each initializer uses earlier ones, so
  // ui must stay first and view ahead of content.
  uitest::UiScene ui;
  GameObject* view = ui.Place("View", 100, 100, 400, 500);
  ScrollView* scroll = view->AddComponent<ScrollView>();
  GameObject* content = ui.Place("Content", 0, 0, 400, 0, view);
  VerticalLayout* layout = content->AddComponent<VerticalLayout>();
  std::vector<Button*> rows;
  Shop() {
    layout->spacing = 10;
    layout->paddingTop = 20;
    layout->fitHeight = true;
    scroll->content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 5; ++i)
      rows.push_back(ui.Place("Row", 0, 0, 50, 200, content)->AddComponent<Button>());
    // The content starts with a height of 0; this frame lets the layout stack the rows and fit the
    // height before a test reads them.
    ui.Frame();
  }
};

TEST(VerticalLayoutTest, StacksActiveRowsFromTheTop) {
  Shop s;
  EXPECT_FLOAT_EQ(s.layout->contentHeight(), 20 + 5 * 200 + 4 * 10);
  const Rect first = s.rows[0]->GetComponent<RectTransform>()->ScreenRect();
  const Rect second = s.rows[1]->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_EQ(first, (Rect{100, 600 - 20 - 200, 400, 200})) << "spans the width, below the padding";
  EXPECT_FLOAT_EQ(second.y + second.height, first.y - 10);

  s.rows[0]->gameObject().SetActive(false);
  s.ui.Frame();
  EXPECT_EQ(s.rows[1]->GetComponent<RectTransform>()->ScreenRect(), first)
      << "inactive rows take no room";
}

TEST(ScrollViewTest, DragScrollsWithinTheContentAndClipsPresses) {
  Shop s;
  // The content's 1060 units less the 500 the view shows leave 560 to scroll.
  EXPECT_FLOAT_EQ(s.scroll->maxOffset(), 1060 - 500);
  int lastClicks = 0;
  s.rows[4]->onClick.AddListener([&] { ++lastClicks; });

  // The last row is below the viewport: a press there is not its click.
  const Rect hidden = s.rows[4]->GetComponent<RectTransform>()->ScreenRect();
  // Without this the tap below would prove nothing. The last row's top is at 580 - 4 * 210 = -260,
  // well under the view's bottom edge at 100.
  ASSERT_LT(hidden.y + hidden.height, 100.0f);
  s.ui.Tap({300, hidden.center().y});
  EXPECT_EQ(lastClicks, 0);

  // Drag up by 2000 pixels on the view's padding strip: clamped to the end.
  InputFeed::TouchDown(0, {300, 590});
  s.ui.Frame();
  InputFeed::TouchMove(0, {300, 2590});
  s.ui.Frame();
  InputFeed::TouchUp(0);
  s.ui.Frame();
  EXPECT_FLOAT_EQ(s.scroll->offset(), s.scroll->maxOffset());
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0.0f);

  const Rect shown = s.rows[4]->GetComponent<RectTransform>()->ScreenRect();
  // The row's bottom was at -460, and the full offset of 560 lifts it to 100.
  EXPECT_FLOAT_EQ(shown.y, 100.0f) << "the last row sits on the view's bottom edge";
  s.ui.Tap(shown.center());
  EXPECT_EQ(lastClicks, 1);

  // The normalized position runs against the offset: 1 is the top of the content, 0 its end.
  s.scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(s.scroll->offset(), 0.0f);
  s.scroll->ScrollBy(-50);
  EXPECT_FLOAT_EQ(s.scroll->offset(), 0.0f);
}

}  // namespace
