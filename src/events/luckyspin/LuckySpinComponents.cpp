/*
 * Ties the names found in UI templates to the lucky spin's three component classes; the strings
 * must match the templates, and registration has to precede loading any of them.
 */
#include "events/luckyspin/LuckySpinComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "events/luckyspin/LuckySpinCell.h"
#include "events/luckyspin/LuckySpinDialog.h"
#include "events/luckyspin/LuckySpinEntry.h"

namespace DrelkGame {

void RegisterLuckySpinComponents() {
    Engine::ComponentRegistry::Register<LuckySpinDialog>("LuckySpinDialog");
    Engine::ComponentRegistry::Register<LuckySpinCell>("LuckySpinCell");
    Engine::ComponentRegistry::Register<LuckySpinEntry>("LuckySpinEntry");
}

}  // namespace DrelkGame
