// The choice of the diamonds: the sliding pointer, the double button's look and its rewarded ad, or
// the free take.
#include "match/dialogs/LevelSuccessDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelSuccessDialogParts.h"
#include "player/lives/IRewardFlights.h"
#include "player/lives/IRewardedAds.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using LevelSuccessParts::Plus;

// ---- the pointer and the double button ----

void LevelSuccessDialog::StartPointer() {
    // The sweep begins wherever the arrow stands and repeats without end, so it runs until
    // m_Pointer is killed, as both choice buttons do. Without an arrow no tween starts and the
    // OnSwitchToSpine hook is not called.
    Engine::GameObject* arrow = Find(ArrowImage);
    if (!arrow) return;
    Engine::Ref<LevelSuccessDialog> self(this);
    Engine::Ref<Engine::GameObject> target(arrow);
    m_Pointer = Engine::Tweens::LocalMoveX(arrow->transform(), PointerEndX, PointerSeconds)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .OnUpdate([self, target] {
                        // The tween holds this callback on its own, so both the dialog and the
                        // arrow are checked before they are used.
                        if (self && target) self->UpdatePointer(target->transform()->localPosition().x);
                    });
    OnSwitchToSpine();
}

void LevelSuccessDialog::UpdatePointer(float x) {
    // Holds the arrow's x position, not an angle. It is stored before the data check because
    // ClickDoubleBtn reads it as the place where the pointer stopped.
    currentAngle = x;
    if (!m_Data) return;
    // With 5 reward diamonds, x = 20 shows 50, x = 50 shows 40 and x = 100 shows 25.
    const std::string amount = std::to_string(MultiplierAt(x) * m_Data->RewardDiamondCount);
    SetText(DiamondText, amount);
    SetText(DoubleBtnCoinText, amount);
}

void LevelSuccessDialog::UpdateAdBtnVipUI() {
    const auto& services = LevelDialogServices::Get();
    // The free look needs both the VIP feature switched on and a diamond membership. The other
    // branch leaves the ad, gold and diamond icons as they are.
    if (LevelDialogServices::Ask(services.vipEnabled) && LevelDialogServices::Ask(services.hasDiamondVip)) {
        SetActive(vipPriviNoAdTips, true);
        SetActive(diamondIcon, true);
        SetActive(becomeVipTips, false);
        SetActive(adIcon, false);
        SetActive(goldIcon, false);
        SetButtonBackground(vipPriviBgSprite[1]);
        // Must follow the icon switches above, since the layout reads which of them are active.
        LayOutDoubleButton();
    } else {
        SetActive(vipPriviNoAdTips, false);
        SetActive(becomeVipTips, false);
        // A dialog kept open while the membership ran out goes back to the ad offer's look.
        SetButtonBackground(vipPriviBgSprite[0]);
    }
}

void LevelSuccessDialog::LayOutDoubleButton() const {
    // Without the ad's icon on its left, the diamonds and their amount sit in the middle.
    Engine::GameObject* ad = Find(adIcon);
    Engine::GameObject* gold = Find(goldIcon);
    const bool leftIcon = (ad && ad->activeSelf()) || (gold && gold->activeSelf());
    // With neither icon active the diamonds move from 40 to -60 and the amount from 140 to 40.
    // Positions are computed from the constants, so calling this again does not shift them
    // further.
    const float shift = leftIcon ? 0.0f : DoubleButtonCentreShift;
    for (auto [path, x] :
         {std::pair{diamondIcon, DoubleButtonDiamondX}, std::pair{DoubleBtnCoinText, DoubleButtonAmountX}})
        if (Engine::GameObject* go = Find(path))
            if (auto* rect = go->rectTransform())
                rect->SetAnchoredPosition({x + shift, rect->anchoredPosition().y});
}

// A missing sprite keeps the background already shown and only logs; a missing object or image is
// passed over silently.
void LevelSuccessDialog::SetButtonBackground(const std::string& key) const {
    Engine::GameObject* go = Find(vipPriviBgImg);
    auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    if (auto sprite = Engine::UIAssetResolver::ResolveSprite(key))
        image->SetSprite(std::move(sprite));
    else
        Log::Warning(Str("LevelSuccessDialog: no sprite '", key, "' for the double button"));
}

