// MixAndMatchSkinBaseManager: the one-time animations of a step, the end of a step (wink, redraw,
// completion, confirmation), the queue of animated skins, and the trial helpers of the decoration
// tasks. The per-type completions, the events and the effects are the make-up steps' (IMakeUpSteps).
#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/log/Log.h"
#include "foundations/sound/SoundExtension.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/sound/SoundComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpTaskInfo.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UISound.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// The text "-1.0" counts as an empty cell, just like an empty string, so neither is looked up as a
// skin or an animation.
bool HasValue(const std::string& s) {
    return !s.empty() && s != "-1.0";
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives null when the table component, the table or the row is absent.
template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

}  // namespace

// Without registered make-up steps the effect is dropped silently.
void MixAndMatchSkinBaseManager::PlayEffect(IMakeUpSteps::Effect effect) {
    if (s_Steps) s_Steps->PlayEffect(*this, effect);
}

// The windows are in frames of the wink animation and exclude both ends: frame 14 counts as open,
// 15 to 19 as closed, 20 as open again.
bool MixAndMatchSkinBaseManager::IsEyeClose() const {
    static constexpr float kClosed[][2] = {{14, 20}, {47, 53}, {60, 66}, {70, 77}, {90, 97}};
    for (const auto& w : kClosed)
        if (winkCurrentFrame > w[0] && winkCurrentFrame < w[1]) return true;
    return false;
}

// Ends a step in a fixed order: idle wink, rebuild from the slots without tool skins, the trial's
// completion if asked for, then the confirmation. With false the completion stays stored for a
// later call, but a pending trial is confirmed all the same.
void MixAndMatchSkinBaseManager::resetWinkAnimation(bool invokeAminationCompletion) {
    PlayAnimation(kWink, true);
    UpdataSkins();
    if (invokeAminationCompletion && animationCompletion) {
        // A completion may start the next trial: it must not run again for this one.
        auto completion = std::move(animationCompletion);
        // A moved-from std::function may still hold a target, so it is emptied explicitly before
        // the call. Clearing it after the call would wipe a completion set by a trial started
        // inside.
        animationCompletion = nullptr;
        completion();
    }
    if (trialToConfirm) ConfirmSkin(characterID);
    winkCurrentFrame = 0;
}

// With skip set nothing happens at all: no track is cleared and no tool skin is put on. Otherwise
// the work runs in a coroutine, because it may have to wait some frames for the eyes to open.
void MixAndMatchSkinBaseManager::OneTimeAnimationAction(const DRTasks* task, bool putUpArm, bool skip,
                                                        bool shouldEyeOpen) {
    if (skip) return;
    StartCoroutine(DelayOneTimeAnimation(task, putUpArm, shouldEyeOpen));
}

Engine::Coroutine MixAndMatchSkinBaseManager::DelayOneTimeAnimation(const DRTasks* task, bool putUpArm,
                                                                    bool shouldEyeOpen) {
    // Never start a step with the eyes shut by the wink.
    while (shouldEyeOpen && IsEyeClose()) co_await Engine::NextFrame();
    // The tracks are cleared even without a task, so a null task stops the running animation and
    // starts nothing in its place.
    if (Engine::AnimationState* s = state()) s->ClearTracks();
    if (!task) co_return;
    std::vector<std::string> tools;
    for (const std::string* p :
         {&task->AnimationSkinPath(), &task->AnimationSkinPath2(), &task->AnimationSkinPath3()})
        if (HasValue(*p)) tools.push_back(*p);
    // Up to three tool skins go into one rebuild, which has to come before the animation so that
    // the tools are already visible on its first frame. Without tools the present skin is kept and
    // putUpArm has no effect.
    if (!tools.empty()) UpdataSkins(tools, putUpArm);
    if (HasValue(task->AnimationName())) PlayAnimation(task->AnimationName(), false);
}

// The variant for a skin row works at once: it neither waits for open eyes nor clears the tracks.
// The tool skin and the animation are independent, so a row may have just one of them.
void MixAndMatchSkinBaseManager::OneTimeAnimationAction(const DRSkins* row) {
    if (!row) return;
    if (HasValue(row->AnimationSkinPath())) UpdataSkins({row->AnimationSkinPath()});
    if (HasValue(row->SkinAnimationName())) PlayAnimation(row->SkinAnimationName(), false);
}

