#include "themes/ThemeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "themes/BackgroundChange.h"
#include "themes/ThemeElements.h"

namespace DrelkGame {

void RegisterThemeComponents() {
    Engine::ComponentRegistry::Register<ThemeImage>("ThemeImage");
    Engine::ComponentRegistry::Register<ThemeText>("ThemeText");
    Engine::ComponentRegistry::Register<BackgroundChange>("BackgroundChange");
}

}  // namespace DrelkGame
