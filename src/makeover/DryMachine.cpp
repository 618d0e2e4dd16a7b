/*
 * Plays the dryer animation once per spawn and listens for its end, at which the machine goes back
 * to the pool and the owner's callback runs. The listener hangs on the skeleton's animation state,
 * so Subscribe and Unsubscribe keep a single registration in step with that state.
 */
#include "makeover/DryMachine.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "makeover/PrefabPoolManager.h"

namespace DrelkGame {

Engine::SkeletonAnimation* DryMachine::skeletonAnimation() const {
    if (!m_Skeleton && gameObject())
        m_Skeleton = gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    return m_Skeleton.get();
}

void DryMachine::OnEnable() {
    Subscribe();
}

void DryMachine::OnDestroy() {
    Unsubscribe();
}

void DryMachine::OnSpawn(PrefabPoolManager* ppm) {
    ActivatablePoolPrefabBase::OnSpawn(ppm);
    Subscribe();
    Engine::SkeletonAnimation* view = skeletonAnimation();
    // Not looped, so the run comes to an end that OnDryAnimationComplete can report; data without
    // this animation starts nothing.
    if (view && view->skeleton() && view->skeleton()->data()->FindAnimation(kDryerHair))
        view->state()->SetAnimation(0, kDryerHair, false);
}

void DryMachine::Subscribe() {
    Engine::SkeletonAnimation* view = skeletonAnimation();
    Engine::AnimationState* state = view ? view->state() : nullptr;
    // OnEnable and OnSpawn both come here; the same state is not subscribed twice, which would
    // report one end two times.
    if (!state || state == m_Subscribed) return;
    Unsubscribe();
    m_Subscribed = state;
    m_Handle = state->onComplete().Add([this](Engine::TrackEntry* e) { OnDryAnimationComplete(e); });
}

void DryMachine::Unsubscribe() {
    // m_Subscribed is a raw pointer, so it is used only while the skeleton still owns that state;
    // a replaced state is forgotten without being touched.
    if (m_Subscribed && m_Skeleton && m_Skeleton->state() == m_Subscribed)
        m_Subscribed->onComplete().Remove(m_Handle);
    m_Subscribed = nullptr;
    m_Handle = 0;
}

void DryMachine::ChangeSkinPath(const std::string& skinName) {
    Engine::SkeletonAnimation* view = skeletonAnimation();
    Engine::Skeleton* skeleton = view ? view->skeleton() : nullptr;
    if (skinName.empty() || !skeleton || !skeleton->data()->FindSkin(skinName)) return;
    skeleton->SetSkin(skinName);
    // Must follow SetSkin: the slots then take their setup attachments from the new skin.
    skeleton->SetSlotsToSetupPose();
}

void DryMachine::OnDryAnimationComplete(Engine::TrackEntry* entry) {
    if (!entry || entry->animationName() != kDryerHair) return;
    if (PrefabPoolManager* pool = PrefabPoolManager::Instance()) pool->Despawn(this);
    if (AnimationCompletion) {
        // Runs a copy, so the callback may replace or clear AnimationCompletion while it is
        // running.
        auto done = AnimationCompletion;
        done();
    }
}

}  // namespace DrelkGame