void MixAndMatchSkinBaseManager::SpineAnimationCompletion(Engine::TrackEntry* entry) {
    const std::string name = entry && entry->animation() ? entry->animationName() : std::string();
    // The wink is idle and ends no step. Its completion only sets the frame count back to the
    // start, so that IsEyeClose measures the next round from zero.
    if (name == kWink) {
        winkCurrentFrame = 0;
        return;
    }
    // The make-up steps get the first say; when they return true they have dealt with the ending
    // and the common step end below is not run.
    if (s_Steps && s_Steps->AnimationCompleted(*this, entry)) return;
    SpineAnimationCompleteAction(entry);
}

// The common end of a step animation. It sorts out animations of earlier trials, lets the make-up
// steps complete the current one, then either moves the animated queue on or returns to the wink.
void MixAndMatchSkinBaseManager::SpineAnimationCompleteAction(Engine::TrackEntry* entry) {
    // The meditation's completion comes from the home page.
    const bool meditate = TempSceneType == ChangeSectionType::ChangeSectionTypeDressUp &&
                          TempSkinType == static_cast<int32_t>(DressUpType::DressUpTypeMeditate);
    const std::string name = entry && entry->animation() ? entry->animationName() : std::string();
    // A step of an earlier trial ends its animation only: the current trial's state is not its own.
    if (entry && m_StepAnimationTrial != trialSerial) {
        Log::Info(
            Str("MixAndMatchSkinBaseManager: \"", name, "\" of an earlier trial ended; nothing written"));
        PlayAnimation(kWink, true);
        return;
    }
    if (s_Steps) s_Steps->CompleteStep(*this, entry);
    if (meditate) return;
    if (!PlayingQueueAnimationName.empty() && name == PlayingQueueAnimationName) {
        // Cleared before moving on, because the next queued action writes its own animation name
        // here; clearing afterwards would erase it and the queue would stop at that item.
        PlayingQueueAnimationName.clear();
        MoveNextMultiSkinAction();
        return;
    }
    PlayAnimation(kWink, true);
}

// Runs no completion and confirms nothing; it only restores the idle look. The sound is stopped
// before the new one is played, since the other order could cut off the new one.
void MixAndMatchSkinBaseManager::MeditateAniamtionCompletion() {
    if (HasAnimation(kWink)) PlayAnimation(kWink, true);
    UpdataSkins();
    PlayEffect(IMakeUpSteps::Effect::DressUpEnd);
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::StopSound(*sound);
    UISound::Play(2004);
}

void MixAndMatchSkinBaseManager::SpineEventHandle(Engine::TrackEntry* entry, const Engine::SkeletonEvent& e) {
    if (s_Steps) s_Steps->HandleEvent(*this, entry, e);
}

// Drops the waiting actions together with the rows they came from. An animation already playing,
// its name and the stored completion are left alone.
void MixAndMatchSkinBaseManager::ClearAnimationQueue() {
    MultiChangeSkinActionQueue.clear();
    AnimationSkinModels.clear();
}

void MixAndMatchSkinBaseManager::AddMultiSkinAction(std::function<void()> action) {
    MultiChangeSkinActionQueue.push_back(std::move(action));
}

// Stores the work for one animated row without running it; MoveNextMultiSkinAction calls it when
// its turn comes. The action keeps a pointer to the row, not a copy, so the row must live until
// the queue is done.
void MixAndMatchSkinBaseManager::QueueAnimatedSkin(const DRSkins& row) {
    const DRSkins* r = &row;
    AddMultiSkinAction([this, r] {
        RemoveEyeCloseSkin();
        Engine::Skeleton* s = skeleton();
        if (HasValue(r->AnimationSkinPath()) && s && s->skin()) {
            // The tool is added to the skin now worn instead of rebuilding it. The setup pose is
            // then applied because slots pick up attachments of a changed skin only when they are
            // set again.
            if (auto tool = s->data()->FindSkin(r->AnimationSkinPath())) s->skin()->AddSkin(tool);
            s->SetSlotsToSetupPose();
        }
        if (Engine::AnimationState* st = state()) st->ClearTracks();
        PlayAnimation(r->SkinAnimationName(), false);
        PlayingQueueAnimationName = r->SkinAnimationName();
        // The new item appears with its animation.
        if (!HasValue(r->AnimationSkinPath())) SetSlotAlpha(r->SkinPath(), 1);
    });
}

