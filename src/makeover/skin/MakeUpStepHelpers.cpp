/*
 * Small building blocks for the make-up steps. Particle helpers look up a child of the character
 * by name and start or stop its particle system, while the end effects pass an anchor's transform
 * to the shared effect player. Both kinds do nothing when the character lacks the child or the
 * effect player is absent, so a step can call them without checks. The remaining helpers forward
 * to the composer with the arguments the steps commonly use.
 */
#include "makeover/skin/MakeUpStepHelpers.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "makeover/CameraManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MakeUpSteps.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"

namespace DrelkGame::MakeUpStep {

// The exact text "-1.0" counts as unset, just like an empty string; "-1" would pass as a value.
bool HasValue(const std::string& s) {
    return !s.empty() && s != "-1.0";
}

bool Contains(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

Engine::Transform* Anchor(Composer& c, const char* name) {
    Engine::Transform* root = c.gameObject() ? c.gameObject()->transform() : nullptr;
    Engine::Transform* found = root ? root->FindDeep(name) : nullptr;
    if (!found)
        Engine::Log::Warning(Engine::Str("MakeUpSteps: character ", c.characterID, " has no anchor ", name));
    return found;
}

void Play(Composer& c, const char* name) {
    if (Engine::ParticleSystem* p = MakeUpSteps::Particle(c, name)) p->Play();
}

void Stop(Composer& c, const char* name) {
    if (Engine::ParticleSystem* p = MakeUpSteps::Particle(c, name)) p->Stop();
}

void Bling(Composer& c) {
    Play(c, "BlingParticle");
}

void Ding(Composer& c) {
    Play(c, "DingParticle");
}

namespace {
// The effect player is tested before the anchor, so a missing player returns without the anchor
// warning.
template <class F>
void AtAnchor(Composer& c, const char* anchor, F play) {
    ParticlesManager* effects = ParticlesManager::Instance();
    if (!effects) return;
    if (Engine::Transform* at = Anchor(c, anchor)) (effects->*play)(at);
}
}  // namespace

void HairEnd(Composer& c) {
    AtAnchor(c, "HairPartilceTransform", &ParticlesManager::PlayHairEndPartParticle);
}

void DressUpEnd(Composer&) {
    if (ParticlesManager* effects = ParticlesManager::Instance()) effects->PlayDressUpEndParticle();
}

void EyeEnd(Composer& c) {
    AtAnchor(c, "EyeParticleTransformL", &ParticlesManager::PlayEyeEndParticle);
}

void LipEnd(Composer& c) {
    AtAnchor(c, "LipstickParticleTransform", &ParticlesManager::PlayLipEndParticle);
}

void NeckEnd(Composer& c) {
    AtAnchor(c, "NeckPartilceTransform", &ParticlesManager::PlayNecklaceEndParticle);
}

void Reset(Composer& c) {
    c.resetWinkAnimation(true);
}

void RemoveExtras(Composer& c) {
    c.RemoveDirtyOrExtraSkin(nullptr, true);
}

void OneTime(Composer& c, bool putUpArm, bool eyesOpen) {
    // The third argument is the skip flag that RemoveMaskAction sets; here it stays false.
    c.OneTimeAnimationAction(c.TempTask, putUpArm, false, eyesOpen);
}

void Camera(Composer& c, CameraViewPortType view) {
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeViewPortType(view, nullptr, c.TempCameraPoint, 0.3f);
}

// Index 1 is the second entry: {"a", "b"} gives "b", while {"a"} or an empty list gives "".
std::string SecondPath(const Composer& c) {
    return c.TempSkinPathList.size() > 1 ? c.TempSkinPathList[1] : "";
}

}  // namespace DrelkGame::MakeUpStep
