// The debug dialog's cheats: currencies, boosters, levels, chapters, tasks and the story.
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "debug/AutoTestStory.h"
#include "debug/DebugDialog.h"
#include "debug/DebugDialogHooks.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "events/coinrush/CoinRushManager.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/streakwin/StreakWinManager.h"
#include "foundations/io/CommandMessageLog.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "home/page/HomeCharacter.h"
#include "home/page/MainPageUI.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/TileGameScene.h"
#include "match/levels/LevelConfigManager.h"
#include "player/item/BoosterStore.h"
#include "player/item/ItemManager.h"
#include "player/item/OldItemData.h"
#include "player/lives/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {
namespace {

// The types that AddBooster, AddBoosterbyInput and ClearBooster change; a new booster type has to
// be listed here to be covered by them.
constexpr BoosterType kAllBoosters[] = {BoosterType::Gloves, BoosterType::Fan, BoosterType::Rollback,
                                        BoosterType::Magnet, BoosterType::AddSlot};

// May be null, so each cheat tests the result before use.
std::shared_ptr<UserProxy> User() {
    return ProxyManager::userProxy();
}

// A line here tells that a cheat was called, not that it took effect: AddCoinByInput writes one
// even when there is no user.
void Command(const std::string& text) {
    CommandMessageLog::AppendCommand(text);
}

// Empty without a procedure component, which SkipStory treats as not being in a story.
std::string CurrentProcedureName() {
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    return procedures ? procedures->CurrentProcedureName() : std::string();
}

// A negative amount takes boosters away, which is how ClearBooster works.
void AllBoosters(int amount, bool notify) {
    for (BoosterType type : kAllBoosters) BoosterStore::AddBoosterCount(type, amount, "", notify);
}

}  // namespace

