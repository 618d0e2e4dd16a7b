/*
 * Builds the skeleton view of a special task from a table row, dresses it and shows liquid
 * particles on animation events. Init must succeed first, since UpdateSkin and StartAnimation do
 * nothing without a view. ChangeSkin records the current look and type and, for mask types,
 * composes combinedSkin, which StartAnimation then uses. The recorded pair is read again when a
 * pour event arrives, to choose the particle object to show or hide.
 */
#include "makeover/decoration/DifferTaskCommonSpineManager.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/AssetPathRules.h"
#include "makeover/decoration/DecorationSkin.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

// Only the particle paths are set from outside; defaultSkinName is left out because Init takes it
// from the spine row.
void DifferTaskCommonSpineManager::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("bananaParticlePath", bananaParticlePath);
    v.Field("aloeVeraParticlePath", aloeVeraParticlePath);
    v.Field("raspberryParticlePath", raspberryParticlePath);
}

void DifferTaskCommonSpineManager::OnDestroy() {
    Unsubscribe();
}

// Needs m_View still in place, as the event handler is removed through its state. A handle of 0
// means nothing is registered, so a second call removes nothing twice.
void DifferTaskCommonSpineManager::Unsubscribe() {
    StopListening();
    if (m_View && m_View->state() && m_EventHandle) m_View->state()->onEvent().Remove(m_EventHandle);
    m_EventHandle = 0;
}

// The earlier view is destroyed before the new row is looked up. If a second Init fails, the
// manager is therefore left with no view rather than the old one, and later skin and animation
// calls return early.
bool DifferTaskCommonSpineManager::Init(int32_t spineId) {
    if (m_View) {
        // The listeners go first, while the view and its animation state still exist.
        Unsubscribe();
        Engine::Object::DestroyImmediate(m_View->gameObject());
        m_View.reset();
    }
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<DRSpecialTaskSpine>() : nullptr;
    const DRSpecialTaskSpine* row = table ? table->GetDataRow(spineId) : nullptr;
    if (!row) {
        Log::Error(Str("DifferTaskCommonSpineManager: no special spine row ", spineId));
        return false;
    }
    std::string why;
    // The asset name is table data, so it must pass as a relative path before the loader gets it;
    // the reason for a refusal goes into the log.
    if (!Framework::IsSafeRelativePath(row->SpineAssetName(), &why)) {
        Log::Error(Str("DifferTaskCommonSpineManager: spine row ", spineId, " names an unsafe asset '",
                       row->SpineAssetName(), "': ", why));
        return false;
    }
    auto data = Engine::SkeletonData::Load(row->SpineAssetName());
    if (!data) {
        Log::Error(
            Str("DifferTaskCommonSpineManager: the skeleton of spine row ", spineId, " does not load"));
        return false;
    }
    Engine::SkeletonGraphic* view = Engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, transform());
    view->SetRaycastTarget(false);
    // A row value that means "none" becomes an empty string, so the code below needs only an empty
    // test before setting the skin.
    defaultSkinName = DecorationSkin::IsNone(row->DefaultSkin()) ? std::string() : row->DefaultSkin();
    if (!defaultSkinName.empty() && view->skeleton()) view->skeleton()->SetSkin(defaultSkinName);
    DecorationSkin::PlayOnce(view, row->DefaultAnimation());
    view->transform()->SetLocalPosition(row->Position());
    view->transform()->SetLocalScale(row->Scale());
    m_View = Engine::Ref<Engine::SkeletonGraphic>(view);
    ListenForCompletion();
    // The handler captures this, so its handle is kept for Unsubscribe to remove it before the
    // manager or the view goes away.
    if (view->state())
        m_EventHandle = view->state()->onEvent().Add(
            [this](Engine::TrackEntry*, const Engine::SkeletonEvent& e) { OnAnimationEvent(e); });
    // Particles start hidden and wait for the pour start event. A path with no particle system is
    // skipped.
    for (const std::string* path : {&bananaParticlePath, &aloeVeraParticlePath, &raspberryParticlePath})
        if (Engine::ParticleSystem* p = DecorationSkin::ParticleAt(transform(), *path))
            p->gameObject()->SetActive(false);
    return true;
}

