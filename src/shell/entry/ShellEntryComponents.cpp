/*
 * Registers the component types of the shell, home, makeover, network error and story screens with
 * the engine's registry, each under a text name.
 */
#include "shell/entry/ShellEntryComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "home/MainPageUI.h"
#include "home/UIHomePageMain.h"
#include "makeover/DressUpCharacter.h"
#include "makeover/DryMachine.h"
#include "makeover/UIDressMain.h"
#include "net/NetworkErrorUI.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/Loading.h"
#include "shell/procedure/DownloadBundleUI.h"
#include "story/StoryManager.h"

namespace DrelkGame {

void RegisterShellEntryComponents() {
    // The type and its name are given separately, so renaming a class in code leaves the
    // registered text as it was. Anything that finds a component by name depends on that text, so
    // change it only together with its users.
    Engine::ComponentRegistry::Register<GameEntry>("GameEntry");
    Engine::ComponentRegistry::Register<Loading>("Loading");
    Engine::ComponentRegistry::Register<DownloadBundleUI>("DownloadBundleUI");
    Engine::ComponentRegistry::Register<NetworkErrorUI>("NetworkErrorUI");
    Engine::ComponentRegistry::Register<MainPageUI>("MainPageUI");
    Engine::ComponentRegistry::Register<UIDressMain>("UIDressMain");
    Engine::ComponentRegistry::Register<DressUpCharacter>("DressUpCharacter");
    Engine::ComponentRegistry::Register<DryMachine>("DryMachine");
    Engine::ComponentRegistry::Register<UIHomePageMain>("UIHomePageMain");
    Engine::ComponentRegistry::Register<StoryManager>("StoryManager");
}

}  // namespace DrelkGame
