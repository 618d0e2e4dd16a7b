/*
 * Ties string names to the theme component types in the engine's component registry, through one
 * function that makes all the registrations in a row.
 */
#include "themes/ThemeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "themes/BackgroundChange.h"
#include "themes/BackgroundPackDialog.h"
#include "themes/ThemeElements.h"
#include "themes/TileThemeDialog.h"
#include "themes/TileThemeItems.h"
#include "themes/TileThemeRewardDialogs.h"
#include "themes/vibe/VibeThemePackCell.h"
#include "themes/vibe/VibeThemePackDialog.h"

namespace DrelkGame {

// Each name is the class name without its namespace, written as a literal, so renaming a class
// does not change the name it is registered under.
void RegisterThemeComponents() {
    Engine::ComponentRegistry::Register<ThemeImage>("ThemeImage");
    Engine::ComponentRegistry::Register<ThemeText>("ThemeText");
    Engine::ComponentRegistry::Register<BackgroundChange>("BackgroundChange");
    Engine::ComponentRegistry::Register<TileThemeDialog>("TileThemeDialog");
    Engine::ComponentRegistry::Register<TileThemeItem>("TileThemeItem");
    Engine::ComponentRegistry::Register<TileThemeBgItem>("TileThemeBgItem");
    // This type and the next are named from the global namespace with a leading ::, which their
    // registered names leave out.
    Engine::ComponentRegistry::Register<::TileThemePreviewDialog>("TileThemePreviewDialog");
    Engine::ComponentRegistry::Register<::TileThemeRewardDialog>("TileThemeRewardDialog");
    Engine::ComponentRegistry::Register<BackgroundPackDialog>("BackgroundPackDialog");
    Engine::ComponentRegistry::Register<VibeThemePackDialog>("VibeThemePackDialog");
    Engine::ComponentRegistry::Register<VibeThemePackCell>("VibeThemePackCell");
}

}  // namespace DrelkGame
