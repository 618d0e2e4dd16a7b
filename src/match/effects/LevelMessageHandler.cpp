/*
 * Fades a text banner in and out over the match scene, and darkens the board with a mask for a
 * while. Awake registers the component as the shared instance and finds or builds its children,
 * and OnDestroy withdraws it. A message runs as one coroutine, with currentText marking what is on
 * show, while the mask works apart from it through a fade and a delayed call.
 */
#include "match/effects/LevelMessageHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "match/effects/MatchUiBuild.h"

namespace DrelkGame {

namespace {

constexpr Engine::Color kOrange{0.81f, 0.35f, 0.02f, 1.0f};

Engine::Ref<LevelMessageHandler>& InstanceRef() {
    static Engine::Ref<LevelMessageHandler> instance;
    return instance;
}

}  // namespace

LevelMessageHandler* LevelMessageHandler::Instance() {
    return InstanceRef().get();
}

LevelMessageHandler* LevelMessageHandler::Create(Engine::Transform* parent) {
    Engine::GameObject* go = MatchUiBuild::Stretch(parent, "LevelMessageHandler");
    return go->AddComponent<LevelMessageHandler>();
}

void LevelMessageHandler::Awake() {
    InstanceRef() = Engine::Ref<LevelMessageHandler>(this);
    using namespace MatchUiBuild;
    Engine::Transform* t = transform();
    // Children that already exist are taken as they are. The mask and the banner are checked
    // separately, so one can be found while the other is built.
    if (auto* m = t->Find("mask")) {
        mask = m->GetComponent<Engine::Image>();
    } else {
        Engine::GameObject* go = Stretch(t, "mask");
        mask = AddImage(go, "atlas/MatchFx/mask", true, true);  // the mask keeps presses off the board
        go->SetActive(false);
    }
    if (auto* b = t->Find("message")) {
        backgroundImage = b->GetComponent<Engine::Image>();
        if (auto* txt = b->Find("text")) messageText = txt->GetComponent<Engine::Text>();
    } else {
        backgroundImage =
            Picture(t, "message", "atlas/MatchFx/message_bg", {0.5f, 0.5f}, {0, 420}, {860, 170}, true);
        messageText = Label(backgroundImage->transform(), "text", "", {0.5f, 0.5f}, {0, 0}, {820, 150}, 56,
                            kOrange, false);
    }
    Reset();
}

void LevelMessageHandler::OnDestroy() {
    // A newer handler may have taken the registration in its own Awake, and an older one going
    // away must not clear it.
    if (InstanceRef().get() == this) InstanceRef() = nullptr;
}

void LevelMessageHandler::ShowMask() {
    if (!mask) return;
    mask->gameObject()->SetActive(true);
    MatchUiBuild::Fade(mask, kMaskAlpha, 0.01f);
    Invoke([this] { DoFadeColor(); }, kMaskHold);
}

void LevelMessageHandler::DoFadeColor() {
    if (!mask) return;
    // The fade can outlast the image, so the callback tests a Ref instead of using the raw
    // pointer.
    Engine::Ref<Engine::Image> ref(mask);
    MatchUiBuild::Fade(mask, 0.0f, kMaskFade).OnComplete([ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
}

void LevelMessageHandler::ShowMessage(const std::string& text) {
    ShowMessage(text, kDefaultDuration);
}

void LevelMessageHandler::ShowMessage(const std::string& text, float duration) {
    // Repeating the text on show neither restarts the fade nor lengthens the hold. A different
    // text stops the running sequence and starts from alpha 0.
    if (text == currentText) return;
    currentText = text;
    if (messageText) messageText->SetText(text);
    StopAllCoroutines();
    StartCoroutine(MessageFade(duration));
}

void LevelMessageHandler::ShowMessage(const std::string& text, float duration, Engine::Color) {
    ShowMessage(text, duration);
}

void LevelMessageHandler::Reset() {
    StopAllCoroutines();
    ApplyAlpha(0.0f);
    currentText.clear();
}

void LevelMessageHandler::ApplyAlpha(float t) {
    if (messageText) messageText->SetColor({kOrange.r, kOrange.g, kOrange.b, t});
    if (backgroundImage) backgroundImage->SetColor({1, 1, 1, t});
}

Engine::Coroutine LevelMessageHandler::MessageFade(float duration) {
    float t = 0.0f;
    // Alpha grows by 3 a second, so each fade takes about a third of a second, or 20 frames at 60
    // frames a second.
    while (t < 1.0f) {
        t += 3.0f * Engine::Time::deltaTime();
        ApplyAlpha(t);
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(duration);
    while (t > 0.0f) {
        t -= 3.0f * Engine::Time::deltaTime();
        ApplyAlpha(t);
        co_await Engine::NextFrame();
    }
    // What Reset does, without stopping this sequence from inside itself.
    ApplyAlpha(0.0f);
    // Clearing the text lets the same message be shown again.
    currentText.clear();
}

}  // namespace DrelkGame
