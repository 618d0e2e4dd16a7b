#pragma once
namespace DrelkGame {

// Registers the tile game's components by their type names and connects the tile game to the
// lower areas that call it.
void RegisterMatchComponents();

}  // namespace DrelkGame
