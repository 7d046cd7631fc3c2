/*
 * Covers the colour of primitives that share a material, the indexed points of a line, and sprites
 * loaded from PNG and JSON files. The sprite tests write small files into a temporary folder, load
 * them, and check either the resulting sprite or the error text that Load fills in.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

TEST(MeshRendererTest, PrimitiveIsNamedAfterItsShapeAndTintsOnlyItself) {
  Runtime runtime;
  Material shared;
  shared.color = {0.5f, 1, 1, 1};
  GameObject* a = CreatePrimitive(runtime.scene(), PrimitiveType::Capsule);
  GameObject* b = CreatePrimitive(runtime.scene(), PrimitiveType::Capsule);
  EXPECT_EQ(a->name(), "Capsule");
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();
  // Both renderers point at one material, so a tint written into the material itself would show on
  // both.
  ra->material = rb->material = &shared;
  ra->color = {0, 180.0f / 255.0f, 0, 1};
  EXPECT_EQ(ra->finalColor(), (Color{0, 180.0f / 255.0f, 0, 1}));
  // rb has no colour of its own set, so it still shows the material's, with red at 0.5.
  EXPECT_EQ(rb->finalColor(), (Color{0.5f, 1, 1, 1}));
}

TEST(LineRendererTest, PointsByIndexWithOutOfRangeRefused) {
  Runtime runtime;
  auto* line = runtime.scene().CreateObject("Arc")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(2), Vec3(1, 2, 3));
  // Points that were never set read as the origin.
  EXPECT_EQ(line->GetPosition(0), Vec3(0));
  LogCapture log;
  // Index 3 equals the count, one past the last point: the call logs a single line and goes no
  // further.
  line->SetPosition(3, {9, 9, 9});
  EXPECT_EQ(log.lines().size(), 1u);
  line->SetPositionCount(1);
  EXPECT_EQ(line->positionCount(), 1);
  // A negative count ends up as zero points.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST(SpriteTest, SizeFromThePngHeaderAndBadFilesNamed) {
  testsupport::TempDir dir;
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                               'I',  'H', 'D', 'R', 0,    0,    1,    0,    0, 0, 0, 64};
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before Load opens it. Binary mode keeps the line-ending bytes as they are on every platform.
  std::ofstream(dir / "coin.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png), sizeof png);
  std::ofstream(dir / "fake.png") << "GIF89a not a png at all";
  std::string error;
  // The file is just these 24 bytes with no image data, so a successful load shows that the header
  // is enough to give the size.
  auto sprite = Sprite::Load(dir / "coin.png", error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->width(), 256);
  EXPECT_EQ(sprite->height(), 64);
  EXPECT_EQ(sprite->name(), "coin.png");
  EXPECT_FALSE(Sprite::Load(dir / "fake.png", error));
  EXPECT_NE(error.find("fake.png: not a PNG file"), std::string::npos) << error;
}

TEST(SpriteTest, AJsonFileNamesAnIconGlyphAndAMissingNameIsRefused) {
  testsupport::TempDir dir;
  std::ofstream(dir / "coins.json") << R"({"glyph": "monetization_on"})";
  // This is valid JSON whose glyph is empty, while broken.json does not parse at all; both must be
  // refused.
  std::ofstream(dir / "empty.json") << R"({"glyph": ""})";
  std::ofstream(dir / "broken.json") << "{";
  std::string error;
  auto coins = Sprite::Load(dir / "coins.json", error);
  ASSERT_TRUE(coins) << error;
  EXPECT_EQ(coins->glyph(), "monetization_on");
  // An icon glyph has no pixel size to read from the file, and the sprite reports itself as
  // square.
  EXPECT_EQ(coins->width(), coins->height());
  for (const char* bad : {"empty.json", "broken.json"}) {
    // Cleared on each pass so that the message of the previous file cannot satisfy the search for
    // this one's name.
    error.clear();
    EXPECT_FALSE(Sprite::Load(dir / bad, error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
}

}  // namespace
