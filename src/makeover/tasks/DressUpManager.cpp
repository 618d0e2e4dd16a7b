/*
 * Turns the chapter's configuration into a list of payable tasks and walks it, group by group, to
 * the chapter's end. SwitchChapterOrTaskGroup loads the configuration and builds CurrentTaskList
 * for the group index held in the player model. RemoveTask takes paid entries out of that list,
 * and CheckNeedSwitchTaskList, once it is empty, raises the index and rebuilds or hands over to
 * EndChapter. Paying does not advance the group by itself, so the two calls belong together, in
 * that order. Init and a completed login both enter through the same rebuild.
 */
#include "makeover/tasks/DressUpManager.h"

#include <algorithm>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "framework/resource/ResourceComponent.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRStoryTaskDB.h"
#include "player/tables/DRTasks.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "story/StoryLineManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

const std::vector<MakeUpType> DressUpManager::wardrobeMakeUpTypes = {
    MakeUpType::MakeUpTypeHair, MakeUpType::MakeUpTypeNecklace, MakeUpType::MakeUpTypeEarrings,
    MakeUpType::MakeUpTypePupil, MakeUpType::MakeUpTypeHairBand};

// Listed one by one because the enum mixes wearable slots with one-off steps such as
// DressUpTypeRemoveSuite or DressUpTypeRepairHoles, so a range of values would not do.
const std::vector<DressUpType> DressUpManager::wardrobeDressUpTypes = {
    DressUpType::DressUpTypeShirt,   DressUpType::DressUpTypeTrousers, DressUpType::DressUpTypeShoes,
    DressUpType::DressUpTypeDress,   DressUpType::DressUpTypeBag,      DressUpType::DressUpTypeBracelet,
    DressUpType::DressUpTypeCoat,    DressUpType::DressUpTypeGlass,    DressUpType::DressUpTypeSocks,
    DressUpType::DressUpTypeTie,     DressUpType::DressUpTypeScarf,    DressUpType::DressUpTypeHat,
    DressUpType::DressUpTypeGoggles, DressUpType::DressUpTypeGloves,   DressUpType::DressUpTypeAddMask};

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The skin rows of a task, in the order of its SkinsArr; ids without a row are left out.
std::vector<const DRSkins*> SkinsOf(const DRTasks& task) {
    // Ids without a row make this shorter than SkinsArr, so a position here need not be the same
    // position there. Without the skin table the result is empty.
    std::vector<const DRSkins*> skins;
    const auto* table = Framework::GameTable<DRSkins>();
    if (!table) return skins;
    for (int32_t id : task.SkinsArr())
        if (const DRSkins* row = table->GetDataRow(id)) skins.push_back(row);
    return skins;
}

// A transition callback that switches the given procedure (captured when the transition began).
SceneTransition::ChangeSceneBlock SwitchOn(ISceneSwitcher* procedure, bool useKey, std::string target) {
    // Everything is captured by value because the callback runs after this function has returned.
    // With useKey the scene is the key the transition hands over and target is ignored; otherwise
    // target is used and the key is ignored.
    return [procedure, useKey, target](const std::string& key) {
        // A null procedure means "whichever is current when the callback runs", not when the
        // transition was started.
        ISceneSwitcher* on = procedure ? procedure : ISceneSwitcher::Current();
        if (!on) {
            Log::Error("DressUpManager: no procedure to change the scene");
            return;
        }
        on->SwitchScene(useKey ? key : target, true, false, false, Constant::Config::DressUpScene, -1);
    };
}

}  // namespace

DressUpManager::~DressUpManager() {
    // HasInstance keeps the destructor from asking for an event manager that is not there, for
    // example when the singletons are torn down at exit.
    if (m_Listening && EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::UserLoginStatusChanged, LoginHandler());
}

// Adding and removing the listener both build their delegate here, so they name the same object
// and method.
EventDelegate DressUpManager::LoginHandler() {
    return EventDelegate(this, &DressUpManager::OnUserLoginStatusChanged);
}

