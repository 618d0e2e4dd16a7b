#include "ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/RewardFlights.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/UIDepth.h"

namespace DrelkGame {

void RegisterUiComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TrailPlayUI>("TrailPlayUI");
    ComponentRegistry::Register<AddSliverCoinAnim>("AddSliverCoinAnim");
    ComponentRegistry::Register<UIDepth>("UIDepth");
    RewardFlights::Install();
}

}  // namespace DrelkGame
