/*
 * Ties a name string to the LuckyChestBoxDialog type; renaming the string means changing the
 * templates that use it.
 */
#include "events/luckychest/LuckyChestComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "events/luckychest/LuckyChestBoxDialog.h"

namespace DrelkGame {

void RegisterLuckyChestComponents() {
    Engine::ComponentRegistry::Register<LuckyChestBoxDialog>("LuckyChestBoxDialog");
}

}  // namespace DrelkGame
