#pragma once
// Steps a form runs a few frames later, after the engine has laid out what it just built. The
// sequences run on the form, so they belong to it: when the form stops its sequences (on open and
// on Close) or its object is deactivated, the pending steps go with them.
#include <functional>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "shell/ui/DelayedAction.h"

namespace DrelkGame {

class UGuiForm;

class FormDelay {
  public:
    // Runs `action` `frameCount` frames from now; at once (inside this call) for 0 or less.
    static void DelayFrames(UGuiForm* form, int frameCount, std::function<void()> action);
    // Runs the steps in order, each after its own wait counted from the step before.
    static void RunDelayedActions(UGuiForm* form, std::vector<DelayedAction> list);

    static Engine::Coroutine WaitFramesThen(int frameCount, std::function<void()> action);
    // Walks its own copy of the list, so a caller changing the list afterwards changes nothing.
    static Engine::Coroutine RunInTurn(std::vector<DelayedAction> list);
    // Waits `delay` seconds of game time, then runs `action`. Returned, not started.
    static Engine::Coroutine DelaySeconds(UGuiForm* form, float delay, std::function<void()> action);
};

}  // namespace DrelkGame