// Reads the whole text as one number or gives nothing. " +12 " gives 12 and "-5" gives -5; "12a",
// "1 2" and blank text give no value, nor does 3000000000, which does not fit into 32 bits.
std::optional<int32_t> DebugDialog::ReadNumber(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    // One past the last non-blank character. The search cannot fail here, since the line above has
    // already found one.
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    // std::from_chars takes a minus sign but not a plus sign, so a plus is skipped by hand.
    if (text[begin] == '+') ++begin;
    int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Overflow and text without digits come back in ec, while ptr stops short of last when
    // something follows the number, as in "12a".
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

// Text that is not a number becomes 0, so a caller cannot tell it from a typed 0. Where that
// matters, ReadNumber is the one to use, as in OpenCommonReward.
int32_t DebugDialog::TypedNumber(const std::string& order) {
    return ReadNumber(order).value_or(0);
}

// --- currencies, lives, boosters ---------------------------------------------------------------

void DebugDialog::Add10000Coin() {
    AddCoinByInput(10000);
}

// Raises two balances by the same amount, coins and money, while the log line speaks of coins
// only.
void DebugDialog::AddCoinByInput(int32_t coin) {
    if (auto user = User()) {
        user->AddCoin(coin, true);
        user->AddMoney(coin, true);
    }
    Command(Engine::Str("增加", coin, "金币"));
}

void DebugDialog::Add10000Diamond() {
    AddDiamondByInput(10000);
}

void DebugDialog::AddDiamondByInput(int32_t diamond) {
    if (auto user = User()) user->AddDiamond(diamond, true);
    // Reported to tracking under the source "debug".
    GameEventTracker::TrackDiamondGain("debug", diamond, 0, 0);
    Command(Engine::Str("增加", diamond, "钻石"));
}

// Gives 1000 sliver coins and, on top of them, 3000 crystals, which the log line does not mention.
void DebugDialog::Add100SliverCoin() {
    auto user = User();
    if (user) user->AddSliverCoin(1000, true);
    Command("增加1K银币");
    if (user) user->AddCrystal(3000, true);
}

void DebugDialog::Add1Live() {
    if (auto user = User()) user->AddLive(1);
    Command("增加1点生命");
}

// A fixed 300, sent down the same path as a typed value.
void DebugDialog::AddNoConsume() {
    SetNoConsume(300);
}

void DebugDialog::SetNoConsume(int32_t Time) {
    EnergyCDManager::Instance().StartLifeNotConsumeCountDown(static_cast<float>(Time));
}

void DebugDialog::AddBooster() {
    AllBoosters(5, true);
    Command("增加所有道具各5个");
}

// Reads no input: the amount is fixed at 99. Unlike AddBooster it passes false for notify.
void DebugDialog::AddBoosterbyInput() {
    AllBoosters(99, false);
    Command("增加所有道具各99个");
}

// Subtracts 999 of each type without looking at the current count.
void DebugDialog::ClearBooster() {
    AllBoosters(-999, false);
}

void DebugDialog::AddMovesBooster() {
    ItemManager::Instance().GetReward(OldItemData(106, 300), "test", false);
}

// Opens one rewards window with 2000 of each item id in a list parted by bars: "101|102" gives two
// rewards. The list is read completely first, so a single bad piece means that nothing opens.
void DebugDialog::OpenCommonReward(const std::string& strRewards) {
    std::vector<OldItemData> rewards;
    size_t start = 0;
    while (true) {
        const size_t bar = strRewards.find('|', start);
        // After a trailing bar start equals the text's length; substr allows that and gives an
        // empty piece. So "101|" is refused, and so is an empty text.
        const std::string piece =
            strRewards.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::optional<int32_t> id = ReadNumber(piece);
        if (!id) {
            Engine::Log::Error("DebugDialog.OpenCommonReward: \"" + piece +
                               "\" is not an item id; nothing opens");
            return;
        }
        rewards.emplace_back(*id, 2000);
        // No further bar means the piece just added was the last one.
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    UIManager::PopRewards("Fantasy Pass Rewards", rewards, nullptr, "", 14, true, false);
}

// --- levels and the tile game ------------------------------------------------------------------

void DebugDialog::SkipLevel(const std::string& order) {
    // With 12 as the last selected level, an empty text leads to 13, and a typed 40 leads to 40.
    PuzzleMatchManager* match = PuzzleMatchManager::EnsureInstance();
    int level = 0;
    if (order.empty()) {
        level = match->lastSelectedLevel + 1;
    } else {
        level = TypedNumber(order);
    }
    // Has to be set before ReloadCurrentLevel, which reads the level from this field.
    match->lastSelectedLevel = level;
    if (level > 0) PuzzleMatchManager::SetCurrentLevel(level);
    ReloadCurrentLevel();
    // The fail count is cleared even if no tile scene was there to reload.
    PuzzleMatchManager::SetCurrentLevelFailTime(0);
    Command(Engine::Str("跳转关卡到", level));
}

void DebugDialog::ReloadCurrentLevel() {
    PuzzleMatchManager::SetNoRepeatMaxCrossLevel(PuzzleMatchManager::EnsureInstance()->lastSelectedLevel);
    // The dialog closes only if a tile scene was reloaded; elsewhere the level number is stored
    // and the dialog stays open.
    if (TileGameScene* scene = TileGameScene::Instance()) {
        scene->ReloadScene();
        CloseForm();
    }
}

void DebugDialog::SetMaxLevel(int32_t level) {
    if (LevelConfigManager* levels = LevelConfigManager::Instance()) levels->SetMaxCycleLevelIndex(level);
    Command(Engine::Str("设置最大关卡循环数为", level));
}

void DebugDialog::GameWin() {
    CloseForm();
    // The form has closed by now in either case; without a tile scene that is all the cheat does.
    if (TileGameScene* scene = TileGameScene::Instance()) scene->GameOver(true);
}

void DebugDialog::DirectStartGame() {
    // Taken now but used later, when the transition runs the callback, so the switcher must still
    // be alive then. If there is none, the callback does nothing.
    ISceneSwitcher* from = ISceneSwitcher::Current();
    SceneTransition::Instance()->PerformTransition(
        "Scene.DozevGameScene", 0.1f,
        [from](const std::string& scene) {
            if (from) from->SwitchScene(scene, true, false, false, "Scene.DressUpScene", -1);
        },
        -1);
}

void DebugDialog::AirTestBoom(int32_t param) {
    CloseForm();
    DirectStartGame();
    // Five one-second waits on game time, then the entry; the timers outlive the form.
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [param, step](int left) {
        // left runs through 5, 4, 3, 2, 1 and 0, so five timers are started, and the call with 0
        // writes the line without starting another.
        if (left == 0) {
            Command(Engine::Str("关卡自动到", param));
            return;
        }
        Engine::Timer::Start(1.0f, [step, left] { (*step)(left - 1); });
    };
    (*step)(5);
}

void DebugDialog::ChangeMove(int32_t moves) {
    CloseForm();
    Command(Engine::Str("三消步数设置为", moves));
}

void DebugDialog::OnClickToGetLevel(bool levelCtrl, bool isByVersion, const std::string& order) {
    // With the switch off the request is refused, and the log line tells the tester to turn the
    // switch on first.
    if (!levelCtrl) {
        Command("远程关卡下发请求失败,请先打开允许开关");
        return;
    }
    if (isByVersion) (void)TypedNumber(order);
}

void DebugDialog::ResetLevelGuideParam(const std::string& key) {
    // Only a key that exists is set to 0, so the loop over all levels does not fill the
    // preferences with new entries.
    if (Engine::Preferences::HasKey(key)) Engine::Preferences::SetInt(key, 0);
}

void DebugDialog::ResetLevelGuide() {
    CloseForm();
    // Covers the guide keys of levels 1 to 1100; the bonus guide has a key without a number and is
    // reset separately.
    for (int level = 1; level <= 1100; ++level)
        ResetLevelGuideParam("Dozev_Game_Guide_Param_" + std::to_string(level));
    ResetLevelGuideParam("Dozev_Game_Guide_Param_bonus");
}

void DebugDialog::ModifyTimeScale() {
    // Switches between speeds 1 and 5, comparing with a tolerance because the scale is a float. A
    // scale of 1.02 counts as normal and becomes 5; 2 or 5 goes back to 1.
    Engine::Time::SetTimeScale(std::fabs(Engine::Time::timeScale() - 1.0f) < 0.03f ? 5.0f : 1.0f);
}

// Takes whole rates only. Text that is not a number arrives as 0 and is set as the scale.
void DebugDialog::ChangeTimeScale(int32_t rate) {
    Engine::Time::SetTimeScale(static_cast<float>(rate));
}

// Changes three separate counters in different ways: the streak event gets n added, the coin rush
// goes up by one level whatever n is, and the match's win streak is set to n.
void DebugDialog::AddConsecutiveSuccessCount(int32_t n) {
    if (StreakWinManager* streak = StreakWinManager::Instance()) streak->AddStreakWinCount(n);
    if (CoinRushManager* rush = CoinRushManager::Instance()) rush->AddLevel();
    PuzzleMatchManager::SetWinStreakCount(n);
}

void DebugDialog::AddMoneyBoxCoin() {
    if (PiggyBankManager* bank = PiggyBankManager::Instance()) bank->LevelSuccessAddProgress();
    // Sent after the progress has been added, so listeners that read it on this event get the new
    // state.
    EventManager::Instance().NotifyEvent(Constant::Event::MoneyBoxStatusChanged, {});
}

// Replaces the number of collected items with n instead of adding to it.
void DebugDialog::OnClickToAddCollectItem(int32_t n) {
    if (TileGameScene* scene = TileGameScene::Instance()) scene->collectNum = n;
}

void DebugDialog::OnClickToAddFantasyPassCrown(int32_t n) {
    // The season pass is reached through a hook that may be unset; the number is then dropped with
    // a warning.
    if (DebugDialogHooks::setCrownNum)
        DebugDialogHooks::setCrownNum(n);
    else
        Engine::Log::Warning(Engine::Str("DebugDialog: no season pass to take ", n, " crowns"));
}

void DebugDialog::OnClickSetHoildayGift(int32_t n) {
    Command(Engine::Str("Blitzmara Crush的节日礼包设置为", n));
}

// --- chapters, tasks and skins -----------------------------------------------------------------

void DebugDialog::ChapterAutoTest() {
    CloseForm();
    if (auto user = User()) user->AddCoin(999999, true);
    UITesting = true;
    // Kept in the preferences, so the block on the user guide outlasts this session, while
    // UITesting lives in memory.
    Engine::Preferences::SetInt(DebugDialogBlockUserGuide, 1);
}

void DebugDialog::OnClickChapter() {
    DressUpManager& dress = DressUpManager::Instance();
    // Emptied first, so that the check at the end finds no tasks of the old group left.
    dress.CurrentTaskList.clear();
    auto user = User();
    // Groups count from 0, so with 4 sections the last one is 3. Without a config model the group
    // stays as it is.
    if (user && dress.CurrentConfigModel)
        user->SetTaskListGroupID(static_cast<int32_t>(dress.CurrentConfigModel->sections.size()) - 1);
    dress.CheckNeedSwitchTaskList(true, true);
}

// Finishes the first task as if the player had done it: its cost is credited, the task is removed,
// its skins are put on and confirmed, and the list is checked for the next group. An empty list or
// an entry without a task changes nothing.
void DebugDialog::OnClickRemoveOneTask() {
    DressUpManager& dress = DressUpManager::Instance();
    if (dress.CurrentTaskList.empty()) return;
    // Held by value, so it does not refer into the list that RemoveTask changes.
    DressUpTaskRef entry = dress.CurrentTaskList.front();
    const DRTasks* task = entry ? entry->task : nullptr;
    if (!task) return;
    auto user = User();
    // Credited before the removal, so the player has the task's price in hand by then.
    if (user) user->AddCoin(task->UnlockCost(), true);
    dress.RemoveTask(entry);
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* skins = tables ? tables->GetDataTable<DRSkins>() : nullptr;
    std::vector<std::string> paths;
    const DRSkins* multi = nullptr;
    // Ids without a table row are skipped. If several rows are multi skins, the last one is used.
    for (int32_t id : task->SkinsArr()) {
        const DRSkins* row = skins ? skins->GetDataRow(id) : nullptr;
        if (!row) continue;
        paths.push_back(row->SkinPath());
        if (row->IsMultiSkin()) multi = row;
    }
    if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer()) {
        bool changed = false;
        // A multi skin goes first and is applied alone. Otherwise the collected paths are applied,
        // but only for task types 0 and 2; for other types the character keeps its look.
        if (multi) {
            composer->MultiChangeSkin(*multi, task);
            changed = true;
        } else if (!paths.empty() && (task->TaskType() == 0 || task->TaskType() == 2)) {
            composer->ChangeSkin(static_cast<ChangeSectionType>(task->SceneType()), task->Type(), paths,
                                 nullptr, task, "", false, nullptr);
            composer->SpineAnimationCompleteAction(nullptr);
            changed = true;
        }
        // Confirms only if a skin was really applied above.
        if (changed) composer->ConfirmSkin(HomeCharacter::CurrentCharacterId());
    }
    // Needed even when no skin could be applied, because the task list has become shorter.
    dress.CheckNeedSwitchTaskList(true, true);
}

void DebugDialog::OnClickSwitchTaskGroup() {
    // The count is fixed before the loop. Each call shortens the list and may bring in the next
    // group, so a test of the live list could run on into that group.
    const size_t count = DressUpManager::Instance().CurrentTaskList.size();
    for (size_t i = 0; i < count; ++i) OnClickRemoveOneTask();
}

void DebugDialog::OnClickWholeChapter() {
    DressUpManager& dress = DressUpManager::Instance();
    auto user = User();
    int32_t group = user ? user->Model().TaskListGroupID : 0;
    const int32_t sections =
        dress.CurrentConfigModel ? static_cast<int32_t>(dress.CurrentConfigModel->sections.size()) : 0;
    // Runs once for each group from the player's current one to the last: with group 1 of 4
    // sections that is three rounds, for 1, 2 and 3. Without a config model there are 0 sections
    // and only the form closes.
    for (; group < sections; ++group) OnClickSwitchTaskGroup();
    CloseForm();
}

// Sets the number alone; unlike OnClickChapter it neither clears the task list nor asks for a
// switch.
void DebugDialog::SetTaskListGroupID(int32_t id) {
    if (auto user = User()) user->SetTaskListGroupID(id);
}

void DebugDialog::SiwtchChapterID(int32_t chapterId) {
    // A chapter off the player's story line would replace the history with nothing.
    const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(chapterId);
    // Both tests come before the first change, so a refused chapter leaves the history, the tasks
    // and the open dialog as they were.
    if (!part || StoryLineManager::GetChapterIndex(chapterId) < 0) {
        Engine::Log::Warning(Engine::Str("DebugDialog.SiwtchChapterID: chapter ", chapterId,
                                         " is not on the story line; nothing changes"));
        return;
    }
    CloseForm();
    DressUpManager& dress = DressUpManager::Instance();
    dress.CurrentTaskList.clear();
    StoryLineManager& line = StoryLineManager::Instance();
    // Rewrites the history as if the player had reached the target chapter in order, and does so
    // before the switch to that chapter.
    StoryLineManager::ReplaceHistory(StoryLineManager::GetChaptersUpTo(chapterId));
    line.SwitchChapter(chapterId);
    auto user = User();
    // The mark for having reached the end of the story is removed unless the target is the last
    // chapter, where it is left as it is.
    if (user && !line.IsLastChapter(part)) user->SetIsReachAllStroyEnd(false);
    // The chapter id is read after the switch, so the cached special skins are cleared for the
    // character of the chapter just entered.
    if (user)
        if (CharacterRef character = user->GetCharacterModelInChapter(user->Model().ChapterID))
            character->cacheSpecialSpineSkinList.clear();
    dress.SwitchChapterOrTaskGroup(true, false);
    // Comes after the other changes, so the scene starts with the history, the chapter and the
    // task list already in place.
    if (ISceneSwitcher* procedure = ISceneSwitcher::Current())
        procedure->SwitchScene("Scene.DressUpScene", true, false, false, "Scene.DressUpScene", -1);
    Command(Engine::Str("跳转章节到", chapterId));
    Command("当前ChapterHistroy" + line.historyText);
}

// Builds a task entry by hand and opens its skin choice on the home page, without putting the task
// into CurrentTaskList. An unknown task id does no more than close the form.
void DebugDialog::ChanOneTimeSkin(int32_t taskId) {
    CloseForm();
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* tasks = tables ? tables->GetDataTable<DRTasks>() : nullptr;
    const auto* skins = tables ? tables->GetDataTable<DRSkins>() : nullptr;
    const DRTasks* task = tasks ? tasks->GetDataRow(taskId) : nullptr;
    if (!task) return;
    auto entry = std::make_shared<DressUpTaskInfo>();
    entry->task = task;
    // Skins without a table row are left out, so the entry can hold fewer skins than the task
    // names.
    for (int32_t id : task->SkinsArr())
        if (const DRSkins* row = skins ? skins->GetDataRow(id) : nullptr) entry->skins.push_back(row);
    // Works only while the main page is open; otherwise the entry is dropped.
    if (auto* home =
            dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI)))
        home->RouteToSkinView(entry);
}

