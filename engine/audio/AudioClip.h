#pragma once
// A sound: PCM samples as floats in -1..1, interleaved by channel. Made from a
// file in content (Ogg Vorbis, or PCM WAV of 8 or 16 bits; mono or stereo) or
// by code.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // By the file's extension: .ogg or .wav. Returns nullptr and fills `error`
  // with the file name and what is wrong.
  static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
  // Anything but a well-formed PCM WAV file of 8 or 16 bits and 1 or 2 channels
  // is refused.
  static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string& error);
  static std::unique_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name,
                                            std::string& error);
  // Ogg Vorbis of 1 or 2 channels; a stream that breaks off part way is refused
  // rather than played short.
  static std::unique_ptr<AudioClip> FromOgg(std::span<const uint8_t> bytes, std::string name,
                                            std::string& error);
  // `samples` interleaved by channel; a trailing partial frame is dropped.
  static std::unique_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                           std::vector<float> samples);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // frames per second
  int frames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }
  // Seconds at pitch 1.
  float length() const {
    return frequency_ > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency_) : 0.0f;
  }
  std::span<const float> samples() const { return samples_; }

 private:
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> samples_;
};

}  // namespace engine
