#pragma once
// Named easing equations. Templates store an ease as its integer value, so the numbers below never
// change; Unset means "the tween default" (out-quad unless changed in Tween::Defaults()).
//
// The equations are the classic closed forms, written here rather than taken from a packaged
// tweening library: they are a few lines each, and we need the overshoot, amplitude and period
// parameters and float results exactly as our tweens use them.
#include <string_view>

namespace Engine {

enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

namespace Easing {
// Default overshoot of the back eases (about 10% past the end), also the elastic amplitude.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in 0..1 (0 at 0, 1 at 1; back and elastic leave 0..1 on the way).
// `overshootOrAmplitude`: back overshoot, or elastic amplitude. `period`: elastic period as a
// fraction of the duration; 0 picks 0.3 (0.45 for in-out). Unset eases like Linear here.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// "OutQuad" and back; Parse also takes the integer as text. False (and `out` untouched) when unknown.
const char* Name(Ease ease);
bool Parse(std::string_view text, Ease& out);
}  // namespace Easing

}  // namespace Engine
