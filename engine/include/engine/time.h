#pragma once
// Game time and real time. Game time runs at the time scale (0 stops it, 0.001 slows it to a
// thousandth); real time runs on whatever the scale. Fixed steps are driven by game time.

namespace eng {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;    // seconds of game time per fixed step
  static constexpr float kMaxDelta = 1.0f / 3;  // longest frame step that game time takes

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  float deltaTime() const { return deltaTime_; }          // game seconds of this frame
  float unscaledDeltaTime() const { return realDelta_; }  // real seconds of this frame
  double gameTime() const { return gameTime_; }           // game seconds since start
  double realTime() const { return realTime_; }           // real seconds since start
  double fixedTime() const { return fixedTime_; }         // game seconds covered by fixed steps
  long long frameCount() const { return frameCount_; }

  // Presentation settings: a front end's frame loop paces by them (on the headless platform
  // nothing waits).
  int vSyncCount() const { return vSyncCount_; }
  void setVSyncCount(int frames) { vSyncCount_ = frames; }
  int targetFrameRate() const { return targetFrameRate_; }  // -1: as fast as the platform likes
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Engine only: start a frame that took realSeconds, and count a fixed step.
  void beginFrame(double realSeconds);
  void countFixedStep() { fixedTime_ += kFixedStep; }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float realDelta_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
  double fixedTime_ = 0;
  long long frameCount_ = 0;
  int vSyncCount_ = 1;
  int targetFrameRate_ = -1;
};

}  // namespace eng
