/*
 * Runs the offer's saved countdown and tells listeners its value. Start, early end and purchase go
 * through SetRemaining, which stores the time, wakes the object and notifies; Update then ticks
 * until the time is used up and puts the object to sleep. Init creates the countdown, and
 * SetRemaining calls it first, so an offer can start without an earlier Init.
 */
#include "shop/gifts/NewPlayerGiftManager.h"

#include <any>
#include <cmath>

#include "engine/io/Preferences.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "foundations/counter/PersistentCountdown.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/gifts/NewPlayerGiftParams.h"

namespace DrelkGame {

NewPlayerGiftManager::NewPlayerGiftManager() = default;
// Defined here because the header only forward-declares PersistentCountdown, and unique_ptr needs
// the complete type to delete it.
NewPlayerGiftManager::~NewPlayerGiftManager() = default;

void NewPlayerGiftManager::Init() {
    if (countdown) return;
    countdown = std::make_unique<PersistentCountdown>(kCountdownKey, kPauseTimeKey, SaveInterval);
    countdown->Resume();
    // The resume took the saved moment away: store the new time with a new moment, so a kill
    // before the next periodic save does not start again from the old value.
    if (countdown->remaining > 0) countdown->SetRemaining(countdown->remaining);
    lastNotifiedCd = countdown->remaining;
    // Without time left the first step notifies once and stops.
    gameObject()->SetActive(true);
}

void NewPlayerGiftManager::SetRemaining(float seconds) {
    Init();
    countdown->SetRemaining(seconds);
    // A finished countdown has switched its object off, and without this Update would not tick the
    // new time.
    gameObject()->SetActive(true);
    NotifyCountDown();
}

void NewPlayerGiftManager::StartCountDown() {
    SetRemaining(OfferSeconds);
}

void NewPlayerGiftManager::ShowPopup(int32_t source) {
    NewPlayerGiftParams params;
    params.source = source;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::NewPlayerGiftDialog, std::any(params), true,
                            false);
}

void NewPlayerGiftManager::ShowPopupAndStartCountDown() {
    // Marked at once, so a caller that checks during the half-second delay already finds the
    // entrance shown.
    SetHasShownNewPlayerGiftEntrance(true);
    auto start = [] {
        // Looked up when the delay ends, since the manager may be gone by then.
        NewPlayerGiftManager* self = Instance();
        if (!self) return;
        self->ShowPopup(NewPlayerGiftParams::Automatic);
        self->StartCountDown();
    };
    if (CoroutineHelper* helper = CoroutineHelper::Instance())
        helper->DoActionDelay(FirstShowDelay, start);
    else
        start();
}

void NewPlayerGiftManager::Kill() {
    SetRemaining(-1.0f);
}

void NewPlayerGiftManager::OnPurchaseNewPlayerGift() {
    SetRemaining(0.0f);
}

float NewPlayerGiftManager::CurrentCd() const {
    return countdown ? countdown->remaining : 0.0f;
}

bool NewPlayerGiftManager::HasShownNewPlayerGiftEntrance() {
    return Engine::Preferences::GetInt(kHasShownEntrance, 0) > 0;
}

void NewPlayerGiftManager::SetHasShownNewPlayerGiftEntrance(bool value) {
    Engine::Preferences::SetInt(kHasShownEntrance, value ? 1 : 0);
}

void NewPlayerGiftManager::NotifyCountDown() {
    lastNotifiedCd = CurrentCd();
    OnCountDown.Invoke(lastNotifiedCd);
}

void NewPlayerGiftManager::Update() {
    if (!countdown) return;
    countdown->Tick();
    // Compares whole seconds: 99.98 after 100.02 notifies, 99.50 after 99.98 does not.
    if (std::trunc(countdown->remaining) != std::trunc(lastNotifiedCd)) NotifyCountDown();
    if (countdown->remaining <= 0) {
        // Needed when the time was already zero on entry, as the whole-second check above sees no
        // change then.
        NotifyCountDown();
        gameObject()->SetActive(false);
    }
}

void NewPlayerGiftManager::OnApplicationPause(bool paused) {
    if (countdown && gameObject()->activeSelf()) countdown->OnPause(paused);
}

}  // namespace DrelkGame
