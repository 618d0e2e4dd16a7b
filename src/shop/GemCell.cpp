/*
 * Fills a shop cell from one product row, alternates its tag with a bonus badge, and starts the
 * purchase when its button is clicked. RefreshUI keeps the row for the click and starts the badge
 * cycle. Each step of the cycle is a tween whose completion calls the next: tag shown, tag hidden,
 * bonus shown, bonus hidden, and round again. The badgeRoutine flag marks the cycle as running,
 * and clearing it in OnDestroy makes a late step return at once.
 */
#include "shop/GemCell.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/RewardItem.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopItemCell.h"

namespace DrelkGame {

namespace {

void SetText(Engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponent<Engine::Text>() : nullptr) t->SetText(text);
}

void SetScale(Engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, 1});
}

}  // namespace

void GemCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("showTxt", showTxt);
    v.Field("currentPriceTxt", currentPriceTxt);
    v.Field("tipsTxt", tipsTxt);
    v.Field("giveObj", giveObj);
    v.Field("giveTxt", giveTxt);
    v.Field("diamondObj", diamondObj);
    v.Field("mcText", mcText);
    v.Field("buyButton", buyButton);
    v.Field("tagKey", tagKey);
}

void GemCell::Awake() {
    // With an empty key the template's own text stays; without a localization component the raw
    // key is shown.
    if (!tagKey.empty()) {
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        SetText(Find(mcText), localization ? localization->GetString(tagKey) : tagKey);
    }
    Engine::GameObject* go = Find(buyButton);
    auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    Engine::Ref<GemCell> self(this);
    button->onClick().Add([self] {
        if (self) self->OnPurchaseClick();
    });
}

void GemCell::OnDestroy() {
    badgeRoutine = false;
    textTween.Kill();
    diamondTween.Kill();
}

// An empty path means the cell itself.
Engine::Transform* GemCell::TransformAt(const std::string& path) const {
    return path.empty() ? transform() : transform()->Find(path);
}

Engine::GameObject* GemCell::Find(const std::string& path) const {
    Engine::Transform* t = TransformAt(path);
    return t ? t->gameObject() : nullptr;
}

void GemCell::RefreshUI(const DRShop* model, int index) {
    if (!model) return;
    // A copy, so the click does not depend on how long the caller keeps the row. A null row leaves
    // the earlier one in place.
    data = std::make_shared<const DRShop>(*model);
    // A reward string that cannot be parsed becomes an empty list and a blank count; otherwise the
    // first reward alone is shown.
    const std::vector<RewardItem> rewards =
        IAPShopListDataManager::ParseRewardString(model->Reward()).value_or(std::vector<RewardItem>{});
    SetText(Find(showTxt), rewards.empty() ? std::string() : std::to_string(rewards.front().rewardNum));
    SetText(Find(currentPriceTxt),
            IAPManager::Instance()
                .GetLocalPriceInfo(model->PurchaseId(), model->Price(), model->OriginPrice())
                .price_string);
    // The label's parent serves as its plate below, except where that parent is the cell itself,
    // since hiding it would hide everything.
    SetText(Find(tipsTxt), ShopItemCell::BadgeText(model->Name3(), model->RightDiscountString()));
    // The tip's plate shows only with a tip on it.
    if (Engine::Transform* tips = TransformAt(tipsTxt);
        tips && tips->parent() != transform() && tips->parent())
        tips->parent()->gameObject()->SetActive(!model->Name3().empty() ||
                                                !model->RightDiscountString().empty());

    // Both conditions have to hold; a FirstGift of 50 then reads "+50". The active state set on
    // giveObj is also what HideTagText reads to choose the next step.
    const bool bonus =
        model->FirstGift() != 0 && IAPShopListDataManager::Instance().IsRewardDoubled(model->Id());
    if (Engine::GameObject* give = Find(giveObj)) give->SetActive(bonus);
    if (bonus) SetText(Find(giveTxt), "+" + std::to_string(model->FirstGift()));

    // A later refresh changes the contents alone, as restarting would run a second chain of tweens
    // beside the first. The index therefore matters only when the cycle starts.
    if (badgeRoutine) return;
    SetScale(TransformAt(giveTxt), 0);
    SetScale(TransformAt(diamondObj), 0);
    SetScale(TransformAt(mcText), 1);
    StartBadgeCycle(index);
}

