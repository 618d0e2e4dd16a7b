/*
 * Decides from the player's place in the story line and the match level whether the wardrobe is
 * open, and which characters the chapters reached have earned. The chapters are cut from the story
 * line, matched against the chapter table, and the characters found are handed to WardrobeManager
 * to unlock. A check stores once whether the player counts as new and may later clear the unlocked
 * characters for one experiment group. Markers in the preferences and in the saved trial data keep
 * these steps from repeating.
 */
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRCharacterDirSys.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/ABExperimentManager.h"

namespace DrelkGame {

namespace {

// The story-line index of the current chapter; -1 when the line does not hold it.
int StoryLineIndex() {
    auto user = ProxyManager::userProxy();
    if (!user) return -1;
    const auto& line = user->Model().StoryLineConfig;
    auto it = std::find(line.begin(), line.end(), user->Model().ChapterID);
    return it == line.end() ? -1 : static_cast<int>(it - line.begin());
}

}  // namespace

bool WardrobeNewPlayerManager::IsWardrobeActive() {
    return StoryLineIndex() >= 5 && PuzzleMatchManager::CurrentLevel() >= WardrobeUnlockLevel;
}

// With the line {11, 12, 13, 14} and current chapter 13 this gives {11, 12, 13} when the current
// one is included and {11, 12} when not. It is empty without a user or when the chapter is not on
// the line.
std::vector<int32_t> WardrobeNewPlayerManager::ChaptersUpTo(bool includeCurrent) {
    std::vector<int32_t> chapters;
    auto user = ProxyManager::userProxy();
    const int index = StoryLineIndex();
    if (!user || index < 0) return chapters;
    const auto& line = user->Model().StoryLineConfig;
    chapters.assign(line.begin(), line.begin() + index + (includeCurrent ? 1 : 0));
    return chapters;
}

bool WardrobeNewPlayerManager::AnyUnlocks(const std::vector<int32_t>& chapterIds) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRCharacterDirSys>() : nullptr;
    if (!rows) return false;
    for (int32_t id : chapterIds)
        if (const DRCharacterDirSys* row = rows->GetDataRow(id); row && row->UnlockCharacterID() > 0)
            return true;
    return false;
}

// Walks the table rather than the given ids, so characters unlock in table order and a repeated id
// has no effect. Characters unlocked earlier are ignored by UnlockCharacters; if several are new,
// NewUnlockedCharacterId ends up naming the last one that it announces.
void WardrobeNewPlayerManager::CheckHave(const std::vector<int32_t>& chapterIds) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRCharacterDirSys>() : nullptr;
    if (!rows) return;
    for (const DRCharacterDirSys& row : *rows)
        if (std::find(chapterIds.begin(), chapterIds.end(), row.Id()) != chapterIds.end() &&
            row.UnlockCharacterID() > 0)
            WardrobeManager::Instance().UnlockCharacters(row.UnlockCharacterID());
}

void WardrobeNewPlayerManager::UnlockCharactersUpToCurrentChapter() {
    if (ABExperimentManager::Instance().IsWardrobeEnabled()) CheckHave(ChaptersUpTo(true));
}

void WardrobeNewPlayerManager::UnlockCharactersOfPassedChapters() {
    if (ABExperimentManager::Instance().IsWardrobeEnabled()) CheckHave(ChaptersUpTo(false));
}

void WardrobeNewPlayerManager::DecideNewPlayer() {
    Engine::Preferences::SetInt(kHavsCheckedNewPlayer, 1);
    Engine::Preferences::Save();
    auto one = ProxyManager::WardrobeOneProxy();
    // New is the starting answer and stays when there is no user or the chapter id is below 1. It
    // is withdrawn only if a chapter up to and including the current one unlocks a character.
    if (one) one->SetNewPlayer(true);
    Engine::Log::Info("ttt 设置为新玩家");
    auto user = ProxyManager::userProxy();
    if (!user || user->Model().ChapterID < 1) return;
    if (AnyUnlocks(ChaptersUpTo(true))) {
        if (one) one->SetNewPlayer(false);
        Engine::Log::Info("ttt 设置为老玩家");
    }
}

void WardrobeNewPlayerManager::CheckIsNewPlayer() {
    if (!ABExperimentManager::Instance().IsWardrobeEnabled()) return;
    if (Engine::Preferences::GetInt(kHavsCheckedNewPlayer, 0) != 1) DecideNewPlayer();
    // The clearing below concerns only players in group Exp_1 whose wardrobe is already open; the
    // new-player decision above is made for the other groups too.
    if (ABExperimentManager::Instance().GetWardrobeNewPlayerGroup() != ABExperimentGroup::Exp_1 ||
        !IsWardrobeActive())
        return;
    if (Engine::Preferences::GetInt(kClearOldUserNotInExp1Data, 0) >= 1) return;
    // Checked again at the next start.
    if (AnyUnlocks(ChaptersUpTo(false))) return;
    // Reached only when no passed chapter unlocks a character. The current chapter is left out of
    // that test, so a character it unlocks does not prevent the clearing. The marker then keeps
    // later starts from clearing again.
    if (auto wardrobe = ProxyManager::WardrobeProxy()) wardrobe->ClearUnlockChara();
    Engine::Preferences::SetInt(kClearOldUserNotInExp1Data, 1);
    Engine::Preferences::Save();
}

bool WardrobeNewPlayerManager::TryShowWardrobeTrial() {
    auto one = ProxyManager::WardrobeOneProxy();
    if (!one || !ABExperimentManager::Instance().IsWardrobeEnabled() || !IsWardrobeActive()) return false;
    const WardrobeOneData& data = one->Model();
    // The trial is offered only while the guide is neither begun nor finished and the offer has
    // not been made; the block below clears that last flag, so a second call stops here.
    if (data.GuideStatus != 0 || data.IsGuideFinish || !data.IsFirstShowWardrobeTrail) return false;
    {
        // The offer is marked given together with its money, in one write: a kill can neither pay
        // it twice nor mark it given without the money.
        ProgressSave::Batch oneWrite;
        one->SetIsFirstShowWardrobeTrail(false);
        if (auto user = ProxyManager::userProxy()) user->AddMoney(kTrialMoney, true);
    }
    UIExtension::OpenUIForm(UIExtension::UI(), kWardrobeTrailer, std::any(), true, false);
    return true;
}

}  // namespace DrelkGame
