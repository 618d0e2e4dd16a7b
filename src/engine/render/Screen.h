#pragma once
// The screen the game draws to: the window's drawable size (or the headless surface), its dpi and
// the safe area (a phone's notch and home bar; the whole screen on a desktop unless set).
#include "engine/math/Vector.h"

namespace Engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

class Screen {
  public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static float dpi() { return s_Dpi; }
    static Rect safeArea() { return s_SafeSet ? s_Safe : Rect(0, 0, float(s_Width), float(s_Height)); }
    static ScreenOrientation orientation() { return s_Orientation; }
    static void SetOrientation(ScreenOrientation o) { s_Orientation = o; }
    static bool sleepTimeoutNever() { return s_NeverSleep; }
    static void SetNeverSleep(bool on) { s_NeverSleep = on; }

    // Set by the renderer when the window opens or resizes, or by tests.
    static void SetSize(int w, int h) {
        s_Width = w;
        s_Height = h;
    }
    static void SetDpi(float dpi) { s_Dpi = dpi; }
    static void SetSafeArea(Rect r) {
        s_Safe = r;
        s_SafeSet = true;
    }
    static void ClearSafeArea() { s_SafeSet = false; }

  private:
    static inline int s_Width = 1125 / 2, s_Height = 2436 / 2;
    static inline float s_Dpi = 160.0f;
    static inline Rect s_Safe;
    static inline bool s_SafeSet = false;
    static inline bool s_NeverSleep = false;
    static inline ScreenOrientation s_Orientation = ScreenOrientation::Portrait;
};

}  // namespace Engine
