// MixAndMatchSkinBaseManager: lifecycle, the saved record, and building the visible skin.
#include "makeover/skin/MixAndMatchSkinBaseManager.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/skin/MixAndMatchSkinSlots.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/model/WardrobePart.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRWardrobe.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryCharacterCatalog.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Can be null, and UpdateRoleInfo and UpdataSkins each test for that.
Framework::DataTableComponent* Tables() {
    return Framework::Components::Get<Framework::DataTableComponent>();
}

// A null result covers a missing component, table or row alike, and callers skip the entry.
template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Tables();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A borrowed pointer into the user's model, meant for use within one call. It is the user's
// current character, which is not looked up by this composer's characterID.
CharacterModel* CurrentRecord() {
    auto user = ProxyManager::userProxy();
    return user && user->Model().CurrentCharacter ? user->Model().CurrentCharacter.get() : nullptr;
}

// The chapter configuration the default skins come from: the replayed chapter's when it reads,
// else the current one.
std::shared_ptr<DressUpChapterConfigModel> DefaultSkinConfig() {
    if (StoryCharacterCatalog::ReplayChapterId != -1)
        if (auto replayed = DressUpDataLoader::LoadChapterConfig(StoryCharacterCatalog::ReplayChapterId))
            return replayed;
    return DressUpManager::Instance().CurrentConfigModel;
}

}  // namespace

void MixAndMatchSkinBaseManager::Reflect(Engine::FieldVisitor& v) {
    ActivatablePoolPrefabBase::Reflect(v);
    v.Field("characterID", characterID);
}

// Looks for a SkeletonAnimation on the object, then among its children, and takes a
// SkeletonGraphic only when neither has one. At most one of the two view pointers is therefore set
// here, and skeleton() and state() read whichever it is. StartUp comes last, once the view is
// known.
void MixAndMatchSkinBaseManager::Awake() {
    Engine::GameObject* go = gameObject();
    m_SkeletonAnimation = go->GetComponent<Engine::SkeletonAnimation>();
    if (!m_SkeletonAnimation)
        m_SkeletonAnimation = go->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (!m_SkeletonAnimation) m_SkeletonGraphic = go->GetComponentInChildren<Engine::SkeletonGraphic>(true);
    StartUp();
}

// Harmless when already listening, since Subscribe returns early for the state it knows.
void MixAndMatchSkinBaseManager::OnEnable() {
    Subscribe();
}

void MixAndMatchSkinBaseManager::OnDestroy() {
    // A story copy keeps its subscriptions.
    if (!isStoryMode) Unsubscribe();
}

void MixAndMatchSkinBaseManager::Update() {
    winkCurrentFrame += 1;
    // The view may have rebuilt its state (new data): listen to the new one.
    if (state() != m_SubscribedState) Subscribe();
}

// Safe to call on every frame: it does nothing while the state is unchanged. With no state it
// forgets the old one, and Update calls again once a state appears.
void MixAndMatchSkinBaseManager::Subscribe() {
    Engine::AnimationState* s = state();
    if (s == m_SubscribedState) return;
    Unsubscribe();
    if (!s) return;
    m_SubscribedState = s;
    m_CompleteHandle = s->onComplete().Add([this](Engine::TrackEntry* e) { SpineAnimationCompletion(e); });
    m_EventHandle = s->onEvent().Add(
        [this](Engine::TrackEntry* e, const Engine::SkeletonEvent& ev) { SpineEventHandle(e, ev); });
}

void MixAndMatchSkinBaseManager::Unsubscribe() {
    // The handles are removed only while the view still uses the state they belong to. A replaced
    // state may no longer exist, so its pointer is dropped without being followed.
    if (m_SubscribedState && m_SubscribedState == state()) {
        m_SubscribedState->onComplete().Remove(m_CompleteHandle);
        m_SubscribedState->onEvent().Remove(m_EventHandle);
    }
    m_SubscribedState = nullptr;
}

void MixAndMatchSkinBaseManager::OnSpawn(PrefabPoolManager* ppm) {
    ActivatablePoolPrefabBase::OnSpawn(ppm);
    // A character at rest winks; the wink plays before the rebuild, which then adds the closed eyes.
    if (!isStoryMode) PlayAnimation(kWink, true);
    // Outside story mode this reloads the saved skins and rebuilds, and the rebuild's
    // AddEyeCloseSkin reads the wink just started.
    UpdateRoleInfo(false);
}

