/*
 * Ties four component classes to the string names they are registered under; a class and its
 * string must change together, since nothing here checks that the two still match.
 */
#include "events/treasure/EndlessTreasureComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "events/oops/OopsRewardDialog.h"
#include "events/treasure/EndlessTreasureCell.h"
#include "events/treasure/EndlessTreasureDialog.h"
#include "events/treasure/TreasureItem.h"

namespace DrelkGame {

void RegisterEndlessTreasureComponents() {
    Engine::ComponentRegistry::Register<EndlessTreasureDialog>("EndlessTreasureDialog");
    Engine::ComponentRegistry::Register<TreasureItem>("TreasureItem");
    Engine::ComponentRegistry::Register<EndlessTreasureCell>("EndlessTreasureCell");
    Engine::ComponentRegistry::Register<OopsRewardDialog>("OopsRewardDialog");
}

}  // namespace DrelkGame
