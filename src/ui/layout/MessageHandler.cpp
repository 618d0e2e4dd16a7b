/*
 * Shows one banner at a time through a coroutine that fades in, holds and fades out, then calls
 * Reset. m_CurrentText marks the message on show: it blocks repeats of the same text and is
 * cleared by Reset. The ticket line runs a coroutine of its own, but both are stopped together,
 * since ShowMessage and Reset stop all coroutines of this component.
 */
#include "ui/layout/MessageHandler.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/text/CompositeFormat.h"

namespace DrelkGame {

namespace {
Engine::Ref<MessageHandler>& Registered() {
    static Engine::Ref<MessageHandler> handler;
    return handler;
}
}  // namespace

MessageHandler* MessageHandler::_instance() {
    return Registered().get();
}

void MessageHandler::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("messageText", messageText);
    v.Field("backgroundImage", backgroundImage);
    v.Field("ticket", ticket);
    v.Field("ticketText", ticketText);
}

Engine::GameObject* MessageHandler::Node(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void MessageHandler::Awake() {
    // The handler that woke last wins, replacing one registered before it.
    Registered() = this;
    if (auto* bg = Node(backgroundImage))
        if (auto* rect = bg->rectTransform()) m_DefaultPosition = rect->anchoredPosition();
}

void MessageHandler::OnDestroy() {
    // An older handler must not clear the registration of a newer one that has replaced it.
    if (Registered().get() == this) Registered().reset();
}

void MessageHandler::SetAlpha(float t) {
    if (auto* text = Node(messageText) ? Node(messageText)->GetComponent<Engine::Text>() : nullptr)
        text->SetColor({1, 1, 1, t});
    // The background reaches half opacity at most, so the scene shows through the banner.
    if (auto* image = Node(backgroundImage) ? Node(backgroundImage)->GetComponent<Engine::Image>() : nullptr)
        image->SetColor({0, 0, 0, t * 0.5f});
}

void MessageHandler::ShowMessage(const std::string& text) {
    ShowMessage(text, DefaultDuration);
}

void MessageHandler::ShowMessage(const std::string& text, float duration) {
    ShowMessage(text, duration, Engine::Color::white());
}

void MessageHandler::ShowMessage(const std::string& text, float duration, Engine::Color /*color*/) {
    // A repeat neither restarts the fade nor extends the hold. After Reset the stored text is
    // empty, so the same message can show again.
    if (text == m_CurrentText) return;
    m_CurrentText = text;
    if (auto* label = Node(messageText) ? Node(messageText)->GetComponent<Engine::Text>() : nullptr)
        label->SetText(text);
    // The former fade has to end first, or two coroutines would write the alpha in turn.
    StopAllCoroutines();
    StartCoroutine(FadeMessage(duration));
    if (auto* bg = Node(backgroundImage))
        if (auto* rect = bg->rectTransform()) rect->SetAnchoredPosition(m_DefaultPosition);
}

void MessageHandler::ShowMessageAtPosition(const std::string& text, Engine::Vector2 anchoredPosition) {
    ShowMessage(text, DefaultDuration);
    // Has to follow ShowMessage, which puts the banner back at its default place. For a repeated
    // text ShowMessage returns early, and the banner on show still moves.
    if (auto* bg = Node(backgroundImage))
        if (auto* rect = bg->rectTransform()) rect->SetAnchoredPosition(anchoredPosition);
}

Engine::Coroutine MessageHandler::FadeMessage(float duration) {
    float t = 0;
    while (t < 1) {
        // At 3 per second a fade takes a third of a second; a frame of 0.02 s adds 0.06. With the
        // default hold of 3 s a banner lasts about 3.7 s.
        t = std::min(1.0f, t + FadeSpeed * Engine::Time::deltaTime());
        SetAlpha(t);
        if (t < 1) co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(duration);
    while (t > 0) {
        t = std::max(0.0f, t - FadeSpeed * Engine::Time::deltaTime());
        SetAlpha(t);
        if (t > 0) co_await Engine::NextFrame();
    }
    // Comes last because it stops this coroutine along with the others.
    Reset();
}

void MessageHandler::Reset() {
    StopAllCoroutines();
    SetAlpha(0);
    m_CurrentText.clear();
    if (auto* t = Node(ticket)) t->SetActive(false);
}

void MessageHandler::ShowTicketMessage(int count) {
    if (auto* label = Node(ticketText) ? Node(ticketText)->GetComponent<Engine::Text>() : nullptr)
        label->SetText(CompositeFormat::Format(TicketFormat, {std::to_string(count)}));
    if (auto* t = Node(ticket)) t->SetActive(true);
    // Half a second in, two seconds held and half a second out make 3 seconds in all.
    StartCoroutine(FadeTicket(2.0f, 0.5f));
}

Engine::Coroutine MessageHandler::FadeTicket(float hold, float fade) {
    Engine::GameObject* node = Node(ticket);
    auto* group = node ? node->GetComponent<Engine::CanvasGroup>() : nullptr;
    // Without a CanvasGroup there is nothing to fade, and the line stays visible until Reset
    // switches it off.
    if (!group) co_return;
    // The group can be destroyed while the coroutine is suspended, so it is tested before each
    // write.
    Engine::Ref<Engine::CanvasGroup> g(group);
    for (float e = 0; e < fade;) {
        e += Engine::Time::deltaTime();
        // The last step usually overshoots, such as 0.51 / 0.5 = 1.02, and the clamp holds it at
        // 1.
        if (g) g->SetAlpha(std::clamp(e / fade, 0.0f, 1.0f));
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(hold);
    // This loop ends at alpha 0 with the node still active; Reset is what deactivates it.
    for (float e = 0; e < fade;) {
        e += Engine::Time::deltaTime();
        if (g) g->SetAlpha(std::clamp(1.0f - e / fade, 0.0f, 1.0f));
        co_await Engine::NextFrame();
    }
}

}  // namespace DrelkGame