void DressUpManager::Init() {
    auto user = ProxyManager::userProxy();
    // Chapters were added after the player had reached the end: the current one starts again.
    if (user && user->Model().IsReachAllStroyEnd && !StoryLineManager::Instance().IsLastChapter()) {
        // The flag has to go first of all: while it is set, EndChapter returns at once and the new
        // chapters could not be finished.
        user->SetIsReachAllStroyEnd(false);
        user->ResetChapterData();
        // The skins are cleared here because the rebuild below is called with isChangeChapter
        // false and so resets nothing itself.
        if (auto config = DressUpDataLoader::LoadChapterConfig(0); config && config->resetSkinsData)
            user->ClearSkinData(config->characterID);
    }
    SwitchChapterOrTaskGroup(false, false);
    // Guards against a second registration if Init runs again, which would need two removals.
    if (!m_Listening) {
        EventManager::Instance().AddEventListener(Constant::Event::UserLoginStatusChanged, LoginHandler());
        m_Listening = true;
    }
    // Marked done only after the step: a kill during it runs it again at the next start, which
    // is safe because items already listed are skipped.
    if (Engine::Preferences::GetInt(kSendHistoryWardrobe, 0) != 1) {
        SendWardrobe();
        Engine::Preferences::SetInt(kSendHistoryWardrobe, 1);
        Engine::Preferences::Save();
    }
    WardrobeManager::Instance().CheckAddSkins();
    m_Initialized = true;
}

void DressUpManager::SwitchChapterOrTaskGroup(bool isChangeChapter, bool isReachAllEnd) {
    std::shared_ptr<DressUpChapterConfigModel> current = DressUpDataLoader::LoadChapterConfig(0);
    if (!current) {
        // No usable task file: this chapter has no task list. The previous chapter's list and
        // configuration go, so none of its tasks is paid here and its end does not play again.
        Log::Error("DressUpManager: the chapter has no usable task data; no task list");
        CurrentConfigModel = nullptr;
        CurrentTaskList.clear();
        tasksOrder.clear();
        if (auto user = ProxyManager::userProxy(); user && isChangeChapter) {
            if (isReachAllEnd)
                user->ResetGroupID();
            else
                user->ResetChapterData();
        }
        CheckNeedSwitchTaskList(true, true);
        return;
    }
    // Assigned only when one is found, so the earlier LastConfigModel survives a missing or broken
    // previous file.
    if (auto previous = DressUpDataLoader::LoadPreviousChapterConfig()) LastConfigModel = previous;
    CurrentConfigModel = current;
    auto user = ProxyManager::userProxy();
    if (!user) return;
    // Entering a real new chapter resets the chapter data and, if the configuration asks for it,
    // the character's skins. At the end of the whole story only the group is reset. A plain
    // rebuild (isChangeChapter false) leaves the player's progress alone.
    if (isChangeChapter && !isReachAllEnd) {
        user->ResetChapterData();
        if (current->resetSkinsData) user->ClearSkinData(current->characterID);
    } else if (isChangeChapter) {
        user->ResetGroupID();
    }
    // Read after the resets above, so that it is the index they leave behind. The range check
    // protects the indexing of sections below.
    const int32_t g = user->Model().TaskListGroupID;
    if (g < 0 || g >= static_cast<int32_t>(current->sections.size())) return;

    // Counts through all groups, finished tasks included, so numbers do not shift as tasks are
    // paid. With groups of 3 and 2 tasks, the second group's first task gets 4. An id listed twice
    // keeps its later number.
    tasksOrder.clear();
    int32_t n = 0;
    for (const auto& section : current->sections)
        for (const auto& row : section.list) tasksOrder[row.taskId] = ++n;

    // MakeEntry returns null for finished or unknown tasks, so the list may end up shorter than
    // the section, or empty. An empty list is not acted on here; that is left to
    // CheckNeedSwitchTaskList.
    CurrentTaskList.clear();
    for (const auto& row : current->sections[static_cast<size_t>(g)].list)
        if (DressUpTaskRef entry = MakeEntry(row.taskId, current->isToBeContinue))
            CurrentTaskList.push_back(std::move(entry));
}

DressUpTaskRef DressUpManager::MakeEntry(int32_t taskId, bool isToBeContinue) {
    const auto* tasks = Framework::GameTable<DRTasks>();
    const DRTasks* task = tasks ? tasks->GetDataRow(taskId) : nullptr;
    auto user = ProxyManager::userProxy();
    if (!task || !user || Contains(user->Model().FinishTaskIDs, taskId)) return nullptr;
    auto entry = std::make_shared<DressUpTaskInfo>();
    // A plain pointer to the table's row, as are the skins: the entry does not own them, so the
    // table must outlive it.
    entry->task = task;
    entry->skins = SkinsOf(*task);
    // Fixes the price now, so a later change of the VIP state does not move it.
    GetRealUnlockCost(task->Id(), task->UnlockCost());
    entry->isToBeContinue = isToBeContinue;
    return entry;
}

