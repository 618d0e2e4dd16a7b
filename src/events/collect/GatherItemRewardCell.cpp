/*
 * Shows a task's reward either as an item picture with its amount or as an animated chest, and
 * plays the cell's size states, burst and chest opening. SetData chooses the form and must come
 * before OpenChest, which acts only on a visible chest. The size states go through one animator
 * integer, while the burst and the opening run on timers. At the end of the opening the cell
 * deactivates its own object, so whoever uses it again has to activate it.
 */
#include "events/collect/GatherItemRewardCell.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "events/collect/CollectItemTaskLookup.h"
#include "player/item/ItemAmountFormat.h"
#include "player/tables/DRCollectItemTask.h"
#include "player/tables/DRCollectItemTaskReward.h"
#include "player/tables/DRItem.h"
#include "player/tables/DRItemCollection.h"

namespace DrelkGame {

void GatherItemRewardCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("rewardImg", rewardImg);
    v.Field("bannerImg", bannerImg);
    v.Field("rewardTxt", rewardTxt);
    v.Field("treasureSG", treasureSG);
    v.Field("burstParticle", burstParticle);
    v.Field("closeTime", closeTime);
    v.Field("endTime", endTime);
}

Engine::GameObject* GatherItemRewardCell::Obj(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

namespace {

void Play(Engine::GameObject* chest, const char* name, bool loop) {
    auto* skeleton = chest ? chest->GetComponent<Engine::SkeletonGraphic>() : nullptr;
    // The animation state is tested as well as the component, because a skeleton can be there
    // without one. Track 0 is used for both chest animations, so opening replaces the idle loop.
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, loop);
}

void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void GatherItemRewardCell::SetData(const DRCollectItemTask* shown, bool setIdleStatus) {
    task = shown;
    if (!task) return;
    const DRItemCollection* collection = CollectItemTaskLookup::GetItemCollection(*task);
    if (!collection) return;
    Engine::GameObject* chest = Obj(treasureSG);
    // Any type other than 0 is shown as a chest, and its rewards are not looked up here. Type 0
    // shows the item picture and the banner.
    if (collection->Type() != 0) {
        Show(Obj(rewardImg), false);
        Show(Obj(bannerImg), false);
        Show(chest, true);
        Play(chest, "stand", true);
        IsTreasure = true;
    } else {
        IsTreasure = false;
        Show(Obj(rewardImg), true);
        Show(Obj(bannerImg), true);
        Show(chest, false);
        const std::vector<const DRCollectItemTaskReward*> rewards =
            CollectItemTaskLookup::GetTaskRewards(*task);
        if (rewards.empty()) return;
        // Only the first reward row is drawn, with both the picture and the amount taken from it.
        // The empty test above makes front() valid.
        const DRItem* item = CollectItemTaskLookup::GetRewardItem(*rewards.front());
        if (!item) return;
        if (Engine::GameObject* picture = Obj(rewardImg))
            if (auto* image = picture->GetComponent<Engine::Image>())
                image->SetSprite(Engine::UIAssetResolver::ResolveSprite(item->IconM()));
        if (Engine::GameObject* amount = Obj(rewardTxt))
            if (auto* text = amount->GetComponent<Engine::Text>())
                text->SetText(ItemAmountFormat::FormatAmount(item, rewards.front()->RewardNum()));
    }
    // Reached only when the reward could be resolved; the returns above leave the animator in the
    // state it had.
    if (setIdleStatus) Idle();
}

void GatherItemRewardCell::SetStatus(int status) {
    auto* animator = gameObject()->GetComponent<Engine::Animator>();
    if (!animator) return;
    // DisableAnimator may have switched the animator off, so each state change switches it on
    // again before setting the integer.
    animator->SetEnabled(true);
    animator->SetInteger("Status", status);
}

void GatherItemRewardCell::Idle() {
    SetStatus(0);
}

void GatherItemRewardCell::Enlarge() {
    SetStatus(1);
}

void GatherItemRewardCell::Shrink() {
    SetStatus(2);
}

// Stops the animator from driving the cell until the next Idle, Enlarge or Shrink.
void GatherItemRewardCell::DisableAnimator() {
    if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
}

void GatherItemRewardCell::ShowBurst() {
    Show(Obj(burstParticle), true);
    Engine::Ref<GatherItemRewardCell> self(this);
    // The burst is hidden again after one second. The Ref covers a cell that is destroyed in the
    // meantime.
    Invoke(
        [self] {
            if (self) self->HideBurst();
        },
        1.0f);
}

void GatherItemRewardCell::HideBurst() {
    Show(Obj(burstParticle), false);
}

// Without an active chest nothing is played and the action is not called, so a caller must not
// wait for it on a plain item. Otherwise two separate timers start together: with the default
// times the action runs at 0.25 seconds and the fade begins at 0.3.
void GatherItemRewardCell::OpenChest(std::function<void()> action) {
    Engine::GameObject* chest = Obj(treasureSG);
    if (!chest || !chest->activeSelf()) return;
    Play(chest, "openSlow", false);
    Engine::Ref<GatherItemRewardCell> self(this);
    Invoke(
        [action = std::move(action)] {
            if (action) action();
        },
        endTime);
    Invoke(
        [self] {
            if (!self) return;
            // The chest is looked up again, since the pointer from the start of the opening may no
            // longer be valid when the timer fires.
            Engine::GameObject* c = self->Obj(self->treasureSG);
            auto* skeleton = c ? c->GetComponent<Engine::SkeletonGraphic>() : nullptr;
            if (!skeleton) {
                // With no skeleton to fade, the cell is hidden straight away, so the opening ends
                // in the same state.
                self->gameObject()->SetActive(false);
                return;
            }
            Engine::Ref<Engine::SkeletonGraphic> sg(skeleton);
            // Fades only the alpha and keeps the skeleton's other colour values. At 0.0625
            // seconds, the cell is gone about 0.36 seconds after the opening began with the
            // default closeTime.
            Engine::Tween::Value<float>(1.0f, 0.0f, 0.0625f, [sg](float a) {
                if (!sg) return;
                Engine::Color c = sg->color();
                c.a = a;
                sg->SetColor(c);
            }).OnComplete([self] {
                if (self) self->gameObject()->SetActive(false);
            });
        },
        closeTime);
}

}  // namespace DrelkGame
