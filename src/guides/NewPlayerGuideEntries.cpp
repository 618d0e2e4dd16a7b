// The show entries: one per guide step, each a thin wrapper over OpenGuide with the step's form,
// paths, line and dismissal, plus its show report. The paths are those of this game's forms.
#include "guides/GuideSwitches.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {
namespace {

using Step = UserModel::NewPlayerGuideStep;

// Object paths inside the form that a step points at. They are matched by name, so renaming or
// moving an object in a form means changing its path here as well.
constexpr const char* kTaskBtn = "BottomMainPanel/TaskBtn";
constexpr const char* kMatchBtn = "BottomMainPanel/ThreeMatchBtn";
constexpr const char* kStreakEntrance = "RightArea/btnWinStreak";
constexpr const char* kTaskCell = "Panel/CellContain/Cell0";
constexpr const char* kTaskCellButton = "Panel/CellContain/Cell0/Button";
constexpr const char* kWardrobeClothTab = "TopTabs/Cloth";
// Ends in a slash because the item's object name is appended to it.
const std::string kWardrobeItems = "Bottom/Scroll/Viewport/Content/";
constexpr const char* kWardrobeValues = "TopBar";
constexpr const char* kWardrobeOwned = "Bottom/Owned/Toggle";
constexpr const char* kSeasonPlay = "Panel/BtnPlay";
// The season screen's first grade row (the hidden template row keeps its own name).
const std::string kSeasonFirstRow =
    "Panel/VelmoraSeasonPanel(Clone)/Scroll/Viewport/Content/RewardGroup(Clone)/";

// Common route of the entries to OpenGuide, supplying the usual case of no force and a visible
// arrow. The cur and next steps form a chain: a group running from Dimen3 to Dimen4 is followed by
// one from Dimen4 to Dimen5, so inserting a group means shifting its neighbours.
void Open(Step status, UIFormType form, const std::string& focus, const std::string& arrow,
          const char* source, Step cur, Step next, bool tap, bool force = false, bool arrowShown = true) {
    NewPlayerGuideUI::OpenGuide(status, form, focus, arrow, source, cur, next, tap, force, arrowShown);
}

// The first group of steps, which share Dimen1 to Dimen2 and pass false for tap.
void Line1(Step status, UIFormType form, const char* focus, const char* arrow, const char* source) {
    Open(status, form, focus, arrow, source, Step::Dimen1, Step::Dimen2, false);
}

// Shared by the five wardrobe steps, which use one path for both focus and arrow. Besides opening
// the overlay, it marks the wardrobe guide as active and records the step in the wardrobe proxy.
void Wardrobe(Step status, const std::string& focus, const char* source, bool tap, bool force, bool arrow) {
    // With the guides off the wardrobe's own step stays where it is too.
    if (!GuideSwitches::Enabled()) return;
    // Both pieces of wardrobe state are set before the overlay is asked for, so code that runs
    // during the opening already sees the new step.
    NewPlayerGuideUI::WardrobeGuideActive = true;
    if (auto one = ProxyManager::WardrobeOneProxy()) one->SetGuideStep(static_cast<int32_t>(status));
    Open(status, UIFormType::WardrobeDialog, focus, focus, source, Step::Dimen7, Step::Dimen8, tap, force,
         arrow);
}

}  // namespace

void NewPlayerGuideUI::ShowTaskGuide1() {
    // The last number in these reports is the step's place in the sequence: 1 to 6 for the first
    // group and 7 for the outside booster.
    Line1(Step::TastBtnClick, UIFormType::MainPageUI, kTaskBtn, kTaskBtn, "task_guide_1");
    GameEventTracker::TrackGuideStep("guidance_todo_entrance_1", "show", 1);
}

void NewPlayerGuideUI::ShowTaskItemGuide1() {
    // The focus is the whole task cell, while the arrow points at the button inside it.
    Line1(Step::TaskItemClick, UIFormType::TaskDialog, kTaskCell, kTaskCellButton, "task_item_guide_1");
    GameEventTracker::TrackGuideStep("guidance_todo_list", "show", 2);
}

void NewPlayerGuideUI::ShowThreeMatchGuide1() {
    Line1(Step::MatchGameEntry1, UIFormType::MainPageUI, kMatchBtn, kMatchBtn, "three_match_1");
    GameEventTracker::TrackGuideStep("guidance_match_entrance", "show", 3);
}

