/*
 * Finds skeletons under a screen's root and drives them on track 0; a null or not yet valid
 * skeleton makes the calls do nothing.
 */
#include "events/EventSkeleton.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DrelkGame::EventSkeleton {

Engine::SkeletonGraphic* At(Engine::Transform* root, const std::string& path) {
    Engine::Transform* t = root ? root->Find(path) : nullptr;
    auto* skeleton = t ? t->gameObject()->GetComponent<Engine::SkeletonGraphic>() : nullptr;
    // Initialized on first use only; one that is still not valid afterwards is reported as null.
    if (skeleton && !skeleton->valid()) skeleton->Initialize(false);
    return skeleton && skeleton->valid() ? skeleton : nullptr;
}

void Reset(Engine::SkeletonGraphic* skeleton) {
    if (!skeleton || !skeleton->valid()) return;
    // Clearing the tracks leaves the bones where the last animation put them, so the setup pose
    // must follow, and then a mesh rebuild.
    skeleton->state()->ClearTracks();
    skeleton->skeleton()->SetToSetupPose();
    skeleton->SetVerticesDirty();
}

void Play(Engine::SkeletonGraphic* skeleton, const std::string& name, bool loop) {
    if (skeleton && skeleton->valid()) skeleton->state()->SetAnimation(0, name, loop);
}

std::string Current(const Engine::SkeletonGraphic* skeleton) {
    if (!skeleton || !skeleton->valid()) return {};
    auto entry = skeleton->state()->GetCurrent(0);
    return entry && entry->animation() ? entry->animation()->name() : std::string();
}

}  // namespace DrelkGame::EventSkeleton