void DifferTaskCommonSpineManager::UpdateSkin(const std::string& skinPath, const std::string& animationSkin,
                                              const std::string& animation) {
    if (!m_View || !m_View->skeleton()) return;
    auto user = ProxyManager::userProxy();
    auto working = DecorationSkin::WorkingLooks(
        user ? user->Model().CurrentCharacter->cacheSpecialSpineSkinList : std::vector<std::string>{},
        skinPath);
    // Takes out the looks that the selected row replaces before composing. With working looks A, B
    // and C and a row that hides B, Compose gets A and C. Each hidden path removes at most its
    // first match, and a path that is not in the list changes nothing. The saved list itself is
    // not edited here.
    if (CurrentSelectSkinModel)
        for (int32_t i = 0; i < CurrentSelectSkinModel->NeedHideSkinCount(); ++i) {
            auto it = std::find(working.begin(), working.end(), CurrentSelectSkinModel->GetNeedHideSkinAt(i));
            if (it != working.end()) working.erase(it);
        }
    combinedSkin = DecorationSkin::Compose(m_View.get(), kCombinedName, defaultSkinName, working,
                                           animationSkin, animation);
}

// Saves before composing, because UpdateSkin is called without a look to try and relies on the
// character's list. The selected row's hidden looks are still left out.
void DifferTaskCommonSpineManager::AddSkinPath(const std::string& skinPath) {
    if (auto user = ProxyManager::userProxy()) user->AddSpecialSpineSkin(skinPath);
    UpdateSkin();
}

void DifferTaskCommonSpineManager::ChangeSkin(SpecialTaskSkinType type, const std::string& skinPath,
                                              const std::string& animationSkin,
                                              const std::string& animation) {
    // Recorded for every type, even those that leave the skin alone, because GetCurrentParticle
    // reads both fields later, when the animation raises its events.
    currentSkinPath = skinPath;
    currentSkinType = type;
    switch (type) {
        case SpecialTaskSkinType::SpecialTaskSkinTypeDIYMask:
        case SpecialTaskSkinType::SpecialTaskSkinTypeMaskLiquid:
        case SpecialTaskSkinType::SpecialTaskSkinTypeTakeOutMask:
            UpdateSkin(skinPath, animationSkin, animation);
            break;
        // Other types keep the last composed skin; their animation arguments are not used either.
        default:
            break;
    }
}

void DifferTaskCommonSpineManager::StartAnimation(const std::string& animation,
                                                  const std::string& animationSkin) {
    if (m_View) DecorationSkin::PlayWith(m_View.get(), combinedSkin, kCombinedName, animationSkin, animation);
}

// Picks by exact look path, and only for the mask liquid type. With that type and
// "Mask/BananaMask" it returns the system under bananaParticlePath; the same path with another
// type gives null, as does an unlisted path.
Engine::ParticleSystem* DifferTaskCommonSpineManager::GetCurrentParticle() const {
    if (currentSkinType != SpecialTaskSkinType::SpecialTaskSkinTypeMaskLiquid) return nullptr;
    if (currentSkinPath == "Mask/AloeMask")
        return DecorationSkin::ParticleAt(transform(), aloeVeraParticlePath);
    if (currentSkinPath == "Mask/BananaMask")
        return DecorationSkin::ParticleAt(transform(), bananaParticlePath);
    if (currentSkinPath == "Mask/RaspberryMask")
        return DecorationSkin::ParticleAt(transform(), raspberryParticlePath);
    return nullptr;
}

// Pouring is shown by switching the particle object on and off, with no Play call. Events that
// arrive while no known mask liquid is current are ignored, and so are events with other names.
void DifferTaskCommonSpineManager::OnAnimationEvent(const Engine::SkeletonEvent& e) {
    Engine::ParticleSystem* particle = GetCurrentParticle();
    if (!particle) return;
    if (e.name == kPourStart) particle->gameObject()->SetActive(true);
    if (e.name == kPourEnd) particle->gameObject()->SetActive(false);
}

}  // namespace DrelkGame
