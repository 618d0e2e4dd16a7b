/*
 * Composes the pumpkin's look as layers of one combined skin and rebuilds it whenever the state
 * changes. The UpdateSkin overload that takes a process type and table rows stores them and
 * redraws; StartAnimation later reads that stored state to rebuild the look with the matching
 * animation. When the cleaning animation completes, the dirt goes into removedSkins, which is
 * saved through the user proxy and also consulted by the next rebuild.
 */
#include "makeover/decoration/PumpkinSpineManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "makeover/decoration/DecorationSkin.h"
#include "makeover/decoration/DecorationView.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

bool Has(const std::vector<std::string>& list, const std::string& name) {
    for (const auto& s : list)
        if (s == name) return true;
    return false;
}

// Turns the tables' "none" marker into an empty string, the same value UpdateSkin has as its
// default for no animation skin and no animation.
std::string OrEmpty(const std::string& s) {
    return DecorationSkin::IsNone(s) ? std::string() : s;
}

}  // namespace

void PumpkinSpineManager::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("skeletonPath", skeletonPath);
    v.Field("isStoryMode", isStoryMode);
}

void PumpkinSpineManager::Awake() {
    FindView(skeletonPath);
}

void PumpkinSpineManager::Start() {
    // In story mode the player's saved shape, light and removed skins are not loaded. Otherwise
    // this has to precede UpdateSkin, which draws from those three fields.
    if (!isStoryMode) ResetLastSkin();
    UpdateSkin();
    ListenForCompletion();
}

void PumpkinSpineManager::OnDestroy() {
    StopListening();
}

void PumpkinSpineManager::ResetLastSkin() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const CharacterModel& c = *user->Model().CurrentCharacter;
    shapeSkinPath = c.pumkinShapeSkin;
    lightSkinPath = c.pumkinLightSkin;
    removedSkins = c.needRemoveExtraSkinList;
}

void PumpkinSpineManager::UpdateSkin(const std::string& animationSkin, const std::string& animation) {
    if (!m_View || !m_View->skeleton()) return;
    // Starting from a new skin lets a layer disappear simply by not being added, as the dirt does
    // after cleaning.
    combinedSkin = std::make_shared<Engine::Skin>(kCombinedName);
    // For example, Scoop draws "pumpkin", while Carve, Light and any other type draw "shell".
    const bool whole = processType == PumkinProcessType::PumkinProcessTypeClean ||
                       processType == PumkinProcessType::PumkinProcessTypeScoop;
    DecorationSkin::AddNamed(*combinedSkin, m_View.get(), whole ? kWhole : kShell);
    if (!Has(removedSkins, kDirt)) DecorationSkin::AddNamed(*combinedSkin, m_View.get(), kDirt);
    DecorationSkin::AddNamed(*combinedSkin, m_View.get(), shapeSkinPath);
    DecorationSkin::AddNamed(*combinedSkin, m_View.get(), lightSkinPath);
    DecorationSkin::AddNamed(*combinedSkin, m_View.get(), animationSkin);
    DecorationSkin::PlayOnce(m_View.get(), animation);
    DecorationSkin::Apply(m_View.get(), combinedSkin);
}

void PumpkinSpineManager::UpdateSkin(PumkinProcessType type, const DRSkins& skin, const DRTasks& task) {
    if (auto user = ProxyManager::userProxy()) user->SetPumpkinSkinPath(type, skin.SkinPath());
    processType = type;
    // Only the addresses of the rows are kept, so the caller's rows must stay alive for as long as
    // StartAnimation may read them.
    taskRow = &task;
    skinRow = &skin;
    // Cleaning and scooping change neither path, so a shape or light chosen earlier stays in the
    // rebuilt skin.
    if (type == PumkinProcessType::PumkinProcessTypeLight) lightSkinPath = skin.SkinPath();
    if (type == PumkinProcessType::PumkinProcessTypeCarve) shapeSkinPath = skin.SkinPath();
    UpdateSkin();
}

void PumpkinSpineManager::StartAnimation() {
    switch (processType) {
        case PumkinProcessType::PumkinProcessTypeClean:
        case PumkinProcessType::PumkinProcessTypeScoop:
            // Cleaning and scooping take their animation from the task row, carving and lighting
            // from the chosen skin's row. Until a row has been stored, nothing plays.
            if (taskRow) UpdateSkin(OrEmpty(taskRow->AnimationSkinPath()), OrEmpty(taskRow->AnimationName()));
            break;
        case PumkinProcessType::PumkinProcessTypeCarve:
        case PumkinProcessType::PumkinProcessTypeLight:
            if (skinRow)
                UpdateSkin(OrEmpty(skinRow->AnimationSkinPath()), OrEmpty(skinRow->SkinAnimationName()));
            break;
        default:
            break;
    }
}

void PumpkinSpineManager::OnAnimationComplete() {
    if (processType == PumkinProcessType::PumkinProcessTypeClean) {
        // Has to come before UpdateSkin, or the rebuild would draw the dirt again. That rebuild
        // passes no arguments, so it also drops the cleaning animation's own skin.
        removedSkins.push_back(kDirt);
        if (auto user = ProxyManager::userProxy())
            user->SetNeedToRemoveSkin(user->Model().CurrentCharacter->characID, removedSkins);
        UpdateSkin();
    }
    DecorationSpine::OnAnimationComplete();
}

}  // namespace DrelkGame