void NewPlayerGuideUI::ShowThreeMatchGuide2() {
    // Continues on the level goal dialog, where ShowThreeMatchGuide1 pointed at the match button
    // of the main page.
    Line1(Step::MatchGameEntry2, UIFormType::LevelGoalDialog, "Panel/Button", "Panel/Button",
          "three_match_2");
    GameEventTracker::TrackGuideStep("guidance_match_play", "show", 4);
}

void NewPlayerGuideUI::ShowTaskGuide2() {
    Line1(Step::TaskBtnClick2, UIFormType::MainPageUI, kTaskBtn, kTaskBtn, "task_guide_2");
    GameEventTracker::TrackGuideStep("guidance_todo_entrance_2", "show", 5);
}

void NewPlayerGuideUI::ShowTaskItemGuide2() {
    Line1(Step::TaskItemClick2, UIFormType::TaskDialog, kTaskCell, kTaskCellButton, "task_item_guide_2");
    // Shares its event name with ShowTaskItemGuide1; only the number, 6 against 2, tells the two
    // reports apart.
    GameEventTracker::TrackGuideStep("guidance_todo_list", "show", 6);
}

void NewPlayerGuideUI::ShowWileyOfficeTaskGuide1() {
    // Uses the same button and source text as ShowTaskGuide1, so the step value is what
    // distinguishes them. The two office entries send no show report.
    Line1(Step::WilleyOfficeTask1_1, UIFormType::MainPageUI, kTaskBtn, kTaskBtn, "task_guide_1");
}

void NewPlayerGuideUI::ShowWileyOfficeTaskItemGuide1() {
    Line1(Step::WileyOfficeTaskItem1, UIFormType::TaskDialog, kTaskCell, kTaskCellButton,
          "task_item_guide_1");
}

void NewPlayerGuideUI::ShowOutsideBoosterGuide() {
    // Passes true for tap, unlike the first group, and focuses the container of the boosters
    // rather than a single button.
    Open(Step::BoardBoosterUnlock, UIFormType::LevelGoalDialog, "Panel/BoardBoosterContain",
         "Panel/BoardBoosterContain", "outside_booster", Step::Dimen2, Step::Dimen3, true);
    GameEventTracker::TrackGuideStep("guidance_outside_booster", "show", 7);
}

void NewPlayerGuideUI::ShowWinStreakStartGuide() {
    Open(Step::WinStreakStartGuide, UIFormType::MainPageUI, kStreakEntrance, kStreakEntrance, "win_streak",
         Step::Dimen3, Step::Dimen4, false);
}

void NewPlayerGuideUI::ShowWinStreakBoxTipGuide() {
    // Does nothing unless the streak dialog already exists. The move-to-box entry below makes no
    // such check and goes straight to Open.
    if (!UIExtension::GetUIForm(UIExtension::UI(), UIFormType::StreakWinDialog)) return;
    const char* path = "StreakWinDlgPanel(Clone)/Scroll View/Viewport/Content/BottomBox/BoxGuideTrans";
    Open(Step::WinStreakStartGuideBox, UIFormType::StreakWinDialog, path, path, "win_streak", Step::Dimen3,
         Step::Dimen4, true);
}

void NewPlayerGuideUI::ShowWinStreakMoveToBoxGuide() {
    const char* path = "StreakWinDlgPanel(Clone)/Scroll View/Viewport/Content/Top/GuideMoveBoxTrans";
    Open(Step::WinStreakStartGuideMoveBox, UIFormType::StreakWinDialog, path, path, "win_streak",
         Step::Dimen3, Step::Dimen4, true);
}

// The caller names the form for the season steps, so the path has to exist in whichever form is
// passed.
void NewPlayerGuideUI::ShowFantasyPassStartGuide(UIFormType uiFormType) {
    Open(Step::VelmoraSeasonStart, uiFormType, kSeasonPlay, kSeasonPlay, "fantasy_pass_1", Step::Dimen4,
         Step::Dimen5, false);
    // The season steps count from 1 to 4 on their own, apart from the guide step numbers. This
    // first one reports through a different tracker method than the other three.
    GameEventTracker::TrackSeasonPassStartGuide("show", 1);
}

void NewPlayerGuideUI::ShowFantasyPassFirstRewardGuide(UIFormType uIFormType) {
    // Appends the column to the row prefix, giving a path that ends in "RewardGroup(Clone)/Free";
    // the VIP step does the same with "Vip".
    const std::string path = kSeasonFirstRow + "Free";
    Open(Step::VelmoraSeasonFirstReward, uIFormType, path, path, "fantasy_pass_2", Step::Dimen4, Step::Dimen5,
         true);
    GameEventTracker::TrackSeasonPassGuide("show", 2);
}

