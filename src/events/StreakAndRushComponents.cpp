/*
 * Enters the component types of these events in the engine's component registry, each under a
 * string equal to its class name.
 */
#include "events/StreakAndRushComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "events/WeekendMultTag.h"
#include "events/coinrush/CoinRushCell.h"
#include "events/coinrush/CoinRushDialog.h"
#include "events/coinrush/CoinRushSmallDialogs.h"
#include "events/consecutive/ConsecutiveSucsDetailDialog.h"
#include "events/consecutive/SuccessProgress.h"
#include "events/season/VelmoraSeasonTips.h"
#include "events/streakwin/StreakWinDialog.h"
#include "events/streakwin/StreakWinSideDialogs.h"
#include "events/streakwin/WinLevelItem.h"
#include "events/streakwin/WinStreakSuccessCell.h"

namespace DrelkGame {

// The template argument picks the class and the string is the name it is registered under. The
// compiler checks only the class, so a renamed class keeps its old registered name until the
// string is changed as well. A new component of these events needs its own line here.
void RegisterStreakAndRushComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<StreakWinDialog>("StreakWinDialog");
    ComponentRegistry::Register<StreakWinDlgPanel>("StreakWinDlgPanel");
    ComponentRegistry::Register<WinLevelItem>("WinLevelItem");
    ComponentRegistry::Register<WinStreakRewardBox>("WinStreakRewardBox");
    ComponentRegistry::Register<WinStreakSuccessCell>("WinStreakSuccessCell");
    // The track's reward tips are the season's bubble.
    ComponentRegistry::Register<VelmoraSeasonTips>("VelmoraSeasonTips");
    // The side dialogs of the streak win: preview and over each register a dialog and a panel,
    // retry only a dialog.
    ComponentRegistry::Register<StreakWinPreviewDialog>("StreakWinPreviewDialog");
    ComponentRegistry::Register<StreakWinPreviewPanel>("StreakWinPreviewPanel");
    ComponentRegistry::Register<StreakWinOverDialog>("StreakWinOverDialog");
    ComponentRegistry::Register<StreakWinOverPanel>("StreakWinOverPanel");
    ComponentRegistry::Register<StreakWinRetryDialog>("StreakWinRetryDialog");
    // The coin rush types: its cell, then the dialogs, of which the main, match and win ones have
    // a panel type too.
    ComponentRegistry::Register<CoinRushCell>("CoinRushCell");
    ComponentRegistry::Register<CoinRushDialog>("CoinRushDialog");
    ComponentRegistry::Register<CoinRushDlgPanel>("CoinRushDlgPanel");
    ComponentRegistry::Register<CoinRushMatchDialog>("CoinRushMatchDialog");
    ComponentRegistry::Register<CoinRushMatchPanel>("CoinRushMatchPanel");
    ComponentRegistry::Register<CoinRushStartDialog>("CoinRushStartDialog");
    ComponentRegistry::Register<CoinRushTipsDialog>("CoinRushTipsDialog");
    ComponentRegistry::Register<CoinRushWinDialog>("CoinRushWinDialog");
    ComponentRegistry::Register<CoinRushWinDlgPanel>("CoinRushWinDlgPanel");
    // The multiplier tag has a header of its own outside the event folders.
    ComponentRegistry::Register<WeekendMultTag>("WeekendMultTag");
    // The consecutive gift's progress bar and the detail dialog it opens.
    ComponentRegistry::Register<SuccessProgress>("SuccessProgress");
    ComponentRegistry::Register<ConsecutiveSucsDetailDialog>("ConsecutiveSucsDetailDialog");
}

}  // namespace DrelkGame