// Sets the opacity of the slot that holds the skin's first attachment; further slots of the same
// skin are not touched. An unknown skin, one without attachments or a slot index out of range
// changes nothing.
void MixAndMatchSkinBaseManager::SetSlotAlpha(const std::string& skinName, float alpha) {
    Engine::Skeleton* s = skeleton();
    auto skin = s ? s->data()->FindSkin(skinName) : nullptr;
    if (!skin || skin->attachments().empty()) return;
    const int index = skin->attachments().front().slotIndex;
    if (index < 0 || index >= static_cast<int>(s->slots().size())) return;
    Engine::Slot& slot = s->slots()[static_cast<size_t>(index)];
    Engine::Color c = slot.color();
    c.a = alpha;
    slot.SetColor(c);
    // The setup colour is changed too, because returning to the setup pose copies it back into the
    // slot and would undo the change. For the same reason a hidden slot stays hidden until it is
    // set to 1 again.
    slot.data().color.a = alpha;
}

void MixAndMatchSkinBaseManager::PlayMakeUpAnimation(std::function<void()> completion) {
    PlayMakeUpCompletion = std::move(completion);
    if (AnimationSkinModels.empty()) return;
    m_HiddenQueueSkins.clear();
    // Rows without a tool skin start invisible and are shown by their own queued action. With two
    // such rows, the second item stays hidden while the first one's animation plays. Their paths
    // are remembered so that the end of the queue can show them again.
    for (const DRSkins* row : AnimationSkinModels)
        if (!HasValue(row->AnimationSkinPath())) {
            SetSlotAlpha(row->SkinPath(), 0);
            m_HiddenQueueSkins.push_back(row->SkinPath());
        }
    MoveNextMultiSkinAction();
}

// Runs one action per call; the end of that action's animation calls it again through
// SpineAnimationCompleteAction. An empty queue means the show is over, and the closing steps run.
void MixAndMatchSkinBaseManager::MoveNextMultiSkinAction() {
    if (!MultiChangeSkinActionQueue.empty()) {
        // Taken off the queue before it runs, so an action that adds to or clears the queue does
        // not destroy itself while running.
        auto action = std::move(MultiChangeSkinActionQueue.front());
        MultiChangeSkinActionQueue.pop_front();
        action();
        return;
    }
    // The trial's own completion is left stored here; the one handed to PlayMakeUpAnimation runs
    // next, after the rebuild and any confirmation.
    resetWinkAnimation(false);
    if (auto done = std::move(PlayMakeUpCompletion)) {
        PlayMakeUpCompletion = nullptr;
        done();
    }
    // A last pass over the hidden skins, so that an item whose action never ran, for instance
    // after ClearAnimationQueue, does not stay invisible.
    for (const std::string& skin : m_HiddenQueueSkins) SetSlotAlpha(skin, 1);
    m_HiddenQueueSkins.clear();
}

// Tells whether the slot for a skin type is filled. The number means something only together with
// the scene: 5 is the necklace slot for make-up but the bracelet slot for dress-up. Other scenes
// and unlisted types give false.
bool MixAndMatchSkinBaseManager::HasSkinPath(ChangeSectionType sceneType, int32_t skinType) const {
    auto worn = [](const std::string& s) { return !s.empty(); };
    if (sceneType == ChangeSectionType::ChangeSectionTypeMakeUp) {
        switch (skinType) {
            case 0:
            case 76:
                return worn(hairSkin);
            case 1:
                return worn(blushSkin);
            case 2:
                return worn(lipstickSkin);
            case 3:
                return worn(eyebrowSkin);
            case 4:
                return worn(eyeShadowSkin);
            case 5:
                return worn(necklaceSkin);
            case 6:
                return worn(earringSkin);
            case 30:
                return worn(eyeSkin);
            case 31:
                return worn(nailSkin);
            case 33:
            case 80:
                return worn(eyelashSkin);
            case 35:
                return worn(hairBandSkin);
            default:
                return false;
        }
    }
    if (sceneType != ChangeSectionType::ChangeSectionTypeDressUp) return false;
    switch (skinType) {
        case 0:
            // A dress fills the place of both shirt and trousers, so it counts as worn for types 0
            // and 1 as well as for its own type 3.
            return worn(clothSkin) || worn(dressSkin);
        case 1:
            return worn(pantsSkin) || worn(dressSkin);
        case 2:
            return worn(shoesSkin);
        case 3:
            return worn(dressSkin);
        case 4:
            return worn(bagSkin);
        case 5:
            return worn(braceletSkin);
        case 7:
            return worn(coatSkin);
        case 8:
            return worn(glassSkin);
        case 9:
            return worn(sockSkin);
        case 12:
            return worn(tieSkin);
        case 15:
            return worn(scarfSkin);
        case 16:
            return worn(hatSkin);
        case 17:
            return worn(gogglesSkin);
        case 19:
            return worn(glovesSkin);
        case 27:
            return worn(jewelrySkin);
        case 28:
            return worn(beltSkin);
        case 32:
            return worn(giftBoxSkin);
        case 33:
            return worn(tattooingSkin);
        case 35:
            return worn(braceletRightSkin);
        case 36:
            return worn(maskSkin);
        default:
            return false;
    }
}