void NewPlayerGuideUI::ShowFantasyPassBeatLevelGuide(UIFormType uIFormType) {
    // Points at the crown in the panel's top area, not at a reward row as the steps before and
    // after it do.
    const char* path = "Panel/VelmoraSeasonPanel(Clone)/TopInfo/Crown";
    Open(Step::VelmoraSeasonBeatLevel, uIFormType, path, path, "fantasy_pass_3", Step::Dimen4, Step::Dimen5,
         true);
    GameEventTracker::TrackSeasonPassGuide("show", 3);
}

void NewPlayerGuideUI::ShowFantasyPassClickVipGuide(UIFormType uIFormType) {
    const std::string path = kSeasonFirstRow + "Vip";
    Open(Step::VelmoraSeasonClickVip, uIFormType, path, path, "fantasy_pass_4", Step::Dimen4, Step::Dimen5,
         true);
    GameEventTracker::TrackSeasonPassGuide("show", 4);
}

void NewPlayerGuideUI::ShowDailyTask() {
    // Sole entry of the Dimen5 to Dimen6 group, between the season steps and the sign-in steps.
    Open(Step::DailyTaskGuide, UIFormType::MainPageUI, "NotePad", "NotePad", "notepad", Step::Dimen5,
         Step::Dimen6, true);
}

void NewPlayerGuideUI::ShowThirtyDaySignInFirstRewardGuide(UIFormType uIFormType) {
    // The clone suffix is part of the object's name and has to be matched exactly.
    const char* path = "Panel/ContentScroll/Viewport/Content/ThirtyDaySignRewardItem(Clone)/Free";
    Open(Step::ThirtyDaySignFirstReward, uIFormType, path, path, "thirty_day_sign_in", Step::Dimen6,
         Step::Dimen7, true);
}

void NewPlayerGuideUI::ShowThirtyDaySignInCloseGuide(UIFormType uIFormType) {
    Open(Step::ThirtyDaySignClose, uIFormType, "Panel/CloseButton", "Panel/CloseButton", "thirty_day_sign_in",
         Step::Dimen6, Step::Dimen7, true);
}

void NewPlayerGuideUI::ShowSignInGuide() {
    // Belongs to the same group as the two thirty-day entries above, but its target is the sign-in
    // cell on the main page, so it takes no form from the caller.
    Open(Step::ThirtyDaySignEntryGuide, UIFormType::MainPageUI, "ref/LeftIAPArea/SignInCell",
         "ref/LeftIAPArea/SignInCell", "signin", Step::Dimen6, Step::Dimen7, true);
}

void NewPlayerGuideUI::ShowWardrobeGuide1() {
    // Wardrobe steps 1, 2 and 4 pass tap false, force false and arrow true; steps 3 and 5 reverse
    // all three.
    Wardrobe(Step::Wardro1, kWardrobeClothTab, "WardrobeGuide1", false, false, true);
}

void NewPlayerGuideUI::ShowWardrobeGuide2(const std::string& itemName) {
    // The item name must equal the object's name in the scroll content: "Item3" gives
    // "Bottom/Scroll/Viewport/Content/Item3".
    Wardrobe(Step::Wardro2, kWardrobeItems + itemName, "WardrobeGuide2", false, false, true);
}

void NewPlayerGuideUI::ShowWardrobeGuide3() {
    // Focuses the top bar with the arrow hidden, so the path passed for the arrow only repeats the
    // focus.
    Wardrobe(Step::Wardro3, kWardrobeValues, "WardrobeGuide3", true, true, false);
}

void NewPlayerGuideUI::ShowWardrobeGuide4() {
    Wardrobe(Step::Wardro4, kWardrobeOwned, "WardrobeGuide2", false, false, true);
}

void NewPlayerGuideUI::ShowWardrobeGuide5() {
    Wardrobe(Step::Wardro5, kWardrobeValues, "WardrobeGuide4", true, true, false);
}

void NewPlayerGuideUI::ShowCollectGuide() {
    // Last link of the chain, from Dimen8 to Dimen9. It goes through Open directly, so the
    // wardrobe state stays untouched.
    Open(Step::CollectTile, UIFormType::MainPageUI, "MASK", "MASK", "collect", Step::Dimen8, Step::Dimen9,
         false);
}

}  // namespace DrelkGame
