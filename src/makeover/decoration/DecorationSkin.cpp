/*
 * Merges named skins into one and puts it on a skeleton. Compose starts a new skin each time,
 * adding the default skin, then the looks, then the animation skin. PlayWith instead extends the
 * skin its caller keeps. Both start the animation and finish with Apply.
 */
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
    // Only an empty name is skipped here. "-1.0" would be looked up like any skin name, which is
    // why callers test the animation skin with IsNone first.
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
    // The setup pose is restored after the skin changes, so that slots take their attachments from
    // the new skin and do not keep the old ones.
    view->skeleton()->SetSkin(skin);
    view->skeleton()->SetBonesToSetupPose();
    view->skeleton()->SetSlotsToSetupPose();
}

// Saved {"a", "", "b"} with "-1.0" tried gives {"a", "b"}; with "c" tried it gives {"a", "b",
// "c"}.
std::vector<std::string> WorkingLooks(const std::vector<std::string>& saved, const std::string& tried) {
    std::vector<std::string> looks;
    for (const auto& s : saved)
        if (!s.empty()) looks.push_back(s);
    if (!IsNone(tried)) looks.push_back(tried);
    return looks;
}

std::shared_ptr<Engine::Skin> Compose(Engine::SkeletonGraphic* view, const char* name,
                                      const std::string& defaultSkin, const std::vector<std::string>& looks,
                                      const std::string& animationSkin, const std::string& animation) {
    auto combined = std::make_shared<Engine::Skin>(name);
    AddNamed(*combined, view, defaultSkin);
    for (const auto& look : looks) AddNamed(*combined, view, look);
    if (!IsNone(animationSkin)) AddNamed(*combined, view, animationSkin);
    PlayOnce(view, animation);
    Apply(view, combined);
    return combined;
}

void PlayWith(Engine::SkeletonGraphic* view, std::shared_ptr<Engine::Skin>& combined, const char* name,
              const std::string& animationSkin, const std::string& animation) {
    // The new skin is stored in the caller's pointer, so later calls add to the same one. Made
    // here, it starts empty, without a default skin or looks.
    if (!combined) combined = std::make_shared<Engine::Skin>(name);
    if (!IsNone(animationSkin)) AddNamed(*combined, view, animationSkin);
    PlayOnce(view, animation);
    Apply(view, combined);
}

Engine::ParticleSystem* ParticleAt(Engine::Transform* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    Engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
}

}  // namespace DrelkGame::DecorationSkin