void DressUpManager::CheckNeedSwitchTaskList(bool autoShowChangeFinishScene, bool autoEnterStory) {
    // A chapter without a configuration stops here too, so EndChapter can rely on
    // CurrentConfigModel being set.
    if (!CurrentTaskList.empty() || !CurrentConfigModel) return;
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const int32_t n = static_cast<int32_t>(CurrentConfigModel->sections.size());
    const int32_t g = user->Model().TaskListGroupID;
    // With 3 sections, index 0 or 1 moves on and index 2 ends the chapter. Without sections n - 1
    // is -1, so index 0 goes straight to the end.
    if (g < n - 1) {
        // The index is stored first because the rebuild reads it from the model, and listeners are
        // told last so that they find the new list. One call moves one group at most.
        user->SetTaskListGroupID(g + 1);
        SwitchChapterOrTaskGroup(false, false);
        EventManager::Instance().NotifyEvent(Constant::Event::CurrentTaskGroupFinishNotify, {});
        return;
    }
    EndChapter(autoShowChangeFinishScene, autoEnterStory);
}

// Expects a user and a CurrentConfigModel, both checked by CheckNeedSwitchTaskList; neither is
// tested again here.
void DressUpManager::EndChapter(bool autoShowChangeFinishScene, bool autoEnterStory) {
    auto user = ProxyManager::userProxy();
    UserModel& model = user->Model();
    if (model.IsReachAllStroyEnd) return;
    CharacterRef copy;
    // The character is cloned and filed under model.ChapterID before the switch to the next
    // chapter, so the finished look is stored under the chapter it belongs to and later changes do
    // not reach it.
    if (model.CurrentCharacter) copy = std::make_shared<CharacterModel>(model.CurrentCharacter->Clone());
    if (copy) user->AddCharacterInChapter(model.ChapterID, copy);

    SceneTransition* transition = SceneTransition::Instance();
    if (CurrentConfigModel->hasChapterFinishScene) {
        if (!autoShowChangeFinishScene) return;
        // Comes before the check for an own finish animation, so the next story is warmed on that
        // path as well. On this branch the chapter itself is not switched here.
        PreloadNextStory();
        const auto* characters = Framework::GameTable<DRCharacters>();
        const DRCharacters* row = characters && copy ? characters->GetDataRow(copy->characID) : nullptr;
        // Such a character ends the chapter from its own finish animation.
        if (row && row->HasOwnFinishAnimation() != 0) return;
        if (transition)
            transition->PerformBlackTransition(Constant::Config::ChapterFinishScene, 0.0f,
                                               SwitchOn(ISceneSwitcher::Current(), true, {}));
        return;
    }
    // Must precede the transition: model is a reference, so the ChapterID passed below is the one
    // in place after the switch. With autoEnterStory false the chapter still changes, but no scene
    // does.
    StoryLineManager::Instance().SwitchToNextChapter();
    if (!autoEnterStory) return;
    if (transition)
        transition->PerformTransition(Constant::Config::StoryScene, 0.0f,
                                      SwitchOn(ISceneSwitcher::Current(), true, {}), model.ChapterID);
    PreloadNextStory();
}

int32_t DressUpManager::GetRealUnlockCost(int32_t Id, int32_t cost) {
    auto user = ProxyManager::userProxy();
    if (!user) return cost;
    const std::string key = std::to_string(Id);
    const auto& shown = user->Model().ShownTaskCost;
    // A recorded price wins over both cost and the present VIP state. A task costing 300 first
    // seen with gold VIP is stored as 400 and stays 400 after the VIP lapses; a free task stays 0.
    if (auto it = shown.find(key); it != shown.end()) return it->second;
    int32_t price = cost;
    // s_GoldVip is tested before the call because calling an empty std::function throws; with no
    // check registered, no surcharge applies.
    if (cost > 0 && s_GoldVip && s_GoldVip()) price = cost + kGoldVipSurcharge;
    user->AddShownTask(key, price);
    return price;
}