// Looks for the path in the last trial first, then in the slots. The nail, wall, floor and
// furniture slots and the extra skins are not searched.
bool MixAndMatchSkinBaseManager::HasSkinPath(const std::string& path) const {
    if (path == TempSkinPath) return true;
    for (const std::string* s :
         {&hairSkin,      &blushSkin,         &lipstickSkin, &eyebrowSkin,  &eyeShadowSkin, &clothSkin,
          &pantsSkin,     &shoesSkin,         &bagSkin,      &dressSkin,    &necklaceSkin,  &earringSkin,
          &braceletSkin,  &braceletRightSkin, &faceSkin,     &coatSkin,     &tieSkin,       &sockSkin,
          &eyeSkin,       &glassSkin,         &eyelashSkin,  &hairBandSkin, &scarfSkin,     &hatSkin,
          &gogglesSkin,   &glovesSkin,        &jewelrySkin,  &beltSkin,     &featherSkin,   &giftBoxSkin,
          &tattooingSkin, &maskSkin})
        if (*s == path) return true;
    return false;
}

// These three tests look at the last tried skin, not at what the slots hold.
bool MixAndMatchSkinBaseManager::isDress() const {
    return TempSceneType == ChangeSectionType::ChangeSectionTypeDressUp && TempSkinType == 3;
}
bool MixAndMatchSkinBaseManager::isShirt() const {
    return TempSceneType == ChangeSectionType::ChangeSectionTypeDressUp && TempSkinType == 0;
}
bool MixAndMatchSkinBaseManager::isTrouser() const {
    return TempSceneType == ChangeSectionType::ChangeSectionTypeDressUp && TempSkinType == 1;
}

// Task types 29, 30 and 31 vary one of three design choices (AssistId1, AssistId2, AssistId3)
// while the other two must match the current character's record. The result points at rows of the
// skin table, in table order. Any other type, another scene, fewer than two skin numbers, or a
// missing table or record gives an empty list.
std::vector<const DRSkins*> MixAndMatchSkinBaseManager::GetMixResultDressSkin(const DRTasks& task) const {
    std::vector<const DRSkins*> result;
    const int32_t type = task.Type();
    if (task.SceneType() != 0 || type < 29 || type > 31 || task.SkinsArr().size() < 2) return result;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* skins = tables ? tables->GetDataTable<DRSkins>() : nullptr;
    auto user = ProxyManager::userProxy();
    const CharacterModel* record =
        user && user->Model().CurrentCharacter ? user->Model().CurrentCharacter.get() : nullptr;
    if (!skins || !record) return result;
    auto matches = [](int32_t chosen, int32_t column) {
        // A choice not yet made (0 or less) matches only rows whose column is -1, so rows that
        // already need that choice are left out.
        return chosen > 0 ? chosen == column : column == -1;
    };
    // The first two numbers are the lowest and highest row id, both included.
    const int32_t lo = task.SkinsArr()[0], hi = task.SkinsArr()[1];
    for (const DRSkins& row : *skins) {
        if (row.Id() < lo || row.Id() > hi) continue;
        const bool choose = matches(record->dressChooseType, row.AssistId1());
        const bool dye = matches(record->dressDyeType, row.AssistId2());
        const bool fabric = matches(record->dressFabricType, row.AssistId3());
        // Example for type 30 with a record of choose 3, dye 0 and fabric 0: a row with columns 3,
        // 2, -1 is offered. One with 3, -1, -1 has no dye to offer, and one with 3, 2, 1 needs a
        // fabric not chosen yet.
        const bool offered = (type == 29 && dye && fabric && row.AssistId1() > 0) ||
                             (type == 30 && choose && fabric && row.AssistId2() > 0) ||
                             (type == 31 && choose && dye && row.AssistId3() > 0);
        if (offered) result.push_back(&row);
    }
    return result;
}

