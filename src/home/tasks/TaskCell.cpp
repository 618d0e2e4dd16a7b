/*
 * Draws one task row and plays its animations. RefreshUI stores the entry, resets what an earlier
 * use left behind, gets the texts and switches from LookFor and applies them to children found by
 * path. A tap goes through OnConfirmClick to ClickAction with the stored model, so the row itself
 * decides nothing about payment. Spawn and completion animations report their end through a
 * callback, which the owner uses to release its own state. Tweens reach their targets through a
 * Ref tested at each step.
 */
#include "home/tasks/TaskCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "home/tasks/HomeText.h"
#include "makeover/tasks/DressUpManager.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {

namespace {

// Returns null for an empty path or a missing child, so callers test the result and a template may
// leave parts out.
Engine::GameObject* ChildObject(Engine::Transform* root, const std::string& path) {
    Engine::Transform* t = path.empty() ? nullptr : root->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <typename T>
T* Child(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* go = ChildObject(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// Works out the texts without touching any scene object. The cost is passed in, so the caller
// resolves the real price first; an ad entry returns before the cost is looked at.
TaskCell::Look TaskCell::LookFor(const DressUpTaskInfo& model, int32_t cost) {
    Look look;
    if (model.entryType == DressUpTaskType::DressUpTaskTypeAd) {
        std::string title = HomeText::Localized("10273");
        // Only the first "{0}" is replaced: with adCoinCount 50, "Get {0}" becomes "Get 50". A
        // text without the mark is used as it is.
        if (const auto at = title.find("{0}"); at != std::string::npos)
            title.replace(at, 3, std::to_string(model.adCoinCount));
        look.title = title;
        look.showCaption = true;
        look.caption = HomeText::Localized("10017");
        return look;
    }
    // An entry without a task gets an empty look, with neither coin nor caption shown.
    if (!model.task) return look;
    look.title = model.task->NameLocalID() == -1
                     ? model.task->Name()
                     : HomeText::Localized(std::to_string(model.task->NameLocalID()));
    // Caption and coin exclude each other: cost 0 shows the free caption, cost 30 shows the coin
    // with "30".
    if (cost < 1) {
        look.showCaption = true;
        look.caption = HomeText::Localized("10236");
    } else {
        look.showCoin = true;
        look.coinText = std::to_string(cost);
    }
    return look;
}

void TaskCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("IconImg", IconImg);
    v.Field("TitleTxt", TitleTxt);
    v.Field("ConfirmBtn", ConfirmBtn);
    v.Field("CoinIcon", CoinIcon);
    v.Field("CoinLab", CoinLab);
    v.Field("ButtonText", ButtonText);
    v.Field("CompletionImg", CompletionImg);
}

void TaskCell::Awake() {
    // m_Bound is set only once the button has been found, so a repeated call cannot add a second
    // click handler, which would run ClickAction twice per tap.
    if (m_Bound) return;
    if (auto* button = Child<Engine::Button>(transform(), ConfirmBtn)) {
        button->onClick().Add([this] { OnConfirmClick(); });
        m_Bound = true;
    }
}

// Rows are reused for other tasks, so the stamp, button and pulse are reset before the entry is
// checked. An empty entry therefore still leaves a row without the old stamp or pulse, but keeps
// the previous texts and picture.
void TaskCell::RefreshUI(const DressUpTaskRef& entry) {
    model = entry;
    if (Engine::GameObject* done = ChildObject(transform(), CompletionImg)) done->SetActive(false);
    ShowConfirmBtn(true);
    StopBtnAnimation();
    if (!entry || !entry->task) return;
    // An ad entry must carry a task as well, or the check above ends the refresh; the dialog gives
    // it a blank one.
    const bool ad = entry->entryType == DressUpTaskType::DressUpTaskTypeAd;
    const int32_t cost =
        ad ? 0 : DressUpManager::Instance().GetRealUnlockCost(entry->task->Id(), entry->task->UnlockCost());
    const Look look = LookFor(*entry, cost);
    if (auto* title = Child<Engine::Text>(transform(), TitleTxt)) title->SetText(look.title);
    if (Engine::GameObject* coin = ChildObject(transform(), CoinIcon)) coin->SetActive(look.showCoin);
    // The label is written even while hidden; coinText is then empty, so no old price stays
    // behind.
    if (Engine::GameObject* lab = ChildObject(transform(), CoinLab)) {
        lab->SetActive(look.showCoin);
        if (auto* text = lab->GetComponent<Engine::Text>()) text->SetText(look.coinText);
    }
    if (Engine::GameObject* caption = ChildObject(transform(), ButtonText)) {
        caption->SetActive(look.showCaption);
        if (auto* text = caption->GetComponent<Engine::Text>()) text->SetText(look.caption);
    }
    // This comes after StopBtnAnimation above, so a row that changes from an ad to a normal task
    // stops pulsing.
    if (ad) BtnAnimation();
    // Task pictures are drawn in the home page's atlas under the row's list sprite name.
    if (auto* icon = Child<Engine::Image>(transform(), IconImg)) {
        auto sprite = Engine::UIAssetResolver::ResolveSprite(
            "atlas/HomePage:" + (ad ? std::string("ui_Video") : entry->task->TaskListSprite()));
        // A task whose own sprite cannot be resolved falls back to the common list picture.
        icon->SetSprite(sprite ? sprite : Engine::UIAssetResolver::ResolveSprite("atlas/HomePage:list_task"));
    }
}

// Does nothing on a row without a CanvasGroup; such a row also skips the fades below.
void TaskCell::SetAlpha(float alpha) {
    if (auto* group = gameObject()->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
}

void TaskCell::BtnAnimation() {
    // Ends a running pulse first, so two loops never drive the same scale.
    StopBtnAnimation();
    Engine::GameObject* button = ChildObject(transform(), ConfirmBtn);
    if (!button) return;
    Engine::Ref<Engine::Transform> t(button->transform());
    auto scaleTo = [t](float s, float seconds) {
        return Engine::Tween::To([t] { return t ? t->localScale().x : 1.0f; },
                                 [t](float v) {
                                     if (t) t->SetLocalScale({v, v, 1.0f});
                                 },
                                 s, seconds)
            .SetEase(Engine::Ease::Linear);
    };
    m_BtnSequence = Engine::Sequence::Create();
    m_BtnSequence.Append(scaleTo(1.07f, 0.6f)).Append(scaleTo(1.0f, 0.6f));
    // One pass goes from 1 to 1.07 and back in 1.2 seconds. It starts and ends at 1, so the
    // endless repeat has no jump.
    m_BtnSequence.SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(button);
}

void TaskCell::StopBtnAnimation() {
    // A killed pulse can leave the button at a scale between 1 and 1.07, so the scale is put back
    // to 1 by hand.
    m_BtnSequence.Kill(false);
    if (Engine::GameObject* button = ChildObject(transform(), ConfirmBtn))
        button->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Grows the row from half size to full in 0.175 seconds. The fade runs from whatever alpha the row
// has now, so the caller sets alpha to 0 beforehand to get a fade in.
void TaskCell::SpawnAnimation(std::function<void()> completionBlock) {
    transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    Engine::Ref<Engine::Transform> t(transform());
    auto* group = gameObject()->GetComponent<Engine::CanvasGroup>();
    Engine::Ref<Engine::CanvasGroup> g(group);
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Engine::Tween::To([t] { return t ? t->localScale().x : 1.0f; },
                                 [t](float v) {
                                     if (t) t->SetLocalScale({v, v, 1.0f});
                                 },
                                 1.0f, 0.175f));
    // Join runs the fade alongside the growth; without a group the row only grows.
    if (group)
        seq.Join(Engine::Tween::To([g] { return g ? g->alpha() : 1.0f; },
                                   [g](float a) {
                                       if (g) g->SetAlpha(a);
                                   },
                                   1.0f, 0.175f));
    seq.OnComplete(std::move(completionBlock)).SetTarget(gameObject());
}

// Hides the button, drops the stamp from 2.2 to 1, bounces it through 1.25, holds, then fades the
// row. The moves and the pause take 0.6 seconds and the fade 0.125 more. The row stays at alpha 0
// afterwards, until SetAlpha or a spawn brings it back.
void TaskCell::ComleteAnimation(std::function<void()> completionBlock) {
    ShowConfirmBtn(false);
    Engine::GameObject* stamp = ChildObject(transform(), CompletionImg);
    if (!stamp) {
        // The callback still runs without a stamp; the dialog clears its busy flag from there and
        // would otherwise stay locked.
        if (completionBlock) completionBlock();
        return;
    }
    stamp->SetActive(true);
    stamp->transform()->SetLocalScale({2.2f, 2.2f, 1.0f});
    Engine::Ref<Engine::Transform> t(stamp->transform());
    auto scaleTo = [t](float s, float seconds) {
        return Engine::Tween::To([t] { return t ? t->localScale().x : 1.0f; },
                                 [t](float v) {
                                     if (t) t->SetLocalScale({v, v, 1.0f});
                                 },
                                 s, seconds);
    };
    Engine::Sequence seq = Engine::Sequence::Create();
    // The steps run one after another: 0.15 down, 0.1 up, 0.1 down, then 0.25 with the stamp at
    // rest.
    seq.Append(scaleTo(1.0f, 0.15f))
        .Append(scaleTo(1.25f, 0.1f))
        .Append(scaleTo(1.0f, 0.1f))
        .AppendInterval(0.25f);
    if (auto* group = gameObject()->GetComponent<Engine::CanvasGroup>()) {
        Engine::Ref<Engine::CanvasGroup> g(group);
        seq.Append(Engine::Tween::To([g] { return g ? g->alpha() : 1.0f; },
                                     [g](float a) {
                                         if (g) g->SetAlpha(a);
                                     },
                                     0.0f, 0.125f));
    }
    seq.OnComplete(std::move(completionBlock)).SetTarget(gameObject());
}

void TaskCell::ShowConfirmBtn(bool show) {
    if (Engine::GameObject* button = ChildObject(transform(), ConfirmBtn)) button->SetActive(show);
}

void TaskCell::OnConfirmClick() {
    // The model is passed by reference, so a handler that refreshes this row changes the very
    // entry it was given.
    if (ClickAction) ClickAction(model, this);
}

}  // namespace DrelkGame
