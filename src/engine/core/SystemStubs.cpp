// Placeholder frame systems until timers and tweens land (the owner of those replaces this file).
namespace Engine {
void TickTimers() {}
void TickTweens() {}
void ClearTimers() {}
void ClearTweens() {}
}  // namespace Engine
