/*
 * Offers a season row's free reward, alone or together with its bonus once a rewarded ad has paid
 * out. OnOpen takes the row and the close action into m_Data and resets the picture; the two
 * buttons then lead to GetReward, directly for the free reward or through the UnlockBonus
 * animation for both. GetReward has the season manager grant first and only then starts the
 * flights, the last of which closes the dialog. OnClose finally runs the close action handed over
 * at opening.
 */
#include "events/season/PassFreeBonusRewardDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "events/EventFlights.h"
#include "events/EventSkeleton.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonGradeReward.h"
#include "events/season/VelmoraSeasonManager.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace EventUi;

namespace {
constexpr const char* kSource = "pass_free_bonus_reward";
constexpr int kDiamond = 2;
constexpr int kCoin = 3;
}  // namespace

void PassFreeBonusRewardDialog::Awake() {
    BaseDialog::Awake();
    // The handlers hold a Ref and test it, since a click may reach them when the dialog is gone.
    Engine::Ref<PassFreeBonusRewardDialog> self(this);
    OnClick(transform(), bottomBtns + "/BtnClaim", [self] {
        if (self) self->ClickClaim();
    });
    OnClick(transform(), bottomBtns + "/BtnBonus", [self] {
        if (self) self->ClickUnlockBonus();
    });
    SetText(transform(), "Panel/Ribbon/Title", Localized("30049"));
    SetText(transform(), bottomBtns + "/BtnClaim/Label", Localized("30475"));
    SetText(transform(), bottomBtns + "/BtnBonus/Label", Localized("30476"));
}

void PassFreeBonusRewardDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Accepts the data behind a shared pointer or as a plain value. The pointer form of any_cast
    // gives null on another type instead of throwing, so with neither form, or an empty shared
    // pointer, m_Data stays as it was.
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData); shared && *shared)
        m_Data = **shared;
    else if (const auto* given = std::any_cast<Data>(&userData))
        m_Data = *given;
    Engine::Transform* t = transform();
    // Every part is set explicitly because UnlockBonus and GetReward hide or show them, and a
    // dialog opened again would start from that state.
    SetShown(t, panel, true);
    SetShown(t, effectBubbleBreak, false);
    SetShown(t, lockSpine, true);
    EventSkeleton::Play(EventSkeleton::At(t, lockSpine), "idle", true);
    SetShown(t, bubble, true);
    SetShown(t, bottomBtns, true);
    SetShown(t, topBar, false);
    if (!m_Data.gradeReward) return;
    const VelmoraSeasonGradeReward& r = *m_Data.gradeReward;
    if (r.free_reward) {
        SetSprite(t, imgFreeReward, r.free_reward->RewardImg());
        SetText(t, txtCoinFree, r.free_reward->RewardString());
    }
    if (r.bonus_reward) {
        SetSprite(t, imgBonusReward, r.bonus_reward->RewardImg());
        SetText(t, txtCoinAd, r.bonus_reward->RewardString());
    }
}

void PassFreeBonusRewardDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    SetShown(transform(), topBar, false);
    // At quit the season screen it redraws is already going.
    if (auto close = std::move(m_Data.closeAction); close && !isShutdown) close();
    // The action was moved into a local before its call, so it runs at most once, even if it leads
    // back here. A moved-from std::function has no defined content, hence the explicit null, which
    // also drops an action left uncalled at shutdown.
    m_Data.closeAction = nullptr;
}

void PassFreeBonusRewardDialog::ClickClaim() {
    // Hidden before the claim, so a second press cannot come while the reward is flying.
    SetShown(transform(), bottomBtns, false);
    GetReward(false);
}

// Nothing is granted until the ad's callback runs. The buttons stay up until then, so the free
// reward can still be claimed alone; without an ad service the press does nothing.
void PassFreeBonusRewardDialog::ClickUnlockBonus() {
    IRewardedAds* ads = IRewardedAds::Current();
    if (!ads) return;
    Engine::Ref<PassFreeBonusRewardDialog> self(this);
    ads->ShowRewardedAD(
        VelmoraSeasonManager::kBonusPlacement,
        [self](const std::string&, const Services::AdReward&) {
            if (self) self->StartCoroutine(self->UnlockBonus());
        },
        true);
}

