#include "ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/RewardFlights.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/UIDepth.h"
#include "ui/input/BreathingButton.h"
#include "ui/input/ButtonScale.h"
#include "ui/input/ClickController.h"
#include "ui/input/CloseButton.h"
#include "ui/input/CommonButton.h"
#include "ui/input/UGUIEventListener.h"
#include "ui/input/UIButtonScale.h"
#include "ui/input/UIIgnoreRaycase.h"
#include "ui/input/UITouchPenetrate.h"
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
    ComponentRegistry::Register<UIIgnoreRaycase>("UIIgnoreRaycase");
    ComponentRegistry::Register<ClickController>("ClickController");
    ComponentRegistry::Register<UGUIEventListener>("UGUIEventListener");
    ComponentRegistry::Register<UITouchPenetrate>("UITouchPenetrate");
    ComponentRegistry::Register<CommonButton>("CommonButton");
    ComponentRegistry::Register<UIButtonScale>("UIButtonScale");
    ComponentRegistry::Register<Common::ButtonScale>("Common.ButtonScale");
    ComponentRegistry::Register<ButtonScale>("ButtonScale");
    ComponentRegistry::Register<BreathingButton>("BreathingButton");
    ComponentRegistry::Register<CloseButton>("CloseButton");
    RewardFlights::Install();
}

}  // namespace DrelkGame
