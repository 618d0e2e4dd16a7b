#pragma once
// The frame loop's hooks into timers and tweens. Timers tick after coroutines, tweens right after
// timers; Clear* drop everything without calling any callback (runtime reset and shutdown).
namespace Engine {
void TickTimers();
void TickTweens();
void ClearTimers();
void ClearTweens();
}  // namespace Engine
