#include "makeover/decoration/DecorationSkin.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DrelkGame::DecorationSkin {

bool IsNone(const std::string& value) {
    return value.empty() || value == kNone;
}

void AddNamed(Engine::Skin& combined, const Engine::SkeletonGraphic* view, const std::string& name) {
    if (name.empty() || !view) return;
    auto data = view->skeletonData();
    if (!data) return;
    if (auto skin = data->FindSkin(name)) combined.AddSkin(skin.get());
}

void PlayOnce(Engine::SkeletonGraphic* view, const std::string& animation) {
    if (IsNone(animation) || !view || !view->state()) return;
    view->state()->SetAnimation(0, animation, false);
}

void Apply(Engine::SkeletonGraphic* view, const std::shared_ptr<Engine::Skin>& skin) {
    if (!view || !view->skeleton() || !skin) return;
    view->skeleton()->SetSkin(skin);
    view->skeleton()->SetBonesToSetupPose();
    view->skeleton()->SetSlotsToSetupPose();
}

Engine::ParticleSystem* ParticleAt(Engine::Transform* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    Engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
}

}  // namespace DrelkGame::DecorationSkin
