/*
 * Decodes Ogg Vorbis and PCM WAV bytes into clips of interleaved float samples. Loading from disk
 * picks a decoder, reads the whole file into memory and hands the bytes over; the decoders can
 * also be called directly on bytes. Each decoder checks the stream before building a clip, and
 * reports failure by returning null with a reason in the error string. The file loaders put the
 * path in front of that reason, so the decoders leave it out.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace engine {

namespace {

// Assembles the value byte by byte, so the result depends neither on the host's byte order nor on
// the pointer's alignment. Bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

using Decoder = std::unique_ptr<AudioClip> (*)(std::span<const uint8_t>, std::string, std::string&);

std::unique_ptr<AudioClip> LoadWith(Decoder decode, const std::filesystem::path& file,
                                    std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be opened";
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // The clip is named after the file name with its extension, without the folders.
  auto clip = decode(bytes, file.filename().string(), error);
  if (!clip) error = file.string() + ": " + error;
  return clip;
}

std::string VorbisError(int code) {
  switch (code) {
    case VORBIS_missing_capture_pattern:
      return "not an Ogg file";
    case VORBIS_invalid_first_page:
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
    case VORBIS_unexpected_eof:
      return "not a complete Ogg Vorbis stream";
    case VORBIS_outofmem:
      return "out of memory";
    default:
      return "not a readable Ogg Vorbis stream (error " + std::to_string(code) + ")";
  }
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
  // The match is exact and case-sensitive, so ".OGG" is refused like an unknown extension.
  const std::string ext = file.extension().string();
  if (ext == ".ogg") return LoadWith(&AudioClip::FromOgg, file, error);
  if (ext == ".wav") return LoadWith(&AudioClip::FromWav, file, error);
  error = file.string() + ": not a sound file (.ogg or .wav)";
  return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file,
                                              std::string& error) {
  // Skips the extension test, so the bytes alone decide whether the file is accepted.
  return LoadWith(&AudioClip::FromWav, file, error);
}

std::unique_ptr<AudioClip> AudioClip::FromOgg(std::span<const uint8_t> bytes, std::string name,
                                              std::string& error) {
  // stb_vorbis takes the length as an int, so the size must fit before the cast below.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "larger than 2 GB";
    return nullptr;
  }
  int code = 0;
  // The deleter closes the decoder on every return path; unique_ptr does not call it when opening
  // failed and the pointer is null.
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> ogg(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr),
      &stb_vorbis_close);
  if (!ogg) {
    error = VorbisError(code);
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(ogg.get());
  if (info.channels != 1 && info.channels != 2) {
    error = std::to_string(info.channels) + " channels (only 1 or 2 are supported)";
    return nullptr;
  }
  std::vector<float> samples;
  // The stream length counts samples per channel, so it is multiplied by the channel count to get
  // the number of floats.
  samples.reserve(static_cast<size_t>(stb_vorbis_stream_length_in_samples(ogg.get())) *
                  static_cast<size_t>(info.channels));
  std::vector<float> block(4096 * static_cast<size_t>(info.channels));
  for (;;) {
    // The last argument is the capacity in floats, but the return value counts frames. For stereo
    // the block holds 8192 floats, so one call yields at most 4096 frames, and frames times
    // channels floats are copied out.
    const int frames = stb_vorbis_get_samples_float_interleaved(
        ogg.get(), info.channels, block.data(), static_cast<int>(block.size()));
    if (frames <= 0) break;
    samples.insert(samples.end(), block.begin(), block.begin() + frames * info.channels);
  }
  // A clean end leaves no error; a torn stream leaves one.
  if (const int e = stb_vorbis_get_error(ogg.get()); e != VORBIS__no_error || samples.empty()) {
    // An empty result gets its own message even when the decoder also reports an error.
    error = samples.empty() ? "holds no sound" : VorbisError(e);
    return nullptr;
  }
  return Create(std::move(name), info.channels, static_cast<int>(info.sample_rate),
                std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name,
                                              std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  bool haveFormat = false;
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  // The chunks start after the 12-byte RIFF header. The size stored in that header is not
  // consulted; the real length of the bytes sets the limit.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const uint32_t size = Le32(chunk + 4);
    const size_t body = at + 8;
    // Compared by subtraction so that a huge size cannot overflow a sum. The loop condition
    // guarantees body is at most bytes.size(), so the difference cannot wrap either.
    if (size > bytes.size() - body) {
      error = "chunk \"" + std::string(reinterpret_cast<const char*>(chunk), 4) +
              "\" runs past the end of the file";
      return nullptr;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below end at byte 16; a longer format chunk is accepted and its extra
      // bytes are ignored.
      if (size < 16) {
        error = "format chunk is too short";
        return nullptr;
      }
      const uint8_t* f = bytes.data() + body;
      format = Le16(f);
      channels = Le16(f + 2);
      rate = Le32(f + 4);
      blockAlign = Le16(f + 12);
      bits = Le16(f + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The sample layout must be known before the data can be interpreted, so the order of the
      // two chunks matters. Other chunks are skipped wherever they stand.
      if (!haveFormat) {
        error = "data chunk before the format chunk";
        return nullptr;
      }
      if (format != 1) {
        error = "sample format " + std::to_string(format) + " is not PCM (1)";
        return nullptr;
      }
      if (channels != 1 && channels != 2) {
        error = std::to_string(channels) + " channels (only 1 or 2 are supported)";
        return nullptr;
      }
      if (bits != 8 && bits != 16) {
        error = std::to_string(bits) + " bits per sample (only 8 or 16 are supported)";
        return nullptr;
      }
      if (rate == 0 || rate > 384000) {
        error = "sample rate " + std::to_string(rate) + " is not between 1 and 384000";
        return nullptr;
      }
      // One frame holds one sample per channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes. Passing
      // this test also proves blockAlign is not zero, which the modulo below relies on.
      if (blockAlign != channels * bits / 8) {
        error = "block align " + std::to_string(blockAlign) + " does not match " +
                std::to_string(channels) + " channels of " + std::to_string(bits) + " bits";
        return nullptr;
      }
      if (size % blockAlign != 0) {
        error = "data size " + std::to_string(size) + " is not a whole number of frames";
        return nullptr;
      }
      auto clip = std::make_unique<AudioClip>();
      clip->SetName(std::move(name));
      clip->channels_ = channels;
      clip->frequency_ = static_cast<int>(rate);
      const uint8_t* d = bytes.data() + body;
      // Counts single samples, not frames: 400 bytes of 16-bit stereo give 200 samples, or 100
      // frames.
      const size_t count = size / (bits / 8);
      clip->samples_.resize(count);
      for (size_t i = 0; i < count; ++i) {
        // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 becomes
        // about 0.992. 16-bit samples are signed, so the cast to int16_t must come before the
        // division: -32768 becomes -1 and 32767 just under 1.
        clip->samples_[i] =
            bits == 8 ? (static_cast<float>(d[i]) - 128.0f) / 128.0f
                      : static_cast<float>(static_cast<int16_t>(Le16(d + 2 * i))) / 32768.0f;
      }
      return clip;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1u);
  }
  // Reached when no data chunk turned up; fewer than 8 leftover bytes cannot hold a chunk header
  // and end the loop quietly.
  error = haveFormat ? "no data chunk" : "no format chunk";
  return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(std::move(name));
  // Falling back to one channel keeps the modulo below from dividing by zero.
  clip->channels_ = channels > 0 ? channels : 1;
  clip->frequency_ = frequency > 0 ? frequency : 44100;
  // Five samples at two channels leave a remainder of 1, so four are kept.
  samples.resize(samples.size() - samples.size() % static_cast<size_t>(clip->channels_));
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace engine
