#pragma once
namespace DrelkGame {

// Registers the themes' component types (elements, dialogs, entries, the board background).
void RegisterThemeComponents();

}  // namespace DrelkGame