// Null until Awake has found a view.
Engine::Skeleton* MixAndMatchSkinBaseManager::skeleton() const {
    if (m_SkeletonAnimation) return m_SkeletonAnimation->skeleton();
    if (m_SkeletonGraphic) return m_SkeletonGraphic->skeleton();
    return nullptr;
}

Engine::AnimationState* MixAndMatchSkinBaseManager::state() const {
    if (m_SkeletonAnimation) return m_SkeletonAnimation->state();
    if (m_SkeletonGraphic) return m_SkeletonGraphic->state();
    return nullptr;
}

bool MixAndMatchSkinBaseManager::HasAnimation(const std::string& name) const {
    Engine::Skeleton* s = skeleton();
    return s && s->data() && s->data()->FindAnimation(name);
}

// An unknown animation returns false and leaves the current one running. Track 0 is also the track
// AddEyeCloseSkin inspects, so a wink has to play there for the eyes to close.
bool MixAndMatchSkinBaseManager::PlayAnimation(const std::string& name, bool loop) {
    Engine::AnimationState* s = state();
    if (!s || !HasAnimation(name)) return false;
    s->SetAnimation(0, name, loop);
    return true;
}

// The record is fetched once and then kept. ResetLastSkins drops it to force a fresh lookup, and
// RedrawWithCharacterModel puts another model in its place, which stays in use until the next
// reset.
CharacterRef MixAndMatchSkinBaseManager::Character() {
    if (!_Character)
        if (auto user = ProxyManager::userProxy()) _Character = user->GetCharacter(characterID);
    return _Character;
}

// A character without a table row gives an empty string, and UpdataSkins then adds no base skin.
std::string MixAndMatchSkinBaseManager::CurrentDefaultSkin(bool putUpHand) {
    const DRCharacters* row = RowOf<DRCharacters>(characterID);
    if (!row) return {};
    return putUpHand ? row->BasePutUpHandSkin() : row->BaseEmptySkin();
}

// Copies saved paths into the slots through pairs of member pointers, so a slot missing from
// MixAndMatchSkinSlots::Loaded() keeps its old value. A non-null replace may rewrite each path on
// the way. Nothing is redrawn here; callers follow with UpdataSkins.
void MixAndMatchSkinBaseManager::UpdateSkinByModel(const CharacterModel& model, const Replace& replace) {
    for (const auto& s : MixAndMatchSkinSlots::Loaded()) {
        const std::string& saved = model.*(s.record);
        this->*(s.slot) = replace ? replace(saved) : saved;
    }
    dressChooseType = model.dressChooseType;
    dressDyeType = model.dressDyeType;
    dressFabricType = model.dressFabricType;
    needToRemoveFaceExtraSkin = model.needRemoveExtraSkinList;
}

void MixAndMatchSkinBaseManager::ResetLastSkins() {
    // Dropping the cached record first makes Character() ask the user proxy again, so changes
    // saved since the last load are picked up.
    _Character.reset();
    ResetLastSkinsInner(nullptr);
    UpdataSkins();
}

// Without a record the slots stay as they were rather than being cleared.
void MixAndMatchSkinBaseManager::ResetLastSkinsInner(const Replace& replace) {
    if (CharacterRef c = Character()) UpdateSkinByModel(*c, replace);
}

void MixAndMatchSkinBaseManager::RedrawWithCharacterModel(CharacterRef model) {
    if (!model) return;
    _Character = model;
    UpdateSkinByModel(*model, nullptr);
    UpdataSkins();
}

// The extra skins are refreshed first, then the slots are filled from the given model or, if it is
// null, from the character's own record. The final rebuild comes after both and adds the story's
// additional skins and base.
void MixAndMatchSkinBaseManager::UpdateStorySkins(const Replace& replace, const Additional& additional,
                                                  CharacterRef characterModel, const std::string& baseSkin) {
    UpdateRoleInfo(false);
    CharacterRef from = characterModel ? characterModel : Character();
    if (from) UpdateSkinByModel(*from, replace);
    UpdataSkins({}, false, additional, baseSkin);
}

