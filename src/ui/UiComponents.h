#pragma once
namespace DrelkGame {

// Registers the UI helpers' components by the names their templates use, and installs the reward
// flights behind the player's dialogs.
void RegisterUiComponents();

}  // namespace DrelkGame
