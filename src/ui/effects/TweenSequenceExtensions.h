#pragma once
// An action after a delay inside a tween sequence.
#include <functional>

#include "engine/tween/Sequence.h"
#include "ui/effects/UiCurve.h"

namespace DrelkGame {

class TweenSequenceExtensions {
  public:
    // A new sequence that waits `delay` seconds, then calls `action` (when given).
    static Engine::Sequence Action(std::function<void()> action, float delay);
    // `action` runs `delay` seconds after everything appended to `sequence` before it.
    static void AppendDelayedCallback(Engine::Sequence& sequence, std::function<void()> action, float delay);
};

// Setting records of animations: a duration with a curve, and a jump's power beside them.
struct DotweenAnimData {
    float duration = 0;
    UiCurve animCurve;
};
struct JumpAnimData : DotweenAnimData {
    float jumpPower = 0;
};

}  // namespace DrelkGame
