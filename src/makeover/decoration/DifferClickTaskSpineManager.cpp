/*
 * Puts found items' looks on the click task skeleton and plays the particles that go with them.
 * ChangeSkin shows a look through UpdateSkin, which composes it with the character's saved looks
 * into combinedSkin; StartAnimation later hands that same skin on. AddSkinPath saves a look and
 * composes again from the saved list alone. The view is found in Awake, before Start listens for
 * its completion, and without a view the skin and animation calls do nothing.
 */
#include "makeover/decoration/DifferClickTaskSpineManager.h"

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "makeover/decoration/DecorationSkin.h"
#include "makeover/decoration/DecorationView.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

// The default skin name has no value in code, so it has to come in through its key here; the paths
// have defaults that their keys can replace.
void DifferClickTaskSpineManager::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("golfParticlePath", golfParticlePath);
    v.Field("phoneParticlePath", phoneParticlePath);
    v.Field("firstAidParticlePath", firstAidParticlePath);
    v.Field("sunscreenSprayParticlePath", sunscreenSprayParticlePath);
    v.Field("handkerchiefParticlePath", handkerchiefParticlePath);
    v.Field("skeletonPath", skeletonPath);
    v.Field("defaultSkinName", defaultSkinName);
}

void DifferClickTaskSpineManager::Awake() {
    FindView(skeletonPath);
}

void DifferClickTaskSpineManager::Start() {
    ListenForCompletion();
}

void DifferClickTaskSpineManager::OnDestroy() {
    StopListening();
}

// Composes the default skin, the working looks and an optional animation skin. An empty skinPath
// means no look is being tried, as when AddSkinPath calls this.
void DifferClickTaskSpineManager::UpdateSkin(const std::string& skinPath, const std::string& animationSkin,
                                             const std::string& animation) {
    if (!m_View || !m_View->skeleton()) return;
    auto user = ProxyManager::userProxy();
    // Without a user the saved list counts as empty, so a tried look can still be shown.
    const auto working = DecorationSkin::WorkingLooks(
        user ? user->Model().CurrentCharacter->cacheSpecialClickSpineSkinList : std::vector<std::string>{},
        skinPath);
    combinedSkin = DecorationSkin::Compose(m_View.get(), kCombinedName, defaultSkinName, working,
                                           animationSkin, animation);
}

// Saving comes first because the UpdateSkin call passes no look of its own: what it shows comes
// from the character's list.
void DifferClickTaskSpineManager::AddSkinPath(const std::string& skinPath) {
    if (auto user = ProxyManager::userProxy()) user->AddSpecialClickSpineSkin(skinPath);
    UpdateSkin();
}

// Only the bag type changes the skin. The particles depend on subType alone, so another type can
// still play an effect while the scene's look stays as it was.
void DifferClickTaskSpineManager::ChangeSkin(SpecialClickTaskType type, SpecialClickTaskSubType subType,
                                             const std::string& skinPath, const std::string& animationSkin,
                                             const std::string& animation) {
    if (type == SpecialClickTaskType::SpecialClickTaskBag) UpdateSkin(skinPath, animationSkin, animation);
    if (Engine::ParticleSystem* p = ParticleOf(subType)) {
        // The particle object may be inactive, so it is switched on before Play.
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

// Uses the skin left by the last UpdateSkin; combinedSkin is still null if none has run.
void DifferClickTaskSpineManager::StartAnimation(const std::string& animation,
                                                 const std::string& animationSkin) {
    if (m_View) DecorationSkin::PlayWith(m_View.get(), combinedSkin, kCombinedName, animationSkin, animation);
}

Engine::ParticleSystem* DifferClickTaskSpineManager::ParticleOf(SpecialClickTaskSubType subType) const {
    switch (subType) {
        case SpecialClickTaskSubType::Glof:
            return DecorationSkin::ParticleAt(transform(), golfParticlePath);
        case SpecialClickTaskSubType::Phone:
            return DecorationSkin::ParticleAt(transform(), phoneParticlePath);
        case SpecialClickTaskSubType::FirstAid:
            return DecorationSkin::ParticleAt(transform(), firstAidParticlePath);
        case SpecialClickTaskSubType::SunscreenSpray:
            return DecorationSkin::ParticleAt(transform(), sunscreenSprayParticlePath);
        case SpecialClickTaskSubType::Handkerchief:
            return DecorationSkin::ParticleAt(transform(), handkerchiefParticlePath);
        // Kinds without particles give null, and ChangeSkin then plays nothing.
        default:
            return nullptr;
    }
}

}  // namespace DrelkGame
