#pragma once
// The lucky chest (form 10153) after a won hard level: a chest falls, the player taps it open and
// finds free coins and bonus coins locked in a bubble. The bonus opens by a rewarded ad, or at once
// for a VIP member. The coins are paid and saved at the tap (or when the ad pays); the flights only
// show them, so a game closed mid-flight keeps what the player took.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "events/luckychest/LuckyChestBoxDialogData.h"
#include "events/luckychest/LuckyChestReward.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class RectTransform;
class SkeletonGraphic;
}  // namespace Engine

namespace DrelkGame {

class LuckyChestBoxDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10153;
    static constexpr const char* AdPlacement = "KZ_lucky_chest_unlock_bonus";
    static constexpr const char* FreeSource = "hard_level_reward_free";
    static constexpr const char* BonusSource = "hard_level_reward_ad";

    // design names
    std::map<int32_t, LuckyChestReward> rewardByPosition;
    LuckyChestReward currentReward;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ClickTapToOpen();
    void ClickClaim();
    void ClickUnlockBonus();
    void ClickGoldVipIcon();
    void RefreshVipIcons();

    // What the player can do now (tests, the driver).
    bool CanTapToOpen() const;
    bool ShowsBottomButtons() const;
    bool Collected() const { return m_Collected; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void Show(const std::string& path, bool on) const;
    Engine::Coroutine AfterBoxFall();
    Engine::Coroutine AfterBoxOpen();
    Engine::Coroutine AfterBonusAd();
    void OnBonusAdRewarded();
    // Pays the coins (the bonus too when asked) in one save, then flies them.
    void GetReward(bool withBonus);
    void Fly(const std::string& from, bool last);
    void OnVipBought(const EventArgs&);
    static bool HoldsVip();

    std::shared_ptr<LuckyChestBoxDialogData> m_Data;
    bool m_Collected = false;
    bool m_BonusStarted = false;
    Engine::SkeletonGraphic* m_Chest = nullptr;
    Engine::SkeletonGraphic* m_Lock = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace DrelkGame