// Rebuilds the extra skins in order: the chapter's own, the mask if one is being worn, then the
// equipped ones cached in the record. Characters whose wardrobe flag is not 0, and any chapter
// replay, end up with an empty list.
void MixAndMatchSkinBaseManager::UpdateRoleInfo(bool /*fromReplay*/) {
    // Returning before the clear keeps the previous extras while the tables are unavailable.
    if (!Tables()) return;
    extraFaceSkins.clear();
    const DRCharacters* row = RowOf<DRCharacters>(characterID);
    if (row && row->Wardrobe() == 0 && StoryCharacterCatalog::ReplayChapterId == -1) {
        const auto& config = DressUpManager::Instance().CurrentConfigModel;
        if (config)
            for (int32_t id : config->extraSkins)
                if (const DRSkins* skin = RowOf<DRSkins>(id)) extraFaceSkins.push_back(skin->SkinPath());
        const CharacterModel* current = CurrentRecord();
        if (config && current && current->isInMasking && config->inFaceSkin > 0)
            if (const DRSkins* skin = RowOf<DRSkins>(config->inFaceSkin)) {
                extraFaceSkins.push_back(skin->SkinPath());
                // Remembering the path lets RemoveMaskAction take the mask off later, even when it
                // was put on here and not by a masking step.
                InFaceSkinPath = skin->SkinPath();
            }
        if (current)
            extraFaceSkins.insert(extraFaceSkins.end(), current->cacheEquipSkinList.begin(),
                                  current->cacheEquipSkinList.end());
    }
    // A story copy is not redrawn here; UpdateStorySkins fills its slots and rebuilds after this
    // call.
    if (!isStoryMode) ResetLastSkins();
}

// Strips the composer to its default look without touching the saved record, so a later
// ResetLastSkins brings the saved skins back.
void MixAndMatchSkinBaseManager::showDefaultSkin(bool fromFinishStage) {
    for (std::string* slot :
         {&hairSkin,    &blushSkin,    &lipstickSkin,      &eyebrowSkin,  &eyeShadowSkin, &clothSkin,
          &pantsSkin,   &shoesSkin,    &bagSkin,           &dressSkin,    &necklaceSkin,  &earringSkin,
          &faceSkin,    &braceletSkin, &braceletRightSkin, &coatSkin,     &tieSkin,       &sockSkin,
          &eyeSkin,     &glassSkin,    &eyelashSkin,       &hairBandSkin, &scarfSkin,     &hatSkin,
          &gogglesSkin, &glovesSkin,   &jewelrySkin,       &featherSkin,  &beltSkin,      &tattooingSkin,
          &giftBoxSkin, &maskSkin})
        slot->clear();
    // With the removal list empty, default and extra skins that had been removed show again.
    needToRemoveFaceExtraSkin.clear();
    // Only the equipped skins from the record leave the extras; the chapter's own stay.
    if (const CharacterModel* current = CurrentRecord())
        std::erase_if(extraFaceSkins,
                      [&](const std::string& s) { return Contains(current->cacheEquipSkinList, s); });
    UpdataSkins({}, false, {}, {}, fromFinishStage);
}

// An empty name means an unused slot and is skipped silently, while an unknown name is logged and
// skipped. The flag only chooses the log text. The skeleton and its data must exist, which
// UpdataSkins checks before calling.
void MixAndMatchSkinBaseManager::AddSkin(Engine::Skin& into, const std::string& name, bool additional) {
    if (name.empty()) return;
    if (auto found = skeleton()->data()->FindSkin(name)) {
        into.AddSkin(found);
        return;
    }
    Log::Error(additional ? "UpdataSkins_AdditionalSkin_null_" + name : Str("skin ", name, " not found"));
}

// Adds the chapter's default skins, leaving out removed ones. Paths the skeleton lacks are passed
// over without a log.
void MixAndMatchSkinBaseManager::AddDefaultSkinType(Engine::Skin& into) {
    if (!ProxyManager::userProxy()) return;
    auto config = DefaultSkinConfig();
    if (!config) return;
    const auto& data = skeleton()->data();
    for (int32_t id : config->defaultSkin) {
        const DRSkins* row = RowOf<DRSkins>(id);
        if (!row || row->SkinPath().empty()) continue;
        // A worn dress replaces the default top and bottom: with dressSkin set, a row of scene
        // type 0 and type 1 is skipped, while one of type 2 is still added.
        const bool shirtOrTrousers = row->SceneType() == 0 && (row->Type() == 0 || row->Type() == 1);
        if (!dressSkin.empty() && shirtOrTrousers) continue;
        if (Contains(needToRemoveFaceExtraSkin, row->SkinPath())) continue;
        if (auto found = data->FindSkin(row->SkinPath())) into.AddSkin(found);
    }
}

