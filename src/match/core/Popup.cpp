/*
 * Runs a popup from its open event to its destruction. Close raises the events and tells the scene
 * first, then either destroys the popup at once or plays the animation and leaves the rest to the
 * DestroyPopup coroutine; both ways end in DestroyNow.
 */
#include "match/core/Popup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/core/BaseScene.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame::MatchGame::Core {

namespace {
constexpr const char* kCloseNativeAd = "CloseNativeAd";
}

void Popup::Awake() {
    animator = GetComponent<Engine::Animator>();
}

void Popup::Start() {
    onOpen.Invoke();
    StringEventBus::Instance().AddListener(kCloseNativeAd,
                                           StringEventBus::Handler(this, &Popup::OnCloseNativeAdEvent));
}

// The handler is built anew from the same object and method as in Start, since that pair
// identifies the listener to remove.
void Popup::OnDestroy() {
    StringEventBus::Instance().RemoveListener(kCloseNativeAd,
                                              StringEventBus::Handler(this, &Popup::OnCloseNativeAdEvent));
}

void Popup::OnCloseNativeAdEvent(const std::any&, BusEventArgs*) {
    CloseNativeAd();
}

void Popup::Close(bool immediately, const std::string& animName) {
    CloseNativeAd();
    onClose.Invoke();
    if (parentScene) parentScene->ClosePopup(immediately);
    if (!immediately && gameObject()->activeInHierarchy() && animator) {
        animator->Play(animName);
        StartCoroutine(DestroyPopup());
        return;
    }
    DestroyNow();
}

// CloseNativeAd has already run in Close, so an override must tolerate a second call.
Engine::Coroutine Popup::DestroyPopup() {
    Engine::Ref<Popup> self(this);
    co_await Engine::WaitForSeconds(DestroyDelay);
    // The popup may have been destroyed by other means during the half second of waiting.
    if (!self) co_return;
    self->CloseNativeAd();
    self->DestroyNow();
}

void Popup::DestroyNow() {
    // The dimming panel is looked up by name beside the popup; a popup without a parent goes
    // alone.
    if (Engine::Transform* parent = transform()->parent())
        if (Engine::Transform* panel = parent->Find("Panel")) Engine::Object::Destroy(panel->gameObject());
    Engine::Object::Destroy(gameObject());
}

}  // namespace DrelkGame::MatchGame::Core
