/*
 * Enters the tile collect event's bar, cells and dialogs in the engine's component registry in one
 * call.
 */
#include "events/collect/CollectComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "events/collect/CollectProgressBar.h"
#include "events/collect/CollectRewardCell.h"
#include "events/collect/GatherItemRewardCell.h"
#include "events/collect/LuckyGatheringDialog.h"
#include "events/collect/LuckyGatheringOverDialog.h"
#include "events/collect/LuckyGatheringRewardDialog.h"
#include "events/collect/LuckyGatheringTipsDialog.h"

namespace DrelkGame {

// The strings are the names by which templates refer to these components. When a class is renamed,
// its string must stay as the templates spell it, and a new component of this event needs its own
// entry here.
void RegisterCollectComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CollectProgressBar>("CollectProgressBar");
    ComponentRegistry::Register<CollectRewardCell>("CollectRewardCell");
    ComponentRegistry::Register<GatherItemRewardCell>("GatherItemRewardCell");
    ComponentRegistry::Register<LuckyGatheringDialog>("LuckyGatheringDialog");
    ComponentRegistry::Register<LuckyGatheringRewardDialog>("LuckyGatheringRewardDialog");
    ComponentRegistry::Register<LuckyGatheringTipsDialog>("LuckyGatheringTipsDialog");
    ComponentRegistry::Register<LuckyGatheringOverDialog>("LuckyGatheringOverDialog");
}

}  // namespace DrelkGame
