/*
 * Ties three component classes to the engine's registry, each under a string equal to its class
 * name, so creation by name depends on these exact strings.
 */
#include "player/PlayerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/LiveCurrentCell.h"
#include "player/reddot/RedDotManager.h"

namespace DrelkGame {

void RegisterPlayerComponents() {
    Engine::ComponentRegistry::Register<RedDotManager>("RedDotManager");
    Engine::ComponentRegistry::Register<LiveCurrentCell>("LiveCurrentCell");
    Engine::ComponentRegistry::Register<GetLifeDialog>("GetLifeDialog");
}

}  // namespace DrelkGame