// --- story -------------------------------------------------------------------------------------

void DebugDialog::SkipStory() {
    // Outside the story procedure the form stays open and an info line is logged. The command line
    // at the end is written in both cases.
    if (CurrentProcedureName() == "ProcedureStory") {
        CloseForm();
        if (DebugDialogHooks::storyEnd) DebugDialogHooks::storyEnd();
    } else {
        Engine::Log::Info("SkipStory仅限故事模式下可用");
    }
    Command("跳过当前剧情");
}

void DebugDialog::OnClickAutoRunStory() {
    // The same cheat starts the automatic run and, if one is under way, stops it.
    AutoTestStory::Instance()->SwitchTest();
    CloseForm();
}

// --- by name -----------------------------------------------------------------------------------

namespace {

using Operation = std::function<void(const std::string& order, bool levelCtrl)>;

// Maps the name of a cheat to its call. The table is built once, on the first call, and then
// shared by RunOperation and OperationNames. Names must match exactly, including their odd
// spellings.
const std::map<std::string, Operation>& Operations() {
    using D = DebugDialog;
    // Wraps a cheat that needs no input and drops both arguments.
    auto plain = [](void (*op)()) { return Operation([op](const std::string&, bool) { op(); }); };
    // Wraps a cheat that takes a number, read through TypedNumber, so unreadable text reaches it
    // as 0. Cheats that need the raw text or the switch have lambdas of their own in the table.
    auto typed = [](void (*op)(int32_t)) {
        return Operation([op](const std::string& order, bool) { op(D::TypedNumber(order)); });
    };
    static const std::map<std::string, Operation> ops = {
        {"Add10000Coin", plain(&D::Add10000Coin)},
        {"AddCoinByInput", typed(&D::AddCoinByInput)},
        {"Add10000Diamond", plain(&D::Add10000Diamond)},
        {"AddDiamondByInput", typed(&D::AddDiamondByInput)},
        {"Add100SliverCoin", plain(&D::Add100SliverCoin)},
        {"Add1Live", plain(&D::Add1Live)},
        {"AddNoConsume", plain(&D::AddNoConsume)},
        {"SetNoConsume", typed(&D::SetNoConsume)},
        {"AddBooster", plain(&D::AddBooster)},
        {"AddBoosterbyInput", plain(&D::AddBoosterbyInput)},
        {"ClearBooster", plain(&D::ClearBooster)},
        {"AddMovesBooster", plain(&D::AddMovesBooster)},
        {"OpenCommonReward", [](const std::string& order, bool) { D::OpenCommonReward(order); }},
        {"SkipLevel", [](const std::string& order, bool) { D::SkipLevel(order); }},
        {"SetMaxLevel", typed(&D::SetMaxLevel)},
        {"GameWin", plain(&D::GameWin)},
        {"DirectStartGame", plain(&D::DirectStartGame)},
        {"AirTestBoom", typed(&D::AirTestBoom)},
        {"ChangeMove", typed(&D::ChangeMove)},
        {"OnClickToGetLevel",
         [](const std::string& order, bool levelCtrl) { D::OnClickToGetLevel(levelCtrl, true, order); }},
        {"ResetLevelGuide", plain(&D::ResetLevelGuide)},
        {"ModifyTimeScale", plain(&D::ModifyTimeScale)},
        {"ChangeTimeScale", typed(&D::ChangeTimeScale)},
        {"AddConsecutiveSuccessCount", typed(&D::AddConsecutiveSuccessCount)},
        {"AddMoneyBoxCoin", plain(&D::AddMoneyBoxCoin)},
        {"OnClickToAddCollectItem", typed(&D::OnClickToAddCollectItem)},
        {"OnClickToAddFantasyPassCrown", typed(&D::OnClickToAddFantasyPassCrown)},
        {"OnClickSetHoildayGift", typed(&D::OnClickSetHoildayGift)},
        {"ChapterAutoTest", plain(&D::ChapterAutoTest)},
        {"OnClickChapter", plain(&D::OnClickChapter)},
        {"OnClickRemoveOneTask", plain(&D::OnClickRemoveOneTask)},
        {"OnClickSwitchTaskGroup", plain(&D::OnClickSwitchTaskGroup)},
        {"OnClickWholeChapter", plain(&D::OnClickWholeChapter)},
        {"SetTaskListGroupID", typed(&D::SetTaskListGroupID)},
        {"SiwtchChapterID", typed(&D::SiwtchChapterID)},
        {"ChanOneTimeSkin", typed(&D::ChanOneTimeSkin)},
        {"SkipStory", plain(&D::SkipStory)},
        {"OnClickAutoRunStory", plain(&D::OnClickAutoRunStory)},
        {"OpenDialog", [](const std::string& order, bool) { D::OpenDialog(order); }},
        {"OnClickTestAllAssetBundle", plain(&D::OnClickTestAllAssetBundle)},
        {"ClearCacheData", plain(&D::ClearCacheData)},
        {"OnClickCopyFCMToken", plain(&D::OnClickCopyFCMToken)},
    };
    return ops;
}

}  // namespace

// False means the name is unknown. True means the cheat was found and called, not that it changed
// something.
bool DebugDialog::RunOperation(const std::string& name, const std::string& order, bool levelCtrl) {
    const auto& ops = Operations();
    auto it = ops.find(name);
    if (it == ops.end()) return false;
    it->second(order, levelCtrl);
    return true;
}

// The names come out sorted, whatever their order in the table, because std::map keeps its keys in
// order: "Add10000Coin" comes before "AddBooster", since digits sort before letters.
std::vector<std::string> DebugDialog::OperationNames() {
    std::vector<std::string> names;
    for (const auto& [name, op] : Operations()) names.push_back(name);
    return names;
}

}  // namespace DrelkGame
