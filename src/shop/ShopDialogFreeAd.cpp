// The shop's free-diamond button, its grey twin and their countdown.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/text/LocalizedPattern.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopDialog.h"
#include "shop/ShopFreeDiamonds.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"
#include "ui/effects/AddSliverCoinAnim.h"

namespace DrelkGame {

namespace {

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

bool Shown(Engine::GameObject* go) {
    return go && go->activeSelf();
}

void SetText(Engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponent<Engine::Text>() : nullptr) t->SetText(text);
}

void SetInteractable(Engine::GameObject* go, bool on) {
    if (auto* button = go ? go->GetComponent<Engine::Button>() : nullptr) button->SetInteractable(on);
}

}  // namespace

// The rollover has to run before the drawing: RefreshFreeAdButtons and the countdown only read the
// count and the pause end, so without it a new day would still show the old count.
void ShopDialog::RefreshFreeAdState() {
    IAPShopListDataManager::Instance().ApplyFreeAdRollover();
    RefreshFreeAdButtons();
}

void ShopDialog::RefreshFreeAdButtons() {
    const IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    const int c = shop.shopAdInfo.count;
    const int64_t n = GameClock::UtcNow(), t = shop.nextFreeAdTime;
    SetActive(Obj(goldVipIcon), false);
    SetActive(Obj(diamondVipIcon), false);
    SetActive(Obj(adIcon), c != 0);
    Engine::GameObject* gray = Obj(grayAdButton);
    SetActive(gray, n < t);
    SetActive(Obj(adButton), !Shown(gray));
    if (c >= DailyAdCount) SetActive(gray, true);
    // The grey button answers only at the day's limit; during a pause it only counts down.
    SetInteractable(gray, c >= DailyAdCount);
    const std::string label = Localized("20070");
    // With a limit of 10, a count of 3 gives the label followed by (7); a day without claims shows
    // the bare label.
    SetText(Obj(freeAdTxt), c == 0 ? label : label + "(" + std::to_string(DailyAdCount - c) + ")");
    // The hints mark only the claim that needs no ad; from the second claim on they stay off even
    // when the button can be pressed.
    const bool ready = c == 0 && n > t;
    SetActive(Obj(redHint), ready);
    SetActive(Obj(redHint1), ready);
    UpdateFreeAdCountdown();
    // The label takes the button beside its icon, or the whole button without one.
    if (Engine::RectTransform* text = Rect(freeAdTxt)) {
        // Shown looks at the flags set above, so this has to follow the icon switches; moved
        // earlier, the width would fit the previous state.
        const bool icon = Shown(Obj(adIcon)) || Shown(Obj(diamondVipIcon));
        text->SetSizeDelta({icon ? 160.0f : 230.0f, 70.0f});
        text->SetAnchoredPosition({icon ? 32.0f : 0.0f, 2.0f});
    }
}

// Runs at the end of each button refresh and about once a second from OnUpdate, and picks one of
// three cases: limit reached, pause running, pause over. The limit is tested first, so after the
// day's last claim the grey button shows its label and not the seconds of the pause which that
// claim started.
void ShopDialog::UpdateFreeAdCountdown() {
    const IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    const int c = shop.shopAdInfo.count;
    Engine::GameObject* gray = Obj(grayAdButton);
    if (c >= DailyAdCount) {
        SetActive(gray, true);
        SetInteractable(gray, true);
        SetText(Obj(grayAdTxt), Localized("20070"));
        return;
    }
    // Taken from the clock each time, not counted down: a pause end of 1600 at time 1558 gives 42.
    // At 1 the seconds still show; at 0 or below the pause is over.
    const int64_t r = shop.nextFreeAdTime - GameClock::UtcNow();
    if (r >= 1) {
        SetText(Obj(grayAdTxt),
                LocalizedPattern::Format(LocalizedPattern::kSeconds, "{0}s", {std::to_string(r)}));
        return;
    }
    // The pause is over: the free-diamond button comes back in the grey one's place.
    const bool wasWaiting = Shown(gray);
    // RefreshFreeAdButtons calls this method again, so the grey button is hidden first: the nested
    // call finds it hidden and stops there. wasWaiting also keeps the tick from redrawing
    // everything once the pause has ended.
    SetActive(gray, false);
    SetInteractable(gray, false);
    if (wasWaiting) RefreshFreeAdButtons();
}

void ShopDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    countdownTimer += elapseSeconds;
    if (countdownTimer < 1.0f) return;
    // The remainder is dropped, so a tick at 1.03 s starts again from 0 and the ticks drift a
    // little; the shown seconds do not, as they come from the clock.
    countdownTimer = 0;
    UpdateFreeAdCountdown();
}

void ShopDialog::FreeAdDiamond() {
    if (IAPShopListDataManager::Instance().shopAdInfo.count == 0) {
        FreeAdDiamondReward(false);
        return;
    }
    IRewardedAds* ads = IRewardedAds::Current();
    if (!ads) return;
    // The ad may end after the dialog is gone. The callback tests this reference and then claims
    // directly, with no buttons to redraw.
    Engine::Ref<ShopDialog> self(this);
    // Only the ad's reward pays; a failed or closed ad changes nothing.
    ads->ShowRewardedAD(
        kAdPlacement,
        [self](const std::string&, const Services::AdReward&) {
            if (self)
                self->OnFreeAdRewarded();
            else
                ShopFreeDiamonds::Claim(GameClock::UtcNow(), true);
        },
        true);
}

void ShopDialog::OnFreeAdRewarded() {
    FreeAdDiamondReward(true);
}

void ShopDialog::OnClickGrayBtn() {
    UIManager::Toast(Localized("20132"));
}

void ShopDialog::FreeAdDiamondReward(bool fromAd) {
    // The claim, its count and its diamonds are one save; the reward dialog only shows them.
    if (!ShopFreeDiamonds::Claim(GameClock::UtcNow(), fromAd)) {
        // Claim may have applied a day rollover before it refused, so the buttons are redrawn from
        // the present state.
        RefreshFreeAdButtons();
        return;
    }
    if (auto user = ProxyManager::userProxy())
        GameEventTracker::TrackDiamondGain("shop", kFreeDiamonds, PuzzleMatchManager::CurrentLevel(),
                                           user->Model().ChapterID);
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot, {});
    RefreshFreeAdButtons();
    Engine::Ref<ShopDialog> self(this);
    auto closed = [self, fromAd] {
        // The reward display that holds this callback may outlive the shop, hence the test of
        // self; a claim without an ad stops here at once.
        if (!fromAd || !self || !GlobalVipDataManager::Instance().ShowAdRewardSliverTip()) return;
        if (Engine::GameObject* go = self->Obj(self->addSliverCoinAnim))
            if (auto* anim = go->GetComponent<AddSliverCoinAnim>()) anim->ShowAnim(2);
    };
    // Without a display callback the diamond-change event is raised instead, and closed never
    // runs.
    if (showClaimedDiamonds)
        showClaimedDiamonds(kFreeDiamonds, closed);
    else
        EventManager::Instance().NotifyEvent(Constant::Event::UserDataDiamondChangeNotify, {});
}

}  // namespace DrelkGame