// Carries skins over from other chapters. Each config entry pairs a type with a chapter, and the
// path comes from the record stored for that chapter. Clothes are handled first, then make-up,
// through the same lambda.
void MixAndMatchSkinBaseManager::AddForceUnderTakeSkin(Engine::Skin& into, bool fromFinishStage) {
    auto user = ProxyManager::userProxy();
    const auto& config = DressUpManager::Instance().CurrentConfigModel;
    if (!user || !config) return;
    const auto& data = skeleton()->data();
    const CharacterModel* current = CurrentRecord();
    auto add = [&](ChangeSectionType section, const std::string& typeText, int32_t chapter,
                   const std::vector<int32_t>* removed, bool dress) {
        int32_t type = 0;
        // stoi throws on text that does not start with a number or does not fit an int; such an
        // entry is dropped and the rest still load.
        try {
            type = std::stoi(typeText);
        } catch (const std::exception&) {
            return;
        }
        CharacterRef stored = user->GetCharacterModelInChapter(chapter);
        const std::string path = user->GetSkinPath(characterID, section, type, stored.get());
        auto found = path.empty() ? nullptr : data->FindSkin(path);
        if (!found) return;
        // A type the player has replaced is not carried over, except clothes at the finish stage.
        // With type 3 in both removed lists, the finish stage adds the clothes of type 3 but still
        // leaves out the make-up.
        const bool taken = removed && Contains(*removed, type) && (!dress || !fromFinishStage);
        // Characters above 22 never carry clothes over.
        if (taken || (dress && characterID > 22)) return;
        into.AddSkin(found);
    };
    for (const auto& [type, chapter] : config->DressUnderTakeType)
        add(ChangeSectionType::ChangeSectionTypeDressUp, type, chapter,
            current ? &current->needRemoveUnderTakeDressType : nullptr, true);
    for (const auto& [type, chapter] : config->MakeUpUnderTakeType)
        add(ChangeSectionType::ChangeSectionTypeMakeUp, type, chapter,
            current ? &current->needRemoveUnderTakeMakeUpType : nullptr, false);
}

// Replaces a path the skeleton does not know with the first skin whose name contains either word.
// The search is case-sensitive, hence two spellings. The slot itself is rewritten, so later
// rebuilds use the substitute; without a match it keeps the unknown name, which AddSkin then logs.
void MixAndMatchSkinBaseManager::FallBackToSimilar(std::string& slot, const char* a, const char* b,
                                                   const char* what) {
    const auto& data = skeleton()->data();
    if (slot.empty() || data->FindSkin(slot)) return;
    Log::Error(Str("skin ", slot, " not found, auto change other ", what));
    for (const auto& skin : data->skins())
        if (skin->name().find(a) != std::string::npos || skin->name().find(b) != std::string::npos) {
            slot = skin->name();
            return;
        }
}

// Fills gaps with the wardrobe's default parts so the character is not left undressed. A slot is
// left alone when the wardrobe has no default for its part.
void MixAndMatchSkinBaseManager::ApplyWardrobeDefaults() {
    const auto& data = skeleton()->data();
    WardrobeManager& wardrobe = WardrobeManager::Instance();
    // A name the skeleton cannot find counts as missing, the same as an empty slot.
    auto missing = [&](const std::string& s) { return s.empty() || !data->FindSkin(s); };
    auto take = [&](std::string& slot, WardrobePart part) {
        if (const DRWardrobe* row = wardrobe.DefaultPartSkin(characterID, static_cast<int32_t>(part)))
            slot = row->SkinPathWardrobe();
    };
    if (dressSkin.empty()) take(dressSkin, WardrobePart::Dress);
    // Runs after the default dress was tried. With no usable dress, an empty top and bottom are
    // filled; a dress that is found leaves both as they are.
    if (missing(dressSkin)) {
        if (clothSkin.empty()) take(clothSkin, WardrobePart::Top);
        if (pantsSkin.empty()) take(pantsSkin, WardrobePart::Bottom);
    }
    // Also replaces a top or bottom whose name the skeleton lacks, but only while no dress is
    // named.
    if (missing(clothSkin) && dressSkin.empty()) take(clothSkin, WardrobePart::Top);
    if (missing(pantsSkin) && dressSkin.empty()) take(pantsSkin, WardrobePart::Bottom);
    // Hair and shoes do not depend on the dress, so they are checked on their own.
    if (missing(hairSkin)) take(hairSkin, WardrobePart::Hair);
    if (missing(shoesSkin)) take(shoesSkin, WardrobePart::Shoe);
}

