// The board's hints and tips outside the taps: the booster hint when the bar is nearly full, the
// tile-collection tip at a level start, and the flight of gained boosters to their buttons.
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/ui/TileGameUi.h"

namespace DrelkGame {

void TileGameScene::CheckShowBoosterEffect() {
    if (!recycleBin || PuzzleMatchManager::CurrentLevel() <= 10) return;
    if (recycleBin->GetRemainSlotCount() == 2) ShowBottomBtnsEffectTips(true);
}

void TileGameScene::ShowCollectTip() {
    if (!CollectEventRunning) return;
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings || settings->GetBool(kCollectTipShownSetting, false)) return;
    const auto& hooks = TileBoardHooks::Get();
    // Kept unseen while no tip dialog opens, so the player still meets it once one does.
    if (!hooks.openCollectTip || !hooks.openCollectTip()) return;
    settings->SetBool(kCollectTipShownSetting, true);
    settings->Save();
}

void TileGameScene::PlayAddBoosterAnimation(const std::vector<BoosterType>& boosterTypes,
                                            std::function<void()> action, float customBeginScale) {
    TileBoardHooks::Get().PlaySound("huodedaoju");
    if (ui) {
        ui->ShowAnimation(boosterTypes, std::move(action), customBeginScale);
        return;
    }
    // No screen to fly over: what follows the flight still happens.
    if (action) action();
}

}  // namespace DrelkGame
