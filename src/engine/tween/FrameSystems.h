#pragma once
// The frame loop's hooks into timers and tweens. Timers tick after coroutines, tweens right after
// timers; Clear* drop everything without calling any callback (runtime reset and shutdown).
namespace Engine {
void TickTimers();
void TickTweens();
void ClearTimers();
void ClearTweens();
// For a loop that sleeps while nothing moves: whether a tween plays, and the seconds of real time
// until the nearest timer acts (0 when one reports progress every frame; infinity for none).
bool TweensPlaying();
double SecondsToNextTimer();
}  // namespace Engine
