/*
 * Plays clips by summing voices into the buffer SDL asks for. Open starts the audio subsystem and
 * a float output device, whose callback runs Mix on SDL's audio thread. Play converts a clip and
 * appends a voice; Mix advances the voices and drops the finished ones. The voice list, pause flag
 * and master volume are shared by both threads, so the methods that change them take the device
 * lock.
 */
#include "app/frontend/SdlMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"

namespace driftwood {

namespace {

// Holds the device's lock for a scope (no-op without a device).
class Lock {
 public:
  // SDL holds this same lock while it runs the callback, so Mix cannot run on the audio thread
  // inside the scope.
  explicit Lock(SDL_AudioDeviceID d) : d_(d) {
    if (d_) SDL_LockAudioDevice(d_);
  }
  ~Lock() {
    if (d_) SDL_UnlockAudioDevice(d_);
  }

 private:
  SDL_AudioDeviceID d_;
};

}  // namespace

SdlMixer::~SdlMixer() {
  // Closing the device ends the callbacks, so it has to happen before the members that Mix reads
  // are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::Log(std::string("No sound: the audio system does not start (") + SDL_GetError() +
                       ")");
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlMixer::Callback;
  want.userdata = this;
  // Only the rate and the channel count may differ from the request; the format stays float, which
  // is what Mix writes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device_) {
    engine::Debug::Log(std::string("No sound: the audio device does not open (") + SDL_GetError() +
                       ")");
    return false;
  }
  channels_ = have.channels;
  frequency_ = have.freq;
  // A device opens paused, so the callback first runs after this call, when channels_ already
  // holds the real count it divides by.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlMixer::SetFormatForTesting(int channels, int frequency) {
  channels_ = channels;
  frequency_ = frequency;
}

std::shared_ptr<const SdlMixer::Samples> SdlMixer::Convert(const engine::AudioClip& clip) {
  // A failed conversion is cached too, as empty samples, and is not tried again.
  if (auto it = converted_.find(&clip); it != converted_.end()) return it->second;
  auto out = std::make_shared<Samples>();
  const auto in = clip.samples();
  SDL_AudioCVT cvt;
  const int ok =
      SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels()), clip.frequency(),
                        AUDIO_F32SYS, static_cast<Uint8>(channels_), frequency_);
  if (ok >= 0 && !in.empty()) {
    const int bytes = static_cast<int>(in.size() * sizeof(float));
    // SDL converts in place, so the buffer needs room for len_mult times the input.
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * std::max(cvt.len_mult, 1));
    std::memcpy(buffer.data(), in.data(), static_cast<size_t>(bytes));
    cvt.buf = buffer.data();
    cvt.len = bytes;
    if (ok == 0 || SDL_ConvertAudio(&cvt) == 0) {
      // With 0 the formats already match and no conversion ran, so the length is the input's.
      const int length = ok == 0 ? bytes : cvt.len_cvt;
      out->data.resize(static_cast<size_t>(length) / sizeof(float));
      std::memcpy(out->data.data(), buffer.data(), out->data.size() * sizeof(float));
    }
  }
  converted_[&clip] = out;
  return out;
}

void SdlMixer::Play(const engine::AudioPlayback& p) {
  if (!p.clip) return;
  // Converted before the lock is taken, so a long conversion does not hold up the audio thread.
  auto samples = Convert(*p.clip);
  Lock lock(device_);
  voices_.push_back({p.id, std::move(samples), 0.0, p.volume, p.pitch, p.loop});
}

void SdlMixer::Stop(uint64_t id) {
  Lock lock(device_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void SdlMixer::SetPaused(bool paused) {
  Lock lock(device_);
  paused_ = paused;
}

void SdlMixer::SetMasterVolume(float volume) {
  Lock lock(device_);
  master_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int SdlMixer::voices() const {
  Lock lock(device_);
  return static_cast<int>(voices_.size());
}

void SdlMixer::Mix(float* out, int frames) {
  const int ch = channels_;
  std::fill(out, out + static_cast<size_t>(frames) * ch, 0.0f);
  if (paused_) return;
  for (Voice& v : voices_) {
    const auto& data = v.samples->data;
    const int length = static_cast<int>(data.size()) / ch;
    const double step = std::fabs(v.pitch);
    if (length == 0 || step <= 0.0) {
      // Nothing to play: the end position lets the sweep below drop the voice, while a looping one
      // stays until Stop.
      v.position = length;
      continue;
    }
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.loop) break;
        // Keeps the overshoot so a loop has no jump: with 100 frames, position 101.5 becomes 1.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      // Linear interpolation between neighbouring frames for pitches other than 1.
      const int i = static_cast<int>(v.position);
      const float t = static_cast<float>(v.position - i);
      // Position 2.25 blends 75% of frame 2 with 25% of frame 3. The last frame blends into the
      // first when looping, otherwise with itself.
      const int j = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
      for (int c = 0; c < ch; ++c) {
        const float a = data[static_cast<size_t>(i) * ch + c];
        const float b = data[static_cast<size_t>(j) * ch + c];
        out[static_cast<size_t>(f) * ch + c] += (a + (b - a) * t) * v.volume;
      }
      v.position += step;
    }
  }
  std::erase_if(voices_, [ch](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.samples->data.size() / ch);
  });
  for (size_t i = 0; i < static_cast<size_t>(frames) * ch; ++i) {
    out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
  }
}

void SdlMixer::Callback(void* self, Uint8* stream, int bytes) {
  auto* mixer = static_cast<SdlMixer*>(self);
  // With two channels, 8192 bytes are 8192 / 4 / 2 = 1024 frames.
  mixer->Mix(reinterpret_cast<float*>(stream),
             bytes / static_cast<int>(sizeof(float)) / mixer->channels_);
}

}  // namespace driftwood
