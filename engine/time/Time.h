#pragma once
// Frame time of the running Runtime. Scaled values stop at time scale 0; the
// unscaled ones keep going. Inside a fixed step deltaTime reads fixedDeltaTime.

namespace engine {

class Time {
 public:
  struct State {
    int frameCount = 0;
    double time = 0.0;          // seconds of scaled time since start
    double unscaledTime = 0.0;  // seconds of real time since start
    double fixedTime = 0.0;     // scaled time at the latest fixed step
    float deltaTime = 0.0f;     // this frame's scaled delta (or the fixed step inside one)
    float unscaledDeltaTime = 0.0f;
    float frameDeltaTime = 0.0f;  // this frame's scaled delta, even inside a fixed step
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Fixed steps one frame may run: the frame clamp allows 16 at time scale 1;
    // a huge time scale would otherwise stall the frame without bound. Scaled
    // time beyond them is dropped, as real time beyond maximumDeltaTime is.
    int maximumFixedStepsPerFrame = 64;
    bool inFixedTimeStep = false;
  };

  static int frameCount() { return state().frameCount; }
  static double time() { return state().time; }
  static double unscaledTime() { return state().unscaledTime; }
  static double fixedTime() { return state().fixedTime; }
  static float deltaTime() { return state().deltaTime; }
  static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
  static float fixedDeltaTime() { return state().fixedDeltaTime; }
  static float timeScale() { return state().timeScale; }
  static float maximumDeltaTime() { return state().maximumDeltaTime; }
  static bool inFixedTimeStep() { return state().inFixedTimeStep; }
  // Negative scales are refused (kept at 0).
  static void SetTimeScale(float scale);
  static void SetFixedDeltaTime(float seconds);

  // The current Runtime's state, or a process default when none runs.
  static State& state() { return *current_; }

 private:
  friend class Runtime;
  static State* current_;
};

}  // namespace engine
