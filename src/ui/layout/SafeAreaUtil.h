#pragma once
// The screen strip above the safe area (notch and status bar), in the units of a canvas.
namespace DrelkGame {

class SafeAreaUtil {
  public:
    static float GetScreenMarginTop(float canvasHeight);
};

}  // namespace DrelkGame
