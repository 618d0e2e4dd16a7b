/*
 * The two form-bound entry points hand a coroutine to the form, which yields once per frame and
 * then calls the stored action. A null or dead form drops the request with its actions.
 */
#include "shell/ui/FormDelay.h"

#include "engine/core/Object.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

void FormDelay::DelayFrames(UGuiForm* form, int frameCount, std::function<void()> action) {
    if (!(form && form->IsAlive())) return;
    form->StartCoroutine(WaitFramesThen(frameCount, std::move(action)));
}

void FormDelay::RunDelayedActions(UGuiForm* form, std::vector<DelayedAction> list) {
    if (!(form && form->IsAlive())) return;
    form->StartCoroutine(RunInTurn(std::move(list)));
}

Engine::Coroutine FormDelay::WaitFramesThen(int frameCount, std::function<void()> action) {
    for (int i = 0; i < frameCount; ++i) co_await Engine::NextFrame();
    if (action) action();
}

Engine::Coroutine FormDelay::RunInTurn(std::vector<DelayedAction> list) {
    for (const DelayedAction& step : list) {
        // The count restarts for each step, so waits add up: frames 2, 0 and 3 run their actions
        // 2, 2 and 5 frames after the start.
        for (int i = 0; i < step.frames; ++i) co_await Engine::NextFrame();
        if (step.action) step.action();
    }
}

Engine::Coroutine FormDelay::DelaySeconds(UGuiForm* /*form*/, float delay, std::function<void()> action) {
    co_await Engine::WaitForSeconds(delay);
    if (action) action();
}

}  // namespace DrelkGame
