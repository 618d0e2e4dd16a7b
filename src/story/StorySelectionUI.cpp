/*
 * Runs one choice button: SetSelection fills it and binds the click, and OnPress decides whether
 * the choice may be taken, charges for it and reports it. Free buttons report at once, while
 * buttons with a cost first play the click effect through ShowClickExplosion. The flag sent to the
 * click action tells the two kinds apart: false for free, true for cost. Show and Hide share one
 * fade sequence, so starting either stops the other.
 */
#include "story/StorySelectionUI.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryPlace.h"
#include "story/StoryTweens.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Ease;

void StorySelectionUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("text", text);
    v.Field("useCostFunction", useCostFunction);
    v.Field("costImg", costImg);
    v.Field("diamondCostSprite", diamondCostSprite);
    v.Field("coinCostSprite", coinCostSprite);
    v.Field("costTxt", costTxt);
    v.Field("effectClick", effectClick);
    v.Field("clickExplodeTime", clickExplodeTime);
}

namespace {
// An empty path means the part is not used and gives null, as does a path that is not found.
Engine::GameObject* Below(Engine::Component* c, const std::string& path) {
    Engine::Transform* t = path.empty() ? nullptr : c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
template <class T>
T* BelowC(Engine::Component* c, const std::string& path) {
    Engine::GameObject* go = Below(c, path);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void StorySelectionUI::Awake() {
    m_Button = BelowC<Engine::Button>(this, button);
    m_ButtonImage = BelowC<Engine::Image>(this, button);
    m_Text = BelowC<Engine::Text>(this, text);
    m_CostImg = BelowC<Engine::Image>(this, costImg);
    m_CostTxt = BelowC<Engine::Text>(this, costTxt);
    m_Effect = Below(this, effectClick);
}

Engine::RectTransform* StorySelectionUI::rect() const {
    return dynamic_cast<Engine::RectTransform*>(transform());
}

// Makes the button ready for a new choice, including one that was already clicked. A null
// selection leaves the old look, and OnPress then ignores presses.
void StorySelectionUI::SetSelection(const StorySelection* storySelection, ClickAction clickAction) {
    m_Selection = storySelection;
    m_ClickAction = std::move(clickAction);
    m_IsClicked = false;
    if (!storySelection) return;
    m_PaidBefore = useCostFunction && !m_TestMode && m_Talk && StoryPlace::Paid(*m_Talk, *storySelection);
    if (m_Text) {
        m_Text->SetAlignment(storySelection->textAnchor);
        m_Text->SetText(storySelection->LocalizationText());
    }
    // The button stretches over the cell, so the cell's width is the button's.
    if (std::fabs(storySelection->width) > 1e-6f) StoryTweens::SetWidth(rect(), storySelection->width);
    if (useCostFunction) {
        auto show = [this](const std::string& spriteKey, int cost) {
            if (m_CostImg) m_CostImg->SetSprite(Engine::UIAssetResolver::ResolveSprite(spriteKey));
            if (m_CostTxt) m_CostTxt->SetText(std::to_string(cost));
        };
        // Test mode shows a diamond cost ahead of a coin cost and leaves the design's picture and
        // number when both are 0. Normal play shows the coin cost, even when it is 0.
        if (m_TestMode) {
            if (storySelection->diamondCost > 0)
                show(diamondCostSprite, storySelection->diamondCost);
            else if (storySelection->coinCost > 0)
                show(coinCostSprite, storySelection->coinCost);
        } else {
            show(coinCostSprite, storySelection->coinCost);
        }
        if (m_CostImg) m_CostImg->SetNativeSize();
    }
    // The listener is added only once, as the button is filled again for other choices; a second
    // listener would run OnPress twice for a press.
    if (m_Button && !m_Bound) {
        m_Bound = true;
        Engine::Ref<StorySelectionUI> self(this);
        m_Button->onClick().Add([self] {
            if (self) self->OnPress();
        });
    }
}

void StorySelectionUI::OnPress() {
    if (m_IsClicked || !m_Selection) return;
    // Local copies, because SetSelection can replace both members before the delayed action runs.
    const StorySelection* selection = m_Selection;
    auto action = m_ClickAction;
    // Asks the gate, if there is one, for permission. It is asked only when the choice could go
    // ahead, and before any payment, so a refused press costs nothing.
    auto take = [this] { return !m_Gate || m_Gate(); };
    if (!useCostFunction) {
        if (take() && action) action(selection, false);
        return;
    }
    if (m_TestMode) {
        if (!take()) return;
        ShowClickExplosion([action, selection] {
            if (action) action(selection, true);
        });
        return;
    }
    auto user = ProxyManager::userProxy();
    const int cost = selection->coinCost;
    auto go = [this, action, selection] {
        ShowClickExplosion([action, selection] {
            if (action) action(selection, true);
        });
    };
    if (m_PaidBefore) {  // paid before the game was stopped: the choice goes on without a charge
        if (take()) go();
        return;
    }
    // A missing user counts as having 0 coins and also leaves here, so the code below can rely on
    // user. With a cost of 50 and 30 coins the press opens the shop, or failing that calls
    // ShortOfCoins with 50 and 30, and the choice stays open.
    if (!user || user->Model().CoinCount < cost) {
        const int32_t coins = user ? user->Model().CoinCount : 0;
        if (OpenShop)
            OpenShop(kShopSource);
        else if (ShortOfCoins)
            ShortOfCoins(cost, coins);
        else
            Engine::Log::Warning("StorySelectionUI: no shop to send a player short of coins to");
        return;
    }
    if (!take()) return;
    // With a talk the payment goes through StoryPlace and can fail, which stops the choice here.
    // Without one the coins are taken directly and the comma expression yields true.
    bool paid = m_Talk ? StoryPlace::PayChoice(*m_Talk, *selection) : (user->AddCoin(-cost, true), true);
    if (!paid) return;
    go();
    // Reached only after a charge made by this press; a choice paid for earlier returned above and
    // is not counted again.
    GameEventTracker::TrackCurrencyCost("talk_choice", cost);
    GameEventTracker::TrackCoinUse("talk_choice", cost);
}

void StorySelectionUI::ShowClickExplosion(std::function<void()> endAction) {
    // Set at once and not after the delay, so further presses during the effect neither charge nor
    // report again. SetSelection clears it.
    m_IsClicked = true;
    if (m_Effect) m_Effect->SetActive(true);
    Engine::Ref<StorySelectionUI> self(this);
    Invoke(
        [self, endAction] {
            if (!self) return;
            if (self->m_Effect) self->m_Effect->SetActive(false);
            if (endAction) endAction();
        },
        clickExplodeTime);
}

// Fades the button image and all graphics below it, inactive ones included, over 0.2 seconds. The
// image is left out of the loop as it already has its own fade, and the object stays active.
void StorySelectionUI::Hide() {
    m_FadeSequence.Kill();
    m_FadeSequence = Engine::Sequence::Create();
    m_FadeSequence.Append(StoryTweens::Fade(m_ButtonImage, 0, 0.2f).SetEase(Ease::InOutCubic));
    if (m_ButtonImage)
        for (Engine::Graphic* g : m_ButtonImage->GetComponentsInChildren<Engine::Graphic>(true))
            if (g != m_ButtonImage)
                m_FadeSequence.Join(StoryTweens::Fade(g, 0, 0.2f).SetEase(Ease::InOutCubic));
    m_FadeSequence.SetTarget(Engine::Ref<Engine::Object>(this));
}

void StorySelectionUI::Show() {
    m_FadeSequence.Kill();
    // The present alphas are the goals of the fade, so they are read before being set to 0: an
    // image at 0.8 starts from 0 and returns to 0.8.
    float imageAlpha = m_ButtonImage ? m_ButtonImage->color().a : 1.0f;
    float textAlpha = m_Text ? m_Text->color().a : 1.0f;
    StoryTweens::SetAlpha(m_ButtonImage, 0);
    StoryTweens::SetAlpha(m_Text, 0);
    m_FadeSequence = Engine::Sequence::Create();
    m_FadeSequence.Append(StoryTweens::Fade(m_ButtonImage, imageAlpha, 0.2f).SetEase(Ease::InOutCubic))
        .Join(StoryTweens::Fade(m_Text, textAlpha, 0.2f).SetEase(Ease::InOutCubic))
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

}  // namespace DrelkGame
