#include "guides/GuidesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "guides/NewPlayerGuideUI.h"

namespace DrelkGame {

void RegisterGuidesComponents() {
    Engine::ComponentRegistry::Register<NewPlayerGuideUI>("NewPlayerGuideUI");
}

}  // namespace DrelkGame
