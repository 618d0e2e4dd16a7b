#pragma once
// The frame loop. One frame:
//   input -> FixedUpdate steps -> Start/Update -> coroutines and timers -> tweens -> LateUpdate
//   -> main-thread queue -> end-of-frame waits -> end-of-frame destroys -> render.
// Other engine parts (input, physics, rendering) hook into their phase.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;

enum class FramePhase { Input, Physics, Timers, Tweens, PostLate, Render, Count };

class Runtime {
  public:
    // Runs one frame. With a manual clock, time moves by `fixedDt` first; on the system clock the
    // measured time since the last frame is used (capped by Time::maximumDeltaTime).
    static void Frame();
    // The step the manual clock takes each frame (headless default 1/45 s).
    static void SetManualStep(double seconds) { s_ManualStep = seconds; }
    static double manualStep() { return s_ManualStep; }
    // Runs frames until `seconds` of unscaled time have passed (manual clock) or n frames.
    static void RunFrames(int n);
    static void RunSeconds(double seconds);

    using Hook = std::function<void()>;
    static int AddHook(FramePhase phase, Hook hook);
    static void RemoveHook(int id);

    // Destroys everything, clears every queue and resets time (tests and shutdown).
    static void Reset();

    // Internal: components enter and leave the update and start lists.
    static void RegisterEnabled(Component* c);
    static void UnregisterEnabled(Component* c);
    static void QueueDestroy(Object* obj, double atTime);
    static void KeepUntilFrameEnd(std::unique_ptr<GameObject> obj);
    static void KeepUntilFrameEnd(std::unique_ptr<Component> c);
    static void FlushDestroys();
    static size_t updateCount();
    static bool inFrame() { return s_InFrame; }

    // Sends pause, focus and quit to every live component.
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

  private:
    static void AdvanceTime();
    static void RunStarts();
    static void RunUpdates(int which);
    static void RunHooks(FramePhase phase);
    static inline double s_ManualStep = 1.0 / 45.0;
    static inline double s_LastMono = -1.0;
    static inline bool s_InFrame = false;
};

}  // namespace Engine
