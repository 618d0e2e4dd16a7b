/*
 * Flies a gift box over the screen and, in return for a rewarded ad, gives a booster that was
 * drawn before the flight. Awake fills in what the template lacks, such as way points, labels and
 * the button. PlayAnimation draws the booster and starts DoLanding; a tap stops the flight and
 * asks for the ad, whose callback leads to Reward. The picked booster and the completion handler
 * are kept in members across these steps, so PlayAnimation has to come before a tap.
 */
#include "ads/GiftArea.h"

#include "ads/AdDialogBuild.h"
#include "ads/AdDialogText.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundations/math/RandomPicker.h"
#include "player/item/BoosterStore.h"
#include "player/item/RewardItem.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

const std::vector<BoosterType>& GiftArea::BoosterCandidates() {
    static const std::vector<BoosterType> list = {BoosterType::Fan, BoosterType::Rollback,
                                                  BoosterType::Magnet, BoosterType::Gloves,
                                                  BoosterType::AddSlot};
    return list;
}

// Relative weights, not percentages: all five add up to 110, of which Fan has 30. A type added to
// BoosterCandidates needs an entry here too, since PlayAnimation reads the weights with at(),
// which throws on a missing key.
const std::map<BoosterType, int>& GiftArea::BoosterWeights() {
    static const std::map<BoosterType, int> weights = {{BoosterType::Gloves, 10},
                                                       {BoosterType::Rollback, 10},
                                                       {BoosterType::Fan, 30},
                                                       {BoosterType::Magnet, 30},
                                                       {BoosterType::AddSlot, 30}};
    return weights;
}

BoosterType GiftArea::PickForDraw(const std::vector<BoosterType>& candidates, int r) {
    return RandomPicker::ItemForDraw(candidates, BoosterWeights(), r);
}

void GiftArea::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("boxGift", boxGift);
    v.Field("m_adIcon", m_adIcon);
    v.Field("m_freeText", m_freeText);
    v.Field("startPos", startPos);
    v.Field("middleR", middleR);
    v.Field("middleL", middleL);
    v.Field("endPos", endPos);
    v.Field("endPos2", endPos2);
}

// An empty path counts as not set and gives null without a search.
Engine::Transform* GiftArea::At(const std::string& path) const {
    return path.empty() ? nullptr : transform()->Find(path);
}

// An object made here is named with the path itself and hung directly under this transform, which
// is how a later At with the same one-part path finds it.
Engine::Transform* GiftArea::WayPoint(const std::string& path, Engine::Vector3 fallback) {
    if (Engine::Transform* t = At(path)) return t;
    Engine::GameObject* go = Engine::GameObject::CreateUI(path, transform());
    go->transform()->SetLocalPosition(fallback);
    return go->transform();
}

void GiftArea::Awake() {
    // From the lower right, up the middle swaying, out at the upper left.
    Engine::Transform* start = WayPoint(startPos, {760, -1500, 0});
    WayPoint(middleR, {300, -520, 0});
    WayPoint(middleL, {-300, -520, 0});
    WayPoint(endPos, {0, 560, 0});
    WayPoint(endPos2, {-760, 1500, 0});
    Engine::Transform* box = At(boxGift);
    if (!box) return;
    box->SetLocalPosition(start->localPosition());
    if (!At(m_adIcon))
        UiBuild::Picture(box, "AdIcon", AdDialogBuild::Sprite("ad"), {0.5f, 0.5f}, {70, -250}, {96, 96})
            ->SetRaycastTarget(false);
    if (!At(m_freeText))
        UiBuild::Label(box, "Free", AdDialogText::Get("31715"), {0.5f, 0.5f}, {0, -340}, {220, 70}, 44,
                       Engine::Color::white());
    AdDialogBuild::DecorateAdButton(box, {190, 420});
    auto* button = box->gameObject()->GetComponent<Engine::Button>();
    if (!button) button = box->gameObject()->AddComponent<Engine::Button>();
    if (auto* image = box->gameObject()->GetComponent<Engine::Image>()) {
        // Taps reach the button through this image, so it has to accept raycasts whatever the
        // template says.
        image->SetRaycastTarget(true);
        button->SetTargetGraphic(image);
    }
    Engine::Ref<GiftArea> self(this);
    button->onClick().Add([self] {
        if (self) self->OnBoxGift();
    });
    // Both stay hidden until PlayAnimation turns them on.
    for (const std::string& path : {m_adIcon, m_freeText})
        if (Engine::Transform* t = At(path)) t->gameObject()->SetActive(false);
}

void GiftArea::OnDestroy() {
    // A balloon ad still on its way pays nothing once the level is left.
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(Placement);
}

