/*
 * Delays a callback by wrapping it in a coroutine that waits first, then calls it.
 */
#include "foundations/coroutine/CoroutineHelper.h"

#include <utility>

namespace DrelkGame {

void CoroutineHelper::DoActionDelay(float delay, std::function<void()> action) {
    StartCoroutine(DelayedAction(delay, std::move(action)));
}

// Parameters are by value because the coroutine frame outlives the caller; references could dangle
// after the wait.
Engine::Coroutine CoroutineHelper::DelayedAction(float delay, std::function<void()> action) {
    co_await Engine::WaitForSeconds(delay);
    if (action) action();
}

}  // namespace DrelkGame
