#include "boot/launch/ShellLaunchComponents.h"

#include "boot/launch/SplashLaunchPage.h"
#include "boot/version/NewVersionDialog.h"
#include "engine/core/ComponentRegistry.h"
#include "shell/transition/WardrobeTransitionCanvas.h"

namespace DrelkGame {

void RegisterShellLaunchComponents() {
    Engine::ComponentRegistry::Register<SplashLaunchPage>("SplashLaunchPage");
    Engine::ComponentRegistry::Register<NewVersionDialog>("NewVersionDialog");
    // The wardrobe overlay's picture; the overlay is one of the transition templates.
    Engine::ComponentRegistry::Register<WardrobeTransitionCanvas>("WardrobeTransitionCanvas");
}

}  // namespace DrelkGame