// Builds the visible look from scratch: base skin, chapter or wardrobe defaults, the slots in draw
// order, animation tools, then additional skins. Apart from the substitutes written into slots, it
// only reads the composer's fields, so callers change those first and then call this.
void MixAndMatchSkinBaseManager::UpdataSkins(const std::vector<std::string>& AnimationToolSkinPath,
                                             bool putUpHand, const Additional& additional,
                                             const std::string& baseSkin, bool fromFinishStage) {
    Engine::Skeleton* s = skeleton();
    if (!s || !s->data()) return;
    // A new skin each time means dropped parts vanish by not being added, and later edits to the
    // closed eyes touch this copy and not the skeleton's own skins.
    characterSkin = std::make_shared<Engine::Skin>(kCharacterBase);
    Engine::Skin& skin = *characterSkin;
    std::string base = baseSkin;
    // A base passed by the caller wins over the table's default, in which case putUpHand has no
    // effect.
    if (ProxyManager::userProxy() && base.empty()) base = CurrentDefaultSkin(putUpHand);
    if (!base.empty())
        if (auto found = s->data()->FindSkin(base)) skin.AddSkin(found);

    const DRCharacters* row = Tables() ? RowOf<DRCharacters>(characterID) : nullptr;
    // Missing tables are treated like wardrobe flag 0. With tables but no row for the character,
    // neither branch runs and just the base and slots are drawn.
    if (!Tables() || (row && row->Wardrobe() == 0)) {
        AddDefaultSkinType(skin);
        for (const std::string& extra : extraFaceSkins)
            if (!Contains(needToRemoveFaceExtraSkin, extra))
                if (auto found = s->data()->FindSkin(extra)) skin.AddSkin(found);
        AddForceUnderTakeSkin(skin, fromFinishStage);
        FallBackToSimilar(dressSkin, "dress", "Dress", "dress");
        FallBackToSimilar(clothSkin, "Cloth", "cloth", "cloth");
    } else if (row && row->Wardrobe() == 1) {
        ApplyWardrobeDefaults();
    }

    for (const auto& slot : MixAndMatchSkinSlots::DrawOrder()) {
        const std::string& name = this->*(slot.slot);
        AddSkin(skin, name, false);
        // A hat's back piece is a skin of its own, named with "back" in place of "HB".
        if (slot.slot == &MixAndMatchSkinBaseManager::hatSkin && !name.empty() && s->data()->FindSkin(name)) {
            // The first "HB" is swapped for "back", so a hat named "hat/HB_1" also adds
            // "hat/back_1". A hat without a back piece is normal and is not logged.
            if (const size_t hb = name.find("HB"); hb != std::string::npos) {
                std::string back = name;
                back.replace(hb, 2, "back");
                if (auto found = s->data()->FindSkin(back)) skin.AddSkin(found);
            }
        }
    }
    for (const std::string& tool : AnimationToolSkinPath) AddSkin(skin, tool, false);
    if (additional)
        for (const std::string& extra : additional()) AddSkin(skin, extra, true);
    s->SetSkin(characterSkin);
    // Has to follow SetSkin, because it adds the closed eyes to the skin the skeleton is wearing.
    AddEyeCloseSkin();
    // Resetting the slots last makes them take their attachments from the new skin instead of
    // holding on to the old ones.
    s->SetSlotsToSetupPose();
}

// Closed eyes are added only while track 0 plays one of the two wink animations; with another
// animation, or none, the skin is left as built.
void MixAndMatchSkinBaseManager::AddEyeCloseSkin() {
    Engine::Skeleton* s = skeleton();
    Engine::AnimationState* st = state();
    if (!s || !s->skin() || !st) return;
    auto closed = s->data()->FindSkin(kEyeClosedDefault);
    auto current = st->GetCurrent(0);
    if (!closed || !current) return;
    if (current->animationName() == kWink || current->animationName() == WinkEyeShadow)
        s->skin()->AddSkin(closed);
}

// Edits the worn skin in place, avoiding a full rebuild. The slot reset clears the closed-eye
// attachments that would otherwise stay on show.
void MixAndMatchSkinBaseManager::RemoveEyeCloseSkin() {
    Engine::Skeleton* s = skeleton();
    if (!s || !s->skin()) return;
    if (auto closed = s->data()->FindSkin(kEyeClosedDefault)) s->skin()->RemoveSkin(closed.get());
    s->SetSlotsToSetupPose();
}

}  // namespace DrelkGame