// Puts on one fixed bag as a trial and confirms it at once, so there is no animation or completion
// to wait for.
void MixAndMatchSkinBaseManager::UnderTakeSpecialClickTask(const DRTasks& task) {
    if (task.Type() != static_cast<int32_t>(SpecialClickTaskType::SpecialClickTaskBag)) return;
    ChangeSkin(ChangeSectionType::ChangeSectionTypeDressUp, static_cast<int32_t>(DressUpType::DressUpTypeBag),
               {"Bag/Bag7-01"}, nullptr, nullptr, {}, false, nullptr);
    ConfirmSkin(characterID);
}

// Writes the second skin of the entry to the shirt slot and the third to the trousers slot,
// without going through a trial. The size check protects these two accesses.
void MixAndMatchSkinBaseManager::AfterSpecialSpineAction(const DressUpTaskInfo& entry) {
    if (!entry.task || entry.task->Type() != static_cast<int32_t>(DressUpType::DressUpTypeRepairHoles))
        return;
    if (entry.skins.size() < 3) {
        Log::Error(
            Str("MixAndMatchSkinBaseManager: the repair task ", entry.task->Id(), " has no three skins"));
        return;
    }
    clothSkin = entry.skins[1]->SkinPath();
    pantsSkin = entry.skins[2]->SkinPath();
    UpdataSkins();
    resetWinkAnimation(true);
}

CharacterRef MixAndMatchSkinBaseManager::CombineHeraHangModel(const CharacterModel& first,
                                                              const CharacterModel& second,
                                                              int32_t chapterId) {
    auto combined = std::make_shared<CharacterModel>(first.Clone());
    // The dress is drawn over shirt and trousers and would hide the ones taken from the second
    // record.
    combined->dressSkin.clear();
    combined->clothSkinPath = second.clothSkinPath;
    combined->pantsSkinPath = second.pantsSkinPath;
    combined->featherSkin = second.featherSkin;
    combined->beltSkin = second.beltSkin;
    combined->jewelrySkin = second.jewelrySkin;
    if (auto user = ProxyManager::userProxy()) {
        // The same combined record is handed over twice, for the chapter and under the first
        // record's character id, so both describe one look. Without a user proxy it is only
        // returned.
        user->AddCharacterInChapter(chapterId, combined);
        user->SetCharacter(first.characID, combined);
    }
    return combined;
}

// A null path means the last tried skin. The skin joins the saved equipment once, then the whole
// saved list is merged into extraFaceSkins without duplicates, so earlier equipment comes back
// too. Nothing is redrawn here; the caller has to do it.
void MixAndMatchSkinBaseManager::AddEquipSkin(const std::string* path) {
    const std::string skin = path ? *path : TempSkinPath;
    auto user = ProxyManager::userProxy();
    CharacterModel* current =
        user && user->Model().CurrentCharacter ? user->Model().CurrentCharacter.get() : nullptr;
    if (!current) return;
    if (!Contains(current->cacheEquipSkinList, skin)) {
        std::vector<std::string> list = current->cacheEquipSkinList;
        list.push_back(skin);
        user->SetEquipSkin(characterID, list);
        // The record of the composer's character may be another than the current one.
        current->cacheEquipSkinList = list;
    }
    for (const std::string& s : current->cacheEquipSkinList)
        if (!Contains(extraFaceSkins, s)) extraFaceSkins.push_back(s);
}

// Null paths mean the trial's own list, and an empty list does nothing, not even the wink reset.
// Only skins now among the extras are marked; they stay in extraFaceSkins, and the marks of
// earlier calls are kept and handed over with the new ones.
void MixAndMatchSkinBaseManager::RemoveDirtyOrExtraSkin(const std::vector<std::string>* paths,
                                                        bool invokeAminationCompletion) {
    const std::vector<std::string> list = paths ? *paths : TempSkinPathList;
    if (list.empty()) return;
    for (const std::string& p : list)
        if (Contains(extraFaceSkins, p)) needToRemoveFaceExtraSkin.push_back(p);
    if (auto user = ProxyManager::userProxy())
        user->SetNeedToRemoveSkin(characterID, needToRemoveFaceExtraSkin);
    resetWinkAnimation(invokeAminationCompletion);
}

// Needs two trial paths: the first is put on, the second marked for removal. Adding comes first
// because the removal ends with the rebuild and the completion, so a single redraw shows both
// changes.
void MixAndMatchSkinBaseManager::AddAndRemoveSkin() {
    if (TempSkinPathList.size() < 2) return;
    const std::string add = TempSkinPathList[0];
    const std::vector<std::string> remove{TempSkinPathList[1]};
    AddEquipSkin(&add);
    RemoveDirtyOrExtraSkin(&remove, true);
}

}  // namespace DrelkGame
