// MixAndMatchSkinBaseManager: trying skins on and confirming them into the saved record.
#include <algorithm>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "makeover/CameraManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/skin/MixAndMatchSkinSlots.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTaskInfo.h"
#include "makeover/tasks/DressUpTypes.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRWardrobe.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using Section = ChangeSectionType;

namespace {

// Gives null alike for a missing component, a missing table and an unknown id, so callers have a
// single pointer to test before they use the row.
template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

// The strings "-1" and "-1.0" count as empty here, just like "": a RemoveSkinPath of "-1.0" takes
// nothing off.
bool HasValue(const std::string& s) {
    return !s.empty() && s != "-1.0" && s != "-1";
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The section as a plain integer, because the table rows give SceneType() as one.
constexpr int32_t kDressUp = static_cast<int32_t>(Section::ChangeSectionTypeDressUp);

}  // namespace

// Refuses a skin only on proof that it belongs elsewhere: first by kind (room or person), then by
// story character. Whatever cannot be found out, such as a missing row or an owner of 0, lets the
// skin through.
bool MixAndMatchSkinBaseManager::SkinFitsCharacter(const DRSkins& row) const {
    const DRCharacters* me = RowOf<DRCharacters>(characterID);
    if (!me) return true;  // nothing to hold the skin against
    // Sections are compared by order, so each one numbered from ChangeSectionTypeRoom upward
    // counts as a room. Both sides use the same test, which makes the comparison below one of kind
    // and not of exact section.
    const bool room = me->SceneType() >= static_cast<int32_t>(Section::ChangeSectionTypeRoom);
    const bool roomSkin = row.SceneType() >= static_cast<int32_t>(Section::ChangeSectionTypeRoom);
    if (room != roomSkin) {
        Log::Warning(Str("MixAndMatchSkinBaseManager: skin ", row.Id(), " (", row.SkinPath(), ") is ",
                         roomSkin ? "a room's" : "a person's", ", not for character ", characterID,
                         "; not worn"));
        return false;
    }
    // Both sides as story characters: a wardrobe figure is the one its items name; a skin belongs
    // to its chapter's character, or, of no chapter, to the wardrobe item sharing its id.
    const auto* items = Framework::GameTable<DRWardrobe>();
    // A character whose Wardrobe() is 0 stands for itself. For a wardrobe figure the id is dropped
    // and the first item that names both the figure and a positive story character decides; if
    // none does, mine stays 0 and the owner test below cannot refuse.
    int32_t mine = characterID;
    if (me->Wardrobe() != 0) {
        mine = 0;
        if (items)
            for (const DRWardrobe& item : *items)
                if (item.CharacterID() == characterID && item.StoryCharacterID() > 0) {
                    mine = item.StoryCharacterID();
                    break;
                }
    }
    // The first question about a chapter may load and parse its task file; ChapterCharacterId
    // remembers the answer for later skins.
    int32_t owner = 0;
    if (row.ChapterID() > 0)
        owner = DressUpDataLoader::ChapterCharacterId(row.ChapterID());
    else if (const DRWardrobe* item = items ? items->GetDataRow(row.Id()) : nullptr)
        owner = item->StoryCharacterID();
    // Both ids must be known before they can disagree: owner 4 against mine 9 is refused, while
    // owner 0 or mine 0 passes.
    if (owner > 0 && mine > 0 && owner != mine) {
        Log::Warning(Str("MixAndMatchSkinBaseManager: skin ", row.Id(), " (", row.SkinPath(),
                         ") is story character ", owner, "'s, not character ", characterID, "'s; not worn"));
        return false;
    }
    return true;
}

// Empties the animation queue first, because ChangeSkin only ever adds to it. Parts of a suite go
// straight to ChangeSkin instead, so that their animations add up.
void MixAndMatchSkinBaseManager::SingleChangeSkin(const DRSkins& row, std::function<void()> completion,
                                                  const DRTasks* task, const std::string& animationSkinPath) {
    ClearAnimationQueue();
    ChangeSkin(row, std::move(completion), task, animationSkinPath);
}

void MixAndMatchSkinBaseManager::ChangeSkin(const DRSkins& row, std::function<void()> completion,
                                            const DRTasks* task, const std::string& animationSkinPath) {
    // Checked before any trial state is touched, so a refused skin leaves the Temp fields and
    // trialToConfirm describing the previous trial.
    if (!SkinFitsCharacter(row)) {
        // Nothing is worn, and nothing waits for a wearing that will not come.
        if (completion) completion();
        return;
    }
    if (row.SkinAnimationName() != "-1.0") {
        // The row's address is kept, not a copy, so the caller's row has to outlive its entry in
        // this list. Table rows found through RowOf are passed this way; a local copy must not be.
        AnimationSkinModels.push_back(&row);
        QueueAnimatedSkin(row);
    }
    ChangeSkin(static_cast<Section>(row.SceneType()), row.Type(), {row.SkinPath()}, std::move(completion),
               task, animationSkinPath, false, &row);
}

// Records the trial in the Temp fields, then hands the path to the section's own handler.
// ConfirmSkin later reads those fields, so they have to be filled for every section. The
// completion is stored in animationCompletion, not called directly here.
void MixAndMatchSkinBaseManager::ChangeSkin(Section sceneType, int32_t skinType,
                                            const std::vector<std::string>& skinPaths,
                                            std::function<void()> animationComletion, const DRTasks* task,
                                            const std::string& animationSkinPath, bool isFromDebug,
                                            const DRSkins* skinData) {
    ++trialSerial;
    TempSceneType = sceneType;
    TempSkinType = skinType;
    // Only the first path is worn. An empty list gives an empty path, which clears the slot it is
    // written to.
    TempSkinPath = skinPaths.empty() ? std::string() : skinPaths.front();
    TempSkinPathList = skinPaths;
    TempTask = task;
    animationCompletion = std::move(animationComletion);
    // Each trial starts as a single one. MultiChangeSkin, which calls this once per part,
    // therefore raises the flag only after its loop.
    isMultiChangeSkin = false;
    trialToConfirm = true;
    TempCameraPoint = task ? task->TaskCameraPos() : Engine::Vector3{};
    // A copy, because a handler may assign TempSkinPath while the path is still in use further up,
    // as AddFeather does.
    const std::string path = TempSkinPath;
    switch (sceneType) {
        case Section::ChangeSectionTypeDressUp:
            ChangeDressUp(skinType, path, skinData);
            // Runs after the new skin is in its slot, and only when the row really names a path to
            // take off.
            if (skinData && HasValue(skinData->RemoveSkinPath())) {
                const std::vector<std::string> removed{skinData->RemoveSkinPath()};
                RemoveDirtyOrExtraSkin(&removed, true);
            }
            break;
        case Section::ChangeSectionTypeMakeUp:
            // Type 87 is still passed on; anything above it changes no slot.
            if (skinType <= 87) ChangeMakeUp(skinType, path, animationSkinPath);
            break;
        case Section::ChangeSectionTypeRoom:
            // Type 0 is the wall and type 1 the floor. Another type leaves both slots alone but
            // still refreshes the figure.
            if (skinType == 1) floorSkin = path;
            if (skinType == 0) wallSkin = path;
            UpdataSkins();
            break;
        case Section::ChangeSectionTypeFurniture: {
            // Indexed by skinType, so the order is the meaning: type 0 writes tableSkin, type 3
            // pendantSkin and type 6 plantSkin. A new entry needs the range check below widened
            // with it.
            static constexpr std::string MixAndMatchSkinBaseManager::*furniture[] = {
                &MixAndMatchSkinBaseManager::tableSkin,    &MixAndMatchSkinBaseManager::chairSkin,
                &MixAndMatchSkinBaseManager::lampSkin,     &MixAndMatchSkinBaseManager::pendantSkin,
                &MixAndMatchSkinBaseManager::paintingSkin, &MixAndMatchSkinBaseManager::carpetSkin,
                &MixAndMatchSkinBaseManager::plantSkin};
            if (skinType >= 0 && skinType <= 6) this->*furniture[skinType] = path;
            UpdataSkins();
            break;
        }
    }
    const int32_t kind = task ? task->TaskType() : -1;
    // A trial from the debug path shows the skin without the finishing animation of these two task
    // types.
    if (!isFromDebug && (kind == static_cast<int32_t>(TaskType::TaskTypeRoomFinish) ||
                         kind == static_cast<int32_t>(TaskType::TaskTypeHangFinish)))
        OneTimeAnimationAction(task, false, false, false);
}

// The dress-up types that only put the path into their slot.
std::string MixAndMatchSkinBaseManager::*MixAndMatchSkinBaseManager::PlainDressUpSlot(int32_t skinType) {
    using M = MixAndMatchSkinBaseManager;
    // A null result is how ChangeDressUp learns that a type needs more than a slot write. A type
    // with side effects must stay out of this switch, or its own branch there is never reached.
    switch (static_cast<DressUpType>(skinType)) {
        case DressUpType::DressUpTypeShoes:
            return &M::shoesSkin;
        case DressUpType::DressUpTypeBag:
            return &M::bagSkin;
        case DressUpType::DressUpTypeBracelet:
            return &M::braceletSkin;
        case DressUpType::DressUpTypeBraceletR:
            return &M::braceletRightSkin;
        case DressUpType::DressUpTypeCoat:
            return &M::coatSkin;
        case DressUpType::DressUpTypeGlass:
            return &M::glassSkin;
        case DressUpType::DressUpTypeSocks:
            return &M::sockSkin;
        case DressUpType::DressUpTypeTie:
            return &M::tieSkin;
        case DressUpType::DressUpTypeScarf:
            return &M::scarfSkin;
        case DressUpType::DressUpTypeHat:
            return &M::hatSkin;
        case DressUpType::DressUpTypeGoggles:
            return &M::gogglesSkin;
        case DressUpType::DressUpTypeGloves:
            return &M::glovesSkin;
        case DressUpType::DressUpTypeAddJewelry:
            return &M::jewelrySkin;
        case DressUpType::DressUpTypeAddBelt:
            return &M::beltSkin;
        case DressUpType::DressUpTypePickGiftBox:
            return &M::giftBoxSkin;
        case DressUpType::DressUpTypeTattooing:
            return &M::tattooingSkin;
        case DressUpType::DressUpTypeAddMask:
            return &M::maskSkin;
        // The two repair types share the trousers and shirt slots. Coming through this plain route
        // they leave dressSkin as it is, whereas the Trousers and Shirt types clear it.
        case DressUpType::DressUpTypeRepairDressTail:
            return &M::pantsSkin;
        case DressUpType::DressUpTypeRepairDressUpper:
            return &M::clothSkin;
        default:
            return nullptr;
    }
}

void MixAndMatchSkinBaseManager::PutOnDress(const std::string& path, const DRSkins* skinData) {
    auto user = ProxyManager::userProxy();
    // A dress replaces shirt and trousers only when there is one: an empty path takes the dress
    // off and leaves the other two slots alone.
    if (!path.empty()) {
        clothSkin.clear();
        pantsSkin.clear();
    }
    dressSkin = path;
    // For this one character and chapter the shoe path joins the removal list, and the whole list,
    // not just the new entry, goes to the user proxy.
    if (user && characterID == 9 && user->Model().ChapterID == 46) {
        needToRemoveFaceExtraSkin.push_back("shoes/shoes1-01");
        user->SetNeedToRemoveSkin(characterID, needToRemoveFaceExtraSkin);
    }
    // Each task type records only its own choice, and an assist id of 0 or less keeps the earlier
    // one. With a task of type 30 and AssistId2() of 5, dressDyeType becomes 5 while the fabric
    // and the chosen dress stay. ConfirmSkin saves all three.
    if (TempTask && skinData) {
        const int32_t type = TempTask->Type();
        if (type == 31 && skinData->AssistId3() > 0) dressFabricType = skinData->AssistId3();
        if (type == 30 && skinData->AssistId2() > 0) dressDyeType = skinData->AssistId2();
        if (type == 29 && skinData->AssistId1() > 0) dressChooseType = skinData->AssistId1();
    }
    // Shirt and trousers carried over from earlier chapters stop showing under a dress.
    if (user && characterID <= 22) {
        // 0 and 1 are the dress-up types under which ConfirmSkin saves clothSkin and pantsSkin.
        user->AddNeedToRemoveUnderTakeType(0);
        user->AddNeedToRemoveUnderTakeType(1);
    }
}

// Tries the plain slots first, then the types that affect other slots, and leaves the rest to
// ChangeDressUpStep. The branches that only change slots share the one refresh at the end.
void MixAndMatchSkinBaseManager::ChangeDressUp(int32_t skinType, const std::string& path,
                                               const DRSkins* skinData) {
    const auto type = static_cast<DressUpType>(skinType);
    // The camera moves to TempCameraPoint, which ChangeSkin has to set before it calls this.
    if (type == DressUpType::DressUpTypeBracelet || type == DressUpType::DressUpTypeBraceletR)
        if (CameraManager* c = CameraManager::Instance())
            c->ChangeViewPortType(CameraViewPortType::CameraViewPortBracelet, nullptr, TempCameraPoint, 0.3f);
    if (auto slot = PlainDressUpSlot(skinType)) {
        this->*slot = path;
    } else if (type == DressUpType::DressUpTypeShirt || type == DressUpType::DressUpTypeTrousers) {
        // Shirt or trousers push out the dress, the reverse of PutOnDress. An empty path only
        // takes the piece off, so the dress slot is left alone.
        if (!path.empty()) dressSkin.clear();
        (type == DressUpType::DressUpTypeShirt ? clothSkin : pantsSkin) = path;
    } else if (type == DressUpType::DressUpTypeDress) {
        PutOnDress(path, skinData);
    } else if (type == DressUpType::DressUpTypeRemoveCoat) {
        coatSkin.clear();
        // 7 is the dress-up type under which ConfirmSkin saves coatSkin.
        if (auto user = ProxyManager::userProxy()) user->AddNeedToRemoveUnderTakeType(7);
        RemoveDirtyOrExtraSkin(nullptr, true);
    } else {
        // These steps refresh or animate the figure themselves where they need to, so the shared
        // refresh below is skipped.
        ChangeDressUpStep(skinType, path);
        return;
    }
    UpdataSkins();
}

// Handles the dress-up types that are actions rather than garments. None of them writes a slot
// here; a type without a case does nothing.
void MixAndMatchSkinBaseManager::ChangeDressUpStep(int32_t skinType, const std::string& path) {
    auto user = ProxyManager::userProxy();
    switch (static_cast<DressUpType>(skinType)) {
        case DressUpType::DressUpTypeWearPerFume:
        case DressUpType::DressUpTypeGun:
        case DressUpType::DressUpTypeRepairHoles:
        case DressUpType::DressUpTypeIronDress:
            OneTimeAnimationAction(TempTask, false, false, true);
            break;
        case DressUpType::DressUpTypeBodyLotion:
            OneTimeAnimationAction(TempTask, false, false, false);
            break;
        case DressUpType::DressUpTypeRemoveRivurovThings:
            // The record is cleared before ResetLastSkins, the order MultiChangeSkin and
            // ConfirmWardrobeSkin keep too.
            if (user) user->ClearRivurovExtraSkin(characterID);
            ResetLastSkins();
            PlayEffect(IMakeUpSteps::Effect::DressUpEnd);
            resetWinkAnimation(true);
            break;
        case DressUpType::DressUpTypeMeditate:
            // The animation name comes from the task, so without one this step stops before it
            // touches the figure.
            if (!TempTask) {
                Log::Error("MixAndMatchSkinBaseManager: the meditate step needs a task");
                break;
            }
            UpdataSkins({}, false, {}, path);
            PlayAnimation(TempTask->AnimationName(), false);
            if (animationCompletion) animationCompletion();
            PlayEffect(IMakeUpSteps::Effect::DressUpStart);
            break;
        case DressUpType::DressUpTypeAddFeather:
            AddFeather();
            break;
        default:
            break;
    }
}

// Chooses the feather from the task's own skins, not from the path that was passed in, since the
// right one depends on what is already worn.
void MixAndMatchSkinBaseManager::AddFeather() {
    const DRSkins* chosen = nullptr;
    if (TempTask)
        for (int32_t id : TempTask->SkinsArr()) {
            const DRSkins* row = RowOf<DRSkins>(id);
            // There is no break, so the last fitting row wins. If the first row relies on nothing
            // ("-1.0") and the second on a skin that is worn, the second is chosen; if that skin
            // is not worn, the first remains. General rows therefore belong before special ones.
            if (row && (row->RelySkinPath() == "-1.0" || HasSkinPath(row->RelySkinPath()))) chosen = row;
        }
    if (!chosen) {
        Log::Error("MixAndMatchSkinBaseManager: the feather step has no skin to choose");
        return;
    }
    // Replaces the path recorded by ChangeSkin, so that ConfirmSkin saves the feather chosen here.
    TempSkinPath = chosen->SkinPath();
    OneTimeAnimationAction(chosen);
}

// Simple types only pick a slot and share the write at the end. Blush and eye shadow return early
// because they pass an animation skin to the refresh, and types without a case go to s_Steps.
void MixAndMatchSkinBaseManager::ChangeMakeUp(int32_t skinType, const std::string& path,
                                              const std::string& animationSkinPath) {
    using T = MakeUpType;
    std::string MixAndMatchSkinBaseManager::*slot = nullptr;
    switch (static_cast<T>(skinType)) {
        case T::MakeUpTypeHair:
        // Both hair types write one slot; ConfirmSkin in turn saves hairSkin under two make-up
        // types, 0 and 76.
        case T::MakeUpTypeSelectDyeHair:
            slot = &MixAndMatchSkinBaseManager::hairSkin;
            break;
        case T::MakeUpTypeLipsticks:
            slot = &MixAndMatchSkinBaseManager::lipstickSkin;
            break;
        case T::MakeUpTypeEyeBrows:
            slot = &MixAndMatchSkinBaseManager::eyebrowSkin;
            break;
        case T::MakeUpTypeNecklace:
            slot = &MixAndMatchSkinBaseManager::necklaceSkin;
            break;
        case T::MakeUpTypeEarrings:
            slot = &MixAndMatchSkinBaseManager::earringSkin;
            break;
        case T::MakeUpTypePupil:
            slot = &MixAndMatchSkinBaseManager::eyeSkin;
            break;
        case T::MakeUpTypeNailArt:
            slot = &MixAndMatchSkinBaseManager::nailSkin;
            break;
        case T::MakeUpTypeHairBand:
            slot = &MixAndMatchSkinBaseManager::hairBandSkin;
            break;
        case T::MakeUpTypePintLashes:
        case T::MakeUpTypeEyelash:
            slot = &MixAndMatchSkinBaseManager::eyelashSkin;
            break;
        case T::MakeUpTypeBask:
            blushSkin = path;
            UpdataSkins({animationSkinPath});
            return;
        case T::MakeUpTypeEyeShadow:
            eyeShadowSkin = path;
            UpdataSkins({animationSkinPath});
            PlayAnimation(WinkEyeShadow, false);
            return;
        default:
            // The warning covers two cases: no step handler is set, or the handler reports that it
            // does not know the type.
            if (!s_Steps || !s_Steps->ChangeMakeUpSkin(*this, skinType, animationSkinPath))
                Log::Warning(Str("MixAndMatchSkinBaseManager: no make-up step for type ", skinType,
                                 "; the trial changes nothing"));
            return;
    }
    // Reached only with a slot chosen, since each case above either sets one or returns. A new
    // case must do the same, or this writes through a null member pointer.
    this->*slot = path;
    UpdataSkins();
}

// Wears a suite part by part. A removal task first clears the matching half of the saved record,
// face or equipment, and only then are the row's parts put on.
void MixAndMatchSkinBaseManager::MultiChangeSkin(const DRSkins& row, const DRTasks* task) {
    if (!SkinFitsCharacter(row)) return;
    auto user = ProxyManager::userProxy();
    if (task && row.IsMultiSkin() && user) {
        // The section is compared along with the type because make-up and dress-up types are
        // numbered separately: 0 is hair in one and the shirt in the other.
        if (task->SceneType() != kDressUp &&
            task->Type() == static_cast<int32_t>(MakeUpType::MakeUpTypeRemoveMakeUp)) {
            user->ClearFaceSkinData(characterID);
            ResetLastSkins();
            PlayEffect(IMakeUpSteps::Effect::DressEndPartAtHead);
            EventManager::Instance().NotifyEvent(Constant::Event::UpdateHomeTaskProgress, {});
        } else if (task->SceneType() == kDressUp &&
                   task->Type() == static_cast<int32_t>(DressUpType::DressUpTypeRemoveSuite)) {
            user->ClearEquipmentSkinData(characterID);
            ResetLastSkins();
            EventManager::Instance().NotifyEvent(Constant::Event::UpdateHomeTaskProgress, {});
        }
    }
    if (!row.IsMultiSkin()) return;
    // Cleared once for the whole suite. Going through SingleChangeSkin for each part would drop
    // the animations queued by the parts before it.
    ClearAnimationQueue();
    for (int32_t id : row.MultiSkins()) {
        const DRSkins* part = RowOf<DRSkins>(id);
        if (!part) continue;
        // A part already among extraFaceSkins goes to the removal call instead of being worn. That
        // call gets no list of its own, so TempSkinPathList is narrowed to this one path first.
        if (Contains(extraFaceSkins, part->SkinPath())) {
            TempSkinPathList = {part->SkinPath()};
            RemoveDirtyOrExtraSkin(nullptr, true);
        } else {
            // Each part passes the character check again, so one part can be refused while the
            // others are worn.
            ChangeSkin(*part, nullptr, task, {});
        }
    }
    // Has to follow the loop, as ChangeSkin resets the flag for each part. After a suite of three
    // parts the Temp fields describe only the third; the flag tells ConfirmSkin to save the slots
    // instead.
    isMultiChangeSkin = true;
    trialToConfirm = true;
}

// Writes the trial into the saved record: all listed slots after a suite, only the tried one
// otherwise. Without a user it returns early, and trialToConfirm stays set.
void MixAndMatchSkinBaseManager::ConfirmSkin(int32_t characterId) {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    if (isMultiChangeSkin) {
        // The numbers are the types the record is keyed by, and must agree with the ones used for
        // single trials. Empty slots are written too, so a suite with a dress saves "" for shirt
        // and trousers without a special case.
        const std::pair<int32_t, const std::string*> makeUp[] = {
            {0, &hairSkin},      {1, &blushSkin},    {2, &lipstickSkin},  {3, &eyebrowSkin},
            {4, &eyeShadowSkin}, {5, &necklaceSkin}, {6, &earringSkin},   {30, &eyeSkin},
            {31, &nailSkin},     {33, &eyelashSkin}, {35, &hairBandSkin}, {76, &hairSkin}};
        const std::pair<int32_t, const std::string*> dressUp[] = {
            {0, &clothSkin},    {1, &pantsSkin},    {2, &shoesSkin},          {3, &dressSkin},
            {4, &bagSkin},      {5, &braceletSkin}, {35, &braceletRightSkin}, {7, &coatSkin},
            {8, &glassSkin},    {9, &sockSkin},     {12, &tieSkin},           {15, &scarfSkin},
            {16, &hatSkin},     {19, &glovesSkin},  {17, &gogglesSkin},       {28, &beltSkin},
            {27, &jewelrySkin}, {26, &featherSkin}, {32, &giftBoxSkin},       {33, &tattooingSkin},
            {36, &maskSkin}};
        for (const auto& [type, slot] : makeUp)
            user->SetSkinPath(characterID, Section::ChangeSectionTypeMakeUp, type, *slot);
        for (const auto& [type, slot] : dressUp)
            user->SetSkinPath(characterID, Section::ChangeSectionTypeDressUp, type, *slot);
        isMultiChangeSkin = false;
    } else {
        user->SetSkinPath(characterID, TempSceneType, TempSkinType, TempSkinPath);
        if (TempSceneType == Section::ChangeSectionTypeDressUp) {
            // A single trial writes one type, so the pieces it pushed out must be erased by hand:
            // saving type 3 empties types 0 and 1, and saving either of those empties 3. Otherwise
            // the record would hold a dress and a shirt together.
            if (TempSkinType == 3) {
                user->SetSkinPath(characterID, Section::ChangeSectionTypeDressUp, 0, "");
                user->SetSkinPath(characterID, Section::ChangeSectionTypeDressUp, 1, "");
            } else if (TempSkinType == 0 || TempSkinType == 1) {
                user->SetSkinPath(characterID, Section::ChangeSectionTypeDressUp, 3, "");
            }
        }
    }
    trialToConfirm = false;
    const DRCharacters* row = RowOf<DRCharacters>(characterId);
    // The three dress choices belong to story characters, so a figure with a wardrobe leaves the
    // saved ones untouched.
    if (row && row->Wardrobe() == 0) {
        user->SetChooseDressType(dressChooseType);
        user->SetDyeDressType(dressDyeType);
        user->SetFabricType(dressFabricType);
    }
}

// Rebuilds the saved record from the wardrobe's choices instead of from the slots or the Temp
// fields.
void MixAndMatchSkinBaseManager::ConfirmWardrobeSkin(int32_t characterId) {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    // Held as a copy, so clearing the record below cannot change the list being walked.
    const std::vector<int32_t> chosen = WardrobeManager::Instance().GetChartacterSkinList(characterId);
    // Without this, a place with nothing chosen would keep its older skin.
    user->ClearSkinData(characterId);
    for (int32_t id : chosen) {
        if (id == 0) continue;
        const DRWardrobe* item = RowOf<DRWardrobe>(id);
        const DRSkins* skin = RowOf<DRSkins>(id);
        // A suite is saved through its parts, each under its own section and type, and needs no
        // wardrobe row of its own.
        if (skin && skin->IsMultiSkin()) {
            for (int32_t part : skin->MultiSkins())
                if (const DRSkins* p = RowOf<DRSkins>(part))
                    user->SetSkinPath(characterId, static_cast<Section>(p->SceneType()), p->Type(),
                                      p->SkinPath());
            continue;
        }
        if (!item) continue;
        // A skin row knows its section. Without one it is worked out from the item, whose types
        // start one higher: item type 1 gives section 0, and 2 gives section 1.
        const Section section =
            skin ? static_cast<Section>(skin->SceneType()) : static_cast<Section>(item->Type() - 1);
        const int32_t type = skin ? skin->Type() : DressUpManager::GetWardrobeTypeBySkinType(item->Part());
        // The path is the item's even when a skin row exists; that row supplies only the section
        // and type.
        user->SetSkinPath(characterId, section, type, item->SkinPathWardrobe());
    }
    // Comes last, once the record is complete.
    ResetLastSkins();
}

}  // namespace DrelkGame
