#pragma once
namespace DrelkGame {

// Registers the player state's components by the names their templates use.
void RegisterPlayerComponents();

}  // namespace DrelkGame
