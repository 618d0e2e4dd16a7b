/*
 * Registers the timed events' component classes under the string names by which templates refer to
 * them. The calls run once through in a fixed list and keep no state here. Each name has to be
 * registered before a template that uses it is built.
 */
#include "events/EventComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "events/BlitzmaraCrushContinueCell.h"
#include "events/piggybank/PiggyBankCell.h"
#include "events/piggybank/PiggyBankContinueCell.h"
#include "events/piggybank/PiggyBankDialog.h"
#include "events/piggybank/PiggyBankDlgPanel.h"
#include "events/piggybank/PiggyBankSuccessCell.h"
#include "events/season/PassFreeBonusRewardDialog.h"
#include "events/season/VelmoraSeasonAlertDialog.h"
#include "events/season/VelmoraSeasonContinueCell.h"
#include "events/season/VelmoraSeasonDialog.h"
#include "events/season/VelmoraSeasonEntry.h"
#include "events/season/VelmoraSeasonLevelSuccessCell.h"
#include "events/season/VelmoraSeasonOpenOverDialog.h"
#include "events/season/VelmoraSeasonReward.h"
#include "events/season/VelmoraSeasonRewardDialog.h"
#include "events/season/VelmoraSeasonRewardGroup.h"
#include "events/season/VelmoraSeasonTips.h"
#include "events/season/VelmoraSeasonUI.h"

namespace DrelkGame {

// A new event component needs its header included above, since the registry template is
// instantiated with the class itself, and a line here with the exact name its templates carry. The
// strings are not checked by the compiler, so a misspelt one still builds.
void RegisterEventComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PiggyBankContinueCell>("PiggyBankContinueCell");
    ComponentRegistry::Register<VelmoraSeasonContinueCell>("VelmoraSeasonContinueCell");
    // Concrete cells are registered, not their base ActivityContinueCell, because UpdateUI is
    // declared on the concrete type.
    ComponentRegistry::Register<BlitzmaraCrushContinueCell>("BlitzmaraCrushContinueCell");
    ComponentRegistry::Register<PiggyBankDialog>("PiggyBankDialog");
    ComponentRegistry::Register<PiggyBankDlgPanel>("PiggyBankDlgPanel");
    // This class has no header of its own name above; it comes in through one of the included
    // event headers, so removing an include that looks unrelated can break this line.
    ComponentRegistry::Register<MoneyBoxTipsDialog>("MoneyBoxTipsDialog");
    ComponentRegistry::Register<PiggyBankCell>("PiggyBankCell");
    ComponentRegistry::Register<PiggyBankSuccessCell>("PiggyBankSuccessCell");
    ComponentRegistry::Register<VelmoraSeasonDialog>("VelmoraSeasonDialog");
    ComponentRegistry::Register<VelmoraSeasonUI>("VelmoraSeasonUI");
    ComponentRegistry::Register<VelmoraSeasonRewardGroup>("VelmoraSeasonRewardGroup");
    ComponentRegistry::Register<VelmoraSeasonReward>("VelmoraSeasonReward");
    ComponentRegistry::Register<VelmoraSeasonTips>("VelmoraSeasonTips");
    ComponentRegistry::Register<VelmoraSeasonOpenOverDialog>("VelmoraSeasonOpenOverDialog");
    // Also declared in a header named after another class.
    ComponentRegistry::Register<VelmoraSeasonQuestionDialog>("VelmoraSeasonQuestionDialog");
    ComponentRegistry::Register<VelmoraSeasonAlertDialog>("VelmoraSeasonAlertDialog");
    ComponentRegistry::Register<PassFreeBonusRewardDialog>("PassFreeBonusRewardDialog");
    ComponentRegistry::Register<VelmoraSeasonRewardDialog>("VelmoraSeasonRewardDialog");
    // The same holds for this reward area.
    ComponentRegistry::Register<VelmoraSeasonVipRewardArea>("VelmoraSeasonVipRewardArea");
    ComponentRegistry::Register<VelmoraSeasonEntry>("VelmoraSeasonEntry");
    ComponentRegistry::Register<VelmoraSeasonLevelSuccessCell>("VelmoraSeasonLevelSuccessCell");
}

}  // namespace DrelkGame