bool GemCell::CycleParts() const {
    return TransformAt(mcText) && TransformAt(giveTxt);
}

void GemCell::StartBadgeCycle(int index) {
    if (!CycleParts()) return;
    badgeRoutine = true;
    // Cells start out of step: index 0 begins at once, index 2 after two staggers.
    ShowTagText(static_cast<float>(index) * kStagger);
}

void GemCell::ShowTagText(float delay) {
    if (!badgeRoutine || !CycleParts()) return;
    Engine::Ref<GemCell> self(this);
    // On the first pass the tag is already at scale 1, so this tween merely waits; after a bonus
    // it grows back from 0.
    textTween =
        Engine::Tweens::Scale(TransformAt(mcText), 1.0f, kScaleSeconds).SetDelay(delay).OnComplete([self] {
            if (self) self->HideTagText();
        });
}

void GemCell::HideTagText() {
    if (!badgeRoutine || !CycleParts()) return;
    Engine::Ref<GemCell> self(this);
    // Without a bonus to take turns with, the tag stays: an empty ribbon tells the player nothing.
    if (Engine::GameObject* give = Find(giveObj); give && !give->activeSelf()) {
        // Scaling from 1 to 1 serves as a timer: after each hold giveObj is checked again, so a
        // refresh that turns the bonus on is picked up.
        textTween = Engine::Tweens::Scale(TransformAt(mcText), 1.0f, kScaleSeconds)
                        .SetDelay(kHoldSeconds)
                        .OnComplete([self] {
                            if (self) self->HideTagText();
                        });
        return;
    }
    textTween = Engine::Tweens::Scale(TransformAt(mcText), 0.0f, kScaleSeconds)
                    .SetDelay(kHoldSeconds)
                    .OnComplete([self] {
                        if (self) self->ShowBonusBadge();
                    });
}

void GemCell::ShowBonusBadge() {
    if (!badgeRoutine || !CycleParts()) return;
    Engine::Ref<GemCell> self(this);
    diamondTween = Engine::Tweens::Scale(TransformAt(diamondObj), 1.0f, kScaleSeconds);
    // Both tweens last equally long, but only the text's completion moves the cycle on, so one
    // next step follows and not two.
    textTween = Engine::Tweens::Scale(TransformAt(giveTxt), 1.0f, kScaleSeconds).OnComplete([self] {
        if (self) self->HideBonusBadge();
    });
}

void GemCell::HideBonusBadge() {
    if (!badgeRoutine || !CycleParts()) return;
    Engine::Ref<GemCell> self(this);
    diamondTween = Engine::Tweens::Scale(TransformAt(diamondObj), 0.0f, kScaleSeconds).SetDelay(kHoldSeconds);
    textTween = Engine::Tweens::Scale(TransformAt(giveTxt), 0.0f, kScaleSeconds)
                    .SetDelay(kHoldSeconds)
                    .OnComplete([self] {
                        if (self) self->ShowTagText(0);
                    });
}

void GemCell::OnPurchaseClick() {
    // Until a row has been shown there is no product id to buy.
    if (!data) return;
    // The grant records the pack and raises 808 in the same save as the payment, so the cell
    // records nothing itself when the success dialog closes.
    IAPManager::Instance().BuyProductID(
        data->PurchaseId(), [](const std::string&) {}, PurchaseSource, nullptr, nullptr, true,
        [](const std::string&) {});
}

}  // namespace DrelkGame
