#include "player/PlayerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/lives/EnergyCDManager.h"
#include "player/reddot/RedDotManager.h"

namespace DrelkGame {

void RegisterPlayerComponents() {
    Engine::ComponentRegistry::Register<RedDotManager>("RedDotManager");
    Engine::ComponentRegistry::Register<EnergyCDManager>("EnergyCDManager");
}

}  // namespace DrelkGame