Engine::Coroutine PassFreeBonusRewardDialog::UnlockBonus() {
    Engine::Transform* t = transform();
    SetShown(t, bottomBtns, false);
    EventSkeleton::Play(EventSkeleton::At(t, lockSpine), "open", false);
    co_await Engine::WaitForSeconds(0.5f);
    SetShown(t, bubble, false);
    SetShown(t, effectBubbleBreak, true);
    co_await Engine::WaitForSeconds(0.2f);
    SetShown(t, lockSpine, false);
    co_await Engine::WaitForSeconds(0.45f);
    GetReward(true);
}

void PassFreeBonusRewardDialog::GetReward(bool hasBonus) {
    if (!m_Data.gradeReward) {
        Close(true);
        return;
    }
    Engine::Transform* t = transform();
    SetShown(t, topBar, true);
    // Has to stay ahead of the claims: the bar first shows the balance before the grant, and the
    // landing flights replace it with the new one.
    if (auto user = ProxyManager::userProxy()) {
        SetText(t, topBar + "/CoinCurrentCell/Text", std::to_string(user->Model().CoinCount));
        SetText(t, topBar + "/DiamondCurrentCell/Text", std::to_string(user->Model().DiamondCount));
    }
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    VelmoraSeasonGradeReward& r = *m_Data.gradeReward;
    // Both claims are granted and recorded now; the flights below only show them.
    const bool free = season.ClaimFreeAndGrant(r, kSource);
    // Without hasBonus the bonus claim is not even tried. With it, the claim is made whether or
    // not the free one succeeded.
    const bool bonus = hasBonus && season.ClaimBonusAndGrant(r, kSource);
    Engine::Ref<PassFreeBonusRewardDialog> self(this);
    auto closeAfter = [self] {
        if (self) self->Close(true);
    };
    // A refused claim or an absent reward is passed as 0, which skips the flight. Only one of the
    // two calls gets closeAfter: the free one when it is alone, otherwise the bonus.
    ShowRewardAnim(imgFreeReward, free && r.free_reward ? r.free_reward->rewardID : 0,
                   hasBonus ? std::function<void()>{} : closeAfter);
    if (hasBonus)
        ShowRewardAnim(imgBonusReward, bonus && r.bonus_reward ? r.bonus_reward->rewardID : 0, closeAfter);
}

void PassFreeBonusRewardDialog::ShowRewardAnim(const std::string& from, int itemId,
                                               std::function<void()> done) {
    Engine::Transform* t = transform();
    // Nothing to fly, but done must still run, or the dialog would stay open with its buttons
    // hidden.
    if (itemId == 0) {
        if (done) done();
        return;
    }
    // Coins and diamonds send six icons to their own counter; any other item sends a single star
    // to the bar as a whole.
    const bool coin = itemId == kCoin, diamond = itemId == kDiamond;
    const std::string to = coin      ? topBar + "/CoinCurrentCell/Coin"
                           : diamond ? topBar + "/DiamondCurrentCell/Diamond"
                                     : topBar;
    const std::string sprite = coin      ? "atlas/Flight:coin"
                               : diamond ? "atlas/Flight:diamond"
                                         : "atlas/Flight:star";
    Engine::Ref<PassFreeBonusRewardDialog> self(this);
    // Reads the balance at landing instead of adding the reward to the text, so the bar agrees
    // with the model even when two flights land one after the other.
    auto landed = [self, done] {
        if (!self) return;
        if (auto user = ProxyManager::userProxy()) {
            SetText(self->transform(), self->topBar + "/CoinCurrentCell/Text",
                    std::to_string(user->Model().CoinCount));
            SetText(self->transform(), self->topBar + "/DiamondCurrentCell/Text",
                    std::to_string(user->Model().DiamondCount));
        }
        if (done) done();
    };
    // A flight that cannot start never lands, so landed is called directly to refresh the bar and
    // run done.
    if (!EventFlights::Fly(Find(t, from), Find(t, to), sprite, coin || diamond ? 6 : 1, 0.8f, {}, landed))
        landed();
}

void PassFreeBonusRewardDialog::OnClickBecomeVip() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GoldVIPGuideDialog, {}, false, false);
}

}  // namespace DrelkGame
