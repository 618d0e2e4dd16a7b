#pragma once
namespace DrelkGame {

// Registers, by the names their templates and scenes use, the entry's components and the screens
// the first scenes show: the main page and the two home screens, the story player and the
// start-up panels. Run once at start-up, after the engine's own list.
void RegisterShellEntryComponents();

}  // namespace DrelkGame
