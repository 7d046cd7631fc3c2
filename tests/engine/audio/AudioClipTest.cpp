/*
 * Checks how WAV and Ogg sounds become float samples, and what error text comes back when the
 * bytes are refused. The WAV input is made in memory: a WavLayout describes the file, MakeWav
 * turns it into bytes, and FromWav decodes them. Bad WAV cases start from a valid layout and spoil
 * it through With, or cut the finished bytes short. The Ogg tests instead use a real sound from
 * the game's content folder, whole, cut or under a wrong extension.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Low byte first, as RIFF stores numbers: 0x4000 becomes 00 40.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, static_cast<uint16_t>(v));
  Put16(b, static_cast<uint16_t>(v >> 16));
}
// Copies exactly four characters without a terminator, which is why "fmt " carries its trailing
// space.
void Tag(std::vector<uint8_t>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// The defaults describe a valid 16-bit mono PCM file, with no samples yet.
struct WavLayout {
  uint16_t format = 1, channels = 1, bits = 16;
  uint32_t rate = 8000;
  std::vector<uint8_t> data;
  bool extraChunk = false;
  // Added to the correct values in the header, so that it can contradict the data; 0 keeps it
  // truthful.
  int blockAlignDelta = 0;
  int dataSizeDelta = 0;
};

std::vector<uint8_t> MakeWav(const WavLayout& s) {
  std::vector<uint8_t> b;
  b.reserve(64 + s.data.size());
  Tag(b, "RIFF");
  // Room for the total size, filled in at the end when the length is known.
  Put32(b, 0);
  Tag(b, "WAVE");
  if (s.extraChunk) {  // an odd-sized chunk before the format: padded
    Tag(b, "LIST");
    // The size says 3 although four bytes follow: the pad byte isn't counted. A reader that skips
    // only three would look for the next chunk one byte early.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
  }
  Tag(b, "fmt ");
  Put32(b, 16);
  Put16(b, s.format);
  Put16(b, s.channels);
  Put32(b, s.rate);
  // Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4.
  Put32(b, s.rate * s.channels * s.bits / 8);
  Put16(b, static_cast<uint16_t>(s.channels * s.bits / 8 + s.blockAlignDelta));
  Put16(b, s.bits);
  Tag(b, "data");
  Put32(b, static_cast<uint32_t>(static_cast<int>(s.data.size()) + s.dataSizeDelta));
  b.insert(b.end(), s.data.begin(), s.data.end());
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  std::memcpy(b.data() + 4, &riff, 4);
  return b;
}

TEST(AudioClipTest, ReadsSixteenBitStereoAndEightBitMono) {
  WavLayout stereo;
  stereo.channels = 2;
  stereo.extraChunk = true;
  // Frames (0x4000, 0x8000) and (0x7FFF, 0x0000): 0.5, -1, ~1, 0.
  stereo.data = {0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F, 0x00, 0x00};
  std::string error;
  auto clip = AudioClip::FromWav(MakeWav(stereo), "step.wav", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frames(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f);
  ASSERT_EQ(clip->samples().size(), 4u);
  EXPECT_FLOAT_EQ(clip->samples()[0], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[1], -1.0f);
  // 0x7FFF is 32767 of 32768, just short of 1, so an exact comparison would fail.
  EXPECT_NEAR(clip->samples()[2], 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(clip->samples()[3], 0.0f);
  EXPECT_EQ(clip->name(), "step.wav");

  WavLayout mono;
  mono.bits = 8;
  // 8-bit WAV samples are unsigned with silence at 128, so 0 is the lowest value and 128 decodes
  // to zero.
  mono.data = {0, 128, 255};
  clip = AudioClip::FromWav(MakeWav(mono), "m", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->frames(), 3);
  EXPECT_FLOAT_EQ(clip->samples()[0], -1.0f);
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.0f);
}

struct BadCase {
  const char* what;
  WavLayout layout;
  size_t truncateTo;  // 0: keep the whole file
  const char* message;
};

class BadWavTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWavTest, IsRefusedWithAClearMessage) {
  const BadCase& c = GetParam();
  auto bytes = MakeWav(c.layout);
  // Cut after the header was written, so its sizes still promise the full file.
  if (c.truncateTo) bytes.resize(c.truncateTo);
  std::string error;
  EXPECT_FALSE(AudioClip::FromWav(bytes, "x", error));
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

// The base is four zero bytes, two whole 16-bit mono frames, so a refusal comes from the change
// alone. Only lambdas without captures convert to the plain function pointer.
WavLayout With(void (*change)(WavLayout&)) {
  WavLayout s;
  s.data = {0, 0, 0, 0};
  change(s);
  return s;
}

// Lengths are chosen so that one check is hit at a time. Six bytes are two whole 24-bit frames and
// twelve are one frame of six channels, while dropping one byte of four leaves half a frame.
// Cutting at 36 keeps the 12-byte RIFF header and the 24-byte format chunk, but no data chunk;
// cutting at 4 leaves just the RIFF tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWavTest,
    ::testing::Values(
        BadCase{"float", With([](WavLayout& s) { s.format = 3; }), 0, "not PCM"},
        BadCase{"24 bit", With([](WavLayout& s) {
                  s.bits = 24;
                  s.data.resize(6);
                }),
                0, "24 bits"},
        BadCase{"six channels", With([](WavLayout& s) {
                  s.channels = 6;
                  s.data.resize(12);
                }),
                0, "6 channels"},
        BadCase{"zero rate", With([](WavLayout& s) { s.rate = 0; }), 0, "sample rate 0"},
        BadCase{"block align", With([](WavLayout& s) { s.blockAlignDelta = 1; }), 0, "block align"},
        BadCase{"data too long", With([](WavLayout& s) { s.dataSizeDelta = 100; }), 0,
                "runs past the end"},
        BadCase{"partial frame", With([](WavLayout& s) { s.data.pop_back(); }), 0,
                "whole number of frames"},
        BadCase{"no data", With([](WavLayout&) {}), 36, "no data chunk"},
        BadCase{"not riff", With([](WavLayout&) {}), 4, "not a RIFF WAVE file"}),
    [](const auto& info) { return testsupport::CaseName(info.param.what); });

TEST(AudioClipTest, LoadNamesTheFileInItsError) {
  testsupport::TempDir dir;
  std::ofstream(dir / "bad.wav") << "hello";
  std::string error;
  EXPECT_FALSE(AudioClip::LoadWav(dir / "bad.wav", error));
  EXPECT_NE(error.find("bad.wav: not a RIFF WAVE file"), std::string::npos) << error;
  EXPECT_FALSE(AudioClip::LoadWav(dir / "missing.wav", error));
  EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

}  // namespace

namespace {

// A file that can't be opened gives an empty vector, so callers check the size.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kTick =
    std::filesystem::path(DRIFTWOOD_CONTENT_DIR) / "sounds/pickup.ogg";

TEST(AudioClipTest, DecodesTheGamesOggSound) {
  std::string error;
  auto clip = AudioClip::Load(kTick, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), "pickup.ogg");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_GT(clip->length(), 0.1f);
  EXPECT_LT(clip->length(), 2.0f);
  float peak = 0.0f;
  for (float v : clip->samples()) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.3f);  // rendered and normalised, not silence
  EXPECT_LE(peak, 1.0f);
}

TEST(AudioClipTest, RefusesBrokenOggStreams) {
  const std::vector<uint8_t> whole = ReadBytes(kTick);
  // Must stay fatal: the cases below slice the first 200 bytes, which would run outside a shorter
  // vector.
  ASSERT_GT(whole.size(), 1000u);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"garbage", std::vector<uint8_t>(200, 0x41)},
      {"headers only", {whole.begin(), whole.begin() + 200}},
      {"torn", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::FromOgg(c.bytes, "x.ogg", error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(AudioClipTest, LoadChoosesTheDecoderByExtension) {
  testsupport::TempDir dir;
  // The bytes are good Ogg, but the name sends them to the WAV decoder: the extension decides, not
  // the content.
  std::filesystem::copy_file(kTick, dir / "tick.wav");
  std::ofstream(dir / "tick.mp3") << "ID3";
  std::string error;
  EXPECT_FALSE(AudioClip::Load(dir / "tick.wav", error));  // Ogg bytes are no WAV
  EXPECT_NE(error.find("tick.wav: not a RIFF WAVE file"), std::string::npos) << error;
  EXPECT_FALSE(AudioClip::Load(dir / "tick.mp3", error));
  EXPECT_NE(error.find("tick.mp3: not a sound file"), std::string::npos) << error;
}

}  // namespace
