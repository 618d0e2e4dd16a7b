/*
 * Hands coroutines to CoroutineScheduler with this object as owner, and builds delayed calls on
 * top of them. An invoke is an ordinary coroutine whose handle is also kept in m_Invokes, so
 * stopping all coroutines ends invokes too, while CancelInvoke ends invokes alone.
 */
#include "engine/core/MonoBehaviour.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

MonoBehaviour::~MonoBehaviour() {
    CoroutineScheduler::StopAll(this);
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine co) {
    return CoroutineScheduler::Start(this, std::move(co));
}

void MonoBehaviour::StopCoroutine(CoroutineHandle h) {
    CoroutineScheduler::Stop(h);
}

void MonoBehaviour::StopAllCoroutines() {
    CoroutineScheduler::StopAll(this);
}

size_t MonoBehaviour::runningCoroutines() const {
    return CoroutineScheduler::CountFor(this);
}

namespace {
// The parameters are taken by value so that they live in the coroutine's frame after Invoke has
// returned. With delay 1 and repeat 0.5 it waits 1 second, runs, then waits 0.5 before each
// further run; repeat 0 runs once.
Coroutine InvokeRoutine(std::function<void()> action, float delay, float repeat) {
    co_await WaitForSeconds(delay);
    action();
    while (repeat > 0) {
        co_await WaitForSeconds(repeat);
        action();
    }
}
}  // namespace

void MonoBehaviour::Invoke(std::function<void()> action, float delay, float repeat) {
    if (!action) return;
    // Finished invokes leave their handles behind; drop them so a long-lived object does not grow.
    std::erase_if(m_Invokes, [](const CoroutineHandle& h) { return !h.running(); });
    m_Invokes.push_back(StartCoroutine(InvokeRoutine(std::move(action), delay, repeat)));
}

void MonoBehaviour::CancelInvoke() {
    for (auto& h : m_Invokes) CoroutineScheduler::Stop(h);
    m_Invokes.clear();
}

bool MonoBehaviour::IsInvoking() const {
    return std::any_of(m_Invokes.begin(), m_Invokes.end(),
                       [](const CoroutineHandle& h) { return h.running(); });
}

size_t MonoBehaviour::invokeHandlesForTest() const {
    return m_Invokes.size();
}

void MonoBehaviour::OnDeactivated() {
    StopAllCoroutines();
    m_Invokes.clear();
}

}  // namespace Engine
