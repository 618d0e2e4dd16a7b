#include "home/frame/HomeFrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "home/frame/BottomPageSwitchPanel.h"
#include "home/frame/HomeBg.h"
#include "home/frame/PageSwitchButton.h"

namespace DrelkGame {

void RegisterHomeFrameComponents() {
    Engine::ComponentRegistry::Register<BottomPageSwitchPanel>("BottomPageSwitchPanel");
    Engine::ComponentRegistry::Register<PageSwitchButton>("PageSwitchButton");
    Engine::ComponentRegistry::Register<HomeBg>("HomeBg");
}

}  // namespace DrelkGame