// ---- the choice ----

void LevelSuccessDialog::ClickDoubleBtn() {
    // NextStage moves the status out of Spin, so once a choice is made further taps on either
    // button do nothing.
    if (m_Status != Status::Spin || !m_Data) return;
    // The position is fixed at the tap because the ad's reward may arrive much later, and
    // DirectGetDiamond multiplies by this value. If the ad brings no reward the status stays Spin,
    // and the player can tap again or take the free choice.
    clickAdAngle = currentAngle;
    m_Pointer.Kill();
    const auto& services = LevelDialogServices::Get();
    if (services.setOopsRewardCount) services.setOopsRewardCount(m_Data->RewardCoinCount);
    const int level = m_Data->levelNum;
    if (level < 2 || LevelDialogServices::Ask(services.hasDiamondVip)) {
        DirectGetDiamond();
    } else {
        Engine::Ref<LevelSuccessDialog> self(this);
        IRewardedAds* ads = IRewardedAds::Current();
        if (!ads) {
            Log::Warning("LevelSuccessDialog: no rewarded ad can be shown; the free choice stays");
        } else {
            ads->ShowRewardedAD(
                DoubleAdPlacement,
                [self](const std::string&, const Services::AdReward&) {
                    // The reward can arrive after the dialog is gone or after the free choice was
                    // taken; without the status test it would overturn that choice and run the
                    // next stage twice.
                    if (!self || self->m_Status != Status::Spin) return;
                    self->DirectGetDiamond();
                    if (LevelDialogServices::Ask(LevelDialogServices::Get().showAdRewardSliverTip))
                        if (IRewardFlights* flights = IRewardFlights::Current())
                            flights->ShowSliverCoinGain(self->Find(addSliverCoinAnim), 2);
                },
                true);
        }
    }
    // Counts each accepted tap, whether or not an ad was shown or watched to its end.
    GameEventTracker::TrackLevelSuccess(1, level, "click", "ad_get");
}

void LevelSuccessDialog::DirectGetDiamond() {
    // Checked before anything changes, so a dialog lacking these parts stays in Spin instead of
    // switching halfway.
    if (!m_Data || !Find(CoinAndDiamondContain) || !TextAt(LittleCoinText)) return;
    SetActive(CoinAndDiamondContain, true);
    SetActive(OnlyCoinContainNew, false);
    WriteCoinTexts();
    adGet = true;
    // A pointer stopped at x = -60 lies within 80 of the middle, so 5 diamonds become 8 * 5 = 40.
    rewardDiamondNum = MultiplierAt(clickAdAngle) * m_Data->RewardDiamondCount;
    SetText(DiamondText, Plus(rewardDiamondNum));
    // Chosen: a kill from here on still pays them at the next start.
    m_DiamondsChosen = true;
    WritePendingReward();
    NextStage();
    ApplyVipBonus(true);
}

void LevelSuccessDialog::ClickNormalBtn() {
    if (m_Status != Status::Spin || !m_Data) return;
    m_Pointer.Kill();
    // The free take gives up the diamonds altogether, not just the multiplier; coins and money are
    // still shown.
    rewardDiamondNum = 0;
    SetText(DiamondText, "+0");
    NextStage();
    SetActive(OnlyCoinContainNew, true);
    SetActive(CoinAndDiamondContain, false);
    WriteCoinTexts();
    GameEventTracker::TrackLevelSuccess(1, m_Data->levelNum, "click", "free_get");
    // No diamonds were taken, so only the other bonuses may be applied.
    ApplyVipBonus(false);
}

void LevelSuccessDialog::NextStage() {
    // A position above 0 marks a level that ends in the tap-to-collect; others go straight to the
    // next and home buttons.
    SwitchStatus(PositionOfWonLevel() > 0 ? Status::TapToGet : Status::Continue, false);
}

}  // namespace DrelkGame
