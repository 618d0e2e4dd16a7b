#pragma once
// Frame time as game code reads it. Values change only between frames (the runtime advances them).
#include <cstdint>

namespace Engine {

class Time {
  public:
    // Scaled game time of this frame's start, and the scaled step since the last frame.
    static float time() { return static_cast<float>(s_Time); }
    static double timeAsDouble() { return s_Time; }
    static float deltaTime() { return s_InFixed ? s_FixedDeltaTime : s_DeltaTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static double unscaledTimeAsDouble() { return s_UnscaledTime; }
    // Real seconds since start-up, read live from the clock.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return s_FixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) {
        if (dt > 0) s_FixedDeltaTime = dt;
    }
    static double fixedTime() { return s_FixedTime; }
    static float maximumDeltaTime() { return s_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(float dt) {
        if (dt > 0) s_MaximumDeltaTime = dt;
    }
    static int64_t frameCount() { return s_FrameCount; }
    static bool inFixedTimeStep() { return s_InFixed; }

  private:
    friend class Runtime;
    static inline double s_Time = 0, s_UnscaledTime = 0, s_FixedTime = 0, s_StartMono = 0;
    static inline float s_DeltaTime = 0, s_UnscaledDeltaTime = 0, s_TimeScale = 1;
    static inline float s_FixedDeltaTime = 0.02f, s_MaximumDeltaTime = 1.0f / 3.0f;
    static inline int64_t s_FrameCount = 0;
    static inline bool s_InFixed = false;
};

}  // namespace Engine
