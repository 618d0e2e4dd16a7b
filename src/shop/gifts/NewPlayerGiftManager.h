#pragma once
// The new player gift: a one-time 48-hour offer of the first shop row of type 8. Its countdown
// keeps running while the app is closed; listeners hear the remaining seconds about once a second
// and a last time at 0 or below (0: bought or run out, -1: ended early). Buying ends it for good.
#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class PersistentCountdown;

class NewPlayerGiftManager : public MonoSingleton<NewPlayerGiftManager> {
  public:
    static constexpr const char* kHasShownEntrance = "kHasShownNewPlayerGiftEntrance";
    static constexpr const char* kCountdownKey = "kNewPlayerGiftCD";
    static constexpr const char* kPauseTimeKey = "kNewPlayerGiftPauseTime";
    static constexpr float OfferSeconds = 172800.0f;
    static constexpr float SaveInterval = 10.0f;
    static constexpr float FirstShowDelay = 0.5f;

    Engine::Action<float> OnCountDown;  // design name

    NewPlayerGiftManager();
    ~NewPlayerGiftManager() override;

    // Once at start-up: the saved countdown less the time the app was closed.
    void Init();
    bool IsInitialized() const { return static_cast<bool>(countdown); }
    void StartCountDown();
    void ShowPopup(int32_t source);
    void ShowPopupAndStartCountDown();
    // Ends the offer early.
    void Kill();
    void OnPurchaseNewPlayerGift();
    float CurrentCd() const;
    static bool HasShownNewPlayerGiftEntrance();
    static void SetHasShownNewPlayerGiftEntrance(bool value);

    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void SetRemaining(float seconds);
    void NotifyCountDown();

    float lastNotifiedCd = 0.0f;                     // design name
    std::unique_ptr<PersistentCountdown> countdown;  // design name
};

}  // namespace DrelkGame