bool DressUpManager::RemoveTask(const DressUpTaskRef& task) {
    // Compares pointers, not task ids: an entry kept from before a rebuild, or one from
    // GetUnlockedTaskList, is not found and is refused.
    auto it = std::find(CurrentTaskList.begin(), CurrentTaskList.end(), task);
    auto user = ProxyManager::userProxy();
    if (!task || !task->task || it == CurrentTaskList.end() || !user) return false;
    const int32_t id = task->task->Id();
    const int32_t price = GetRealUnlockCost(id, task->task->UnlockCost());
    if (!user->PayForTask(id, price)) {
        Log::Warning(Str("DressUpManager: task ", id, " costs ", price, " coins, the player has ",
                         user->Model().CoinCount, "; nothing is paid"));
        return false;
    }
    // The caller may have passed the list's own element, so task must not be used after this; id
    // and price were read earlier. The event follows the erase so that listeners see the shortened
    // list.
    CurrentTaskList.erase(it);
    EventManager::Instance().NotifyEvent(Constant::Event::CurrentTaskFinishNotify, {});
    GameEventTracker::TrackCoinUse("task_unlocked", price);
    return true;
}

std::vector<DressUpTaskRef> DressUpManager::GetUnlockedTaskList(ChangeSectionType sceneType) const {
    std::vector<DressUpTaskRef> list;
    const auto* tasks = Framework::GameTable<DRTasks>();
    auto user = ProxyManager::userProxy();
    if (!tasks || !user) return list;
    // Walks the whole task table, so finished tasks of earlier chapters are included, in table
    // order and not in the order they were finished.
    for (const DRTasks& task : *tasks) {
        if (task.SceneType() != static_cast<int32_t>(sceneType) || task.HideInHomeRightBar()) continue;
        if (!Contains(user->Model().FinishTaskIDs, task.Id())) continue;
        if (task.TaskType() != static_cast<int32_t>(TaskType::TaskTypeNormal)) continue;
        auto entry = std::make_shared<DressUpTaskInfo>();
        entry->task = &task;
        entry->skins = SkinsOf(task);
        list.push_back(std::move(entry));
    }
    return list;
}

int32_t DressUpManager::GetTaskOrderById(int32_t id) const {
    auto it = tasksOrder.find(id);
    return it == tasksOrder.end() ? 0 : it->second;
}

bool DressUpManager::IsStoryLine1() const {
    // Matched by exact id, not by range: 20007 belongs, 30007 does not. A chapter added to this
    // line has to be entered here.
    static constexpr int32_t kLine1[] = {30001, 30002, 30003, 30004, 30005, 20006,
                                         20007, 20008, 30009, 30010, 30011};
    auto user = ProxyManager::userProxy();
    if (!user) return false;
    return std::find(std::begin(kLine1), std::end(kLine1), user->Model().ChapterID) != std::end(kLine1);
}

void DressUpManager::PreloadNextStory() {
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    if (!resources) return;
    // A part that is null, has the path "-1.0" or fails the path check is skipped without stopping
    // the others. The empty callbacks mean nobody waits for the result.
    for (const DRStoryTaskDB* part : StoryLineManager::Instance().NextParts()) {
        if (!part || part->StoryAssetsPath() == "-1.0") continue;
        if (!DressUpDataLoader::IsSafeTablePath(part->StoryAssetsPath(), "StoryAssetsPath")) continue;
        resources->LoadAsset(AssetUtility::GetAsset(part->StoryAssetsPath()),
                             Framework::LoadAssetCallbacks{});
    }
}

void DressUpManager::OnUserLoginStatusChanged(const EventArgs&) {
    auto user = ProxyManager::userProxy();
    // Only a completed login is acted on; other status changes leave the list and the scene as
    // they are.
    if (!user || !user->IsLoginUser()) return;
    if (user->Model().status == UserModel::Status::Story) {
        // No procedure is fixed here, so the one current when the callback runs makes the switch.
        // The task list is not rebuilt on this path.
        if (SceneTransition* transition = SceneTransition::Instance())
            transition->PerformBlackTransition(Constant::Config::StoryScene, 0.0f,
                                               SwitchOn(nullptr, false, Constant::Config::StoryScene));
        return;
    }
    // Rebuilt before the scene is entered, so that the scene finds the list of the player who has
    // just logged in.
    SwitchChapterOrTaskGroup(false, false);
    if (ISceneSwitcher* procedure = ISceneSwitcher::Current())
        procedure->SwitchScene(Constant::Config::DressUpScene, true, false, false,
                               Constant::Config::DressUpScene, -1);
}

}  // namespace DrelkGame
