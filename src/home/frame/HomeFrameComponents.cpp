/*
 * Enters the home frame's component types in the engine's registry under text names, which are the
 * keys the templates use. Each string stands on its own: renaming a class leaves it unchanged, and
 * a changed string no longer matches its templates.
 */
#include "home/frame/HomeFrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "home/frame/AddSliverCoinAnimHome.h"
#include "home/frame/BottomPageSwitchPanel.h"
#include "home/frame/HomeBg.h"
#include "home/frame/PageSwitchButton.h"
#include "home/frame/TopPromotionBar.h"

namespace DrelkGame {

void RegisterHomeFrameComponents() {
    Engine::ComponentRegistry::Register<BottomPageSwitchPanel>("BottomPageSwitchPanel");
    Engine::ComponentRegistry::Register<PageSwitchButton>("PageSwitchButton");
    Engine::ComponentRegistry::Register<HomeBg>("HomeBg");
    Engine::ComponentRegistry::Register<AddSliverCoinAnimHome>("AddSliverCoinAnimHome");
    Engine::ComponentRegistry::Register<TopPromotionBar>("TopPromotionBar");
}

}  // namespace DrelkGame
