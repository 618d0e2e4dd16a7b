#include "ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/RewardFlights.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/UIDepth.h"
#include "ui/layout/GlobalToast.h"
#include "ui/layout/MessageHandler.h"

namespace DrelkGame {

void RegisterUiComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TrailPlayUI>("TrailPlayUI");
    ComponentRegistry::Register<AddSliverCoinAnim>("AddSliverCoinAnim");
    ComponentRegistry::Register<UIDepth>("UIDepth");
    ComponentRegistry::Register<GlobalToast>("GlobalToast");
    ComponentRegistry::Register<MessageHandler>("MessageHandler");
    RewardFlights::Install();
}

}  // namespace DrelkGame