void GiftArea::PlayAnimation(std::function<void(BoosterType)> completionHandle) {
    m_completionHandle = std::move(completionHandle);
    std::vector<BoosterType> candidates;
    // With boosterCanEffect unset every candidate gets in, and Fan gets in whatever it answers, so
    // the list is never empty and the total is at least 30.
    for (BoosterType b : BoosterCandidates())
        if (!boosterCanEffect || boosterCanEffect(b) || b == BoosterType::Fan) candidates.push_back(b);
    // Only boosters that passed the filter count. With Fan, Rollback and Gloves left, the total is
    // 30 + 10 + 10 = 50.
    int total = 0;
    for (BoosterType b : candidates) total += BoosterWeights().at(b);
    m_pickedBooster = PickForDraw(candidates, Engine::Random::Range(0, total));
    for (const std::string& path : {m_adIcon, m_freeText})
        if (Engine::Transform* t = At(path)) t->gameObject()->SetActive(true);
    if (Engine::Transform* box = At(boxGift)) DoLanding(box);
    GameEventTracker::TrackGiftArea("show");
}

// Runs the flight as overlapping tweens. The box takes 1.5 seconds to the right way point, then
// climbs for 8.25 while it sways and rocks. After a pause of 1.5 seconds the way out takes 2 more,
// so an untouched flight lasts about 13.25 seconds.
void GiftArea::DoLanding(Engine::Transform* target) {
    Engine::Transform* start = At(startPos);
    Engine::Transform* right = At(middleR);
    Engine::Transform* left = At(middleL);
    Engine::Transform* end = At(endPos);
    Engine::Transform* end2 = At(endPos2);
    // Checked before anything is changed, so a missing way point leaves the box as it was.
    if (!target || !start || !right || !left || !end || !end2) return;
    Engine::Tween::KillTarget(target);
    m_Flying = true;
    target->SetLocalPosition(start->localPosition());
    target->SetLocalEulerAngles({0, 0, 0});
    // The tweens share the box as their target, so one KillTarget in StopAnimation ends them all,
    // the endless ones included.
    Engine::Ref<Engine::Object> owner(target);
    Engine::Tweens::LocalMove(target, right->localPosition(), 1.5f)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(owner);
    // Waits out the first move, then sways without end, 5 seconds each way. It drives x alone,
    // which leaves y to the climb below.
    Engine::Tweens::LocalMoveX(target, left->localPosition().x, 5.0f)
        .SetEase(Engine::Ease::InOutQuad)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetDelay(1.5f)
        .SetTarget(owner);
    Engine::Tweens::LocalRotate(target, {0, 0, -10}, 0.5f)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(1.5f)
        .SetTarget(owner);
    // The first tilt runs from 1.5 to 2.0 seconds, so the endless rocking takes over just as it
    // ends.
    Engine::Tweens::LocalRotate(target, {0, 0, 10}, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetDelay(2.0f)
        .SetTarget(owner);
    Engine::Ref<GiftArea> self(this);
    Engine::Ref<Engine::Transform> t(target);
    // The sway and the rocking never complete, so the end of the climb is what starts the way out.
    Engine::Tweens::LocalMoveY(target, end->localPosition().y, 8.25f)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(1.5f)
        .SetTarget(owner)
        .OnComplete([self, t] {
            // This runs seconds later, when the component or the box may be gone.
            if (!self || !t) return;
            Engine::Transform* out = self->At(self->endPos2);
            if (!out) return;
            Engine::Tweens::LocalMove(t.get(), out->localPosition(), 2.0f)
                .SetEase(Engine::Ease::Linear)
                .SetDelay(1.5f)
                .SetTarget(Engine::Ref<Engine::Object>(t.get()))
                .OnComplete([self, t] {
                    if (self && t) self->StopAnimation();
                });
        });
}

void GiftArea::StopAnimation() {
    Engine::Transform* box = At(boxGift);
    if (!box) return;
    // The tweens go first; one still running would pull the box away from the start again.
    Engine::Tween::KillTarget(box);
    m_Flying = false;
    if (Engine::Transform* start = At(startPos)) box->SetLocalPosition(start->localPosition());
    box->SetLocalEulerAngles({0, 0, 0});
}

// The tap ends the flight whether or not an ad then pays, and the click is tracked even when there
// is no ad service.
void GiftArea::OnBoxGift() {
    StopAnimation();
    Engine::Ref<GiftArea> self(this);
    adRewardCallback = [self](const std::string&, const Services::AdReward&) {
        if (self) self->Reward();
    };
    if (IRewardedAds* ads = IRewardedAds::Current())
        ads->ShowRewardedAD(Placement, nullptr, nullptr, nullptr, adRewardCallback, nullptr, nullptr, false,
                            true, false);
    GameEventTracker::TrackGiftArea("click");
}

void GiftArea::Reward() {
    // The booster picked when the flight started, whatever the board is now; saved with the reward.
    BoosterStore::AddBoosterCount(m_pickedBooster, 1, "balloon_ad", true, 0);
    std::vector<RewardItem> items{RewardItem(BoosterStore::GetBoosterItemId(m_pickedBooster), "", 1)};
    Engine::Ref<GiftArea> self(this);
    const BoosterType picked = m_pickedBooster;
    // Copied out because the popup's callback may run after this component is gone or after a new
    // PlayAnimation has replaced both members.
    auto handle = m_completionHandle;
    UIManager::PopRewards("", std::move(items), [handle, picked] {
        if (handle) handle(picked);
    });
}

}  // namespace DrelkGame
