#pragma once
// The shared host of timed sequences for code without a scene object of its own (plain classes,
// static utilities, managers that must keep a sequence across scene changes). Its host object
// lives for the whole run.
#include <functional>

#include "engine/coroutine/Coroutine.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
  public:
    // Calls `action` (when set) once `delay` seconds of game time have passed; never within this
    // call. No handle: a started delay cannot be cancelled.
    void DoActionDelay(float delay, std::function<void()> action);

  private:
    static Engine::Coroutine DelayedAction(float delay, std::function<void()> action);
};

}  // namespace DrelkGame
