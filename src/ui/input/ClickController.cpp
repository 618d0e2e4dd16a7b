/*
 * Start routes the event trigger's clicks to onClick, which counts them. The first and second
 * click each start a Delayed timer that reports the result if no further click comes, and the
 * second replaces the first one's timer. The third cancels the timer and reports at once.
 */
#include "ui/input/ClickController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventTrigger.h"

namespace DrelkGame {

void ClickController::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("timeLimit", timeLimit);
    v.Enum("button", button);
}

void ClickController::Start() {
    auto* trigger = GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<Engine::EventTrigger>();
    Engine::Ref<ClickController> self(this);
    trigger->AddListener(Engine::EventTriggerType::PointerClick, [self](Engine::BaseEventData& e) {
        if (auto* pointer = dynamic_cast<Engine::PointerEventData*>(&e); pointer && self)
            self->onClick(*pointer);
    });
}

Engine::Coroutine ClickController::Delayed(Engine::Action<>* event) {
    // The wait runs anew from the second click: with the default limit, clicks at 0 and 0.2
    // seconds report a double click at 0.45.
    co_await Engine::WaitForSeconds(timeLimit);
    // Cleared before the event is raised, so a handler sees a count of 0 and the next click opens
    // a new series.
    m_HasPending = false;
    m_ClickCount = 0;
    event->Invoke();
}

void ClickController::onClick(Engine::PointerEventData& eventData) {
    if (eventData.button != button) return;
    const int c = m_ClickCount++;
    if (c == 0) {
        m_Pending = StartCoroutine(Delayed(&onSingleClick));
        m_HasPending = true;
        onAtLeastOneClick.Invoke();
    } else if (c == 1) {
        if (m_HasPending) StopCoroutine(m_Pending);
        m_Pending = StartCoroutine(Delayed(&onDoubleClick));
        m_HasPending = true;
    } else {
        if (m_HasPending) StopCoroutine(m_Pending);
        m_HasPending = false;
        m_ClickCount = 0;
        onTripleClick.Invoke();
    }
}

}  // namespace DrelkGame
