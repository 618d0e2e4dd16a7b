#pragma once
namespace DrelkGame {

// Registers the shell's form and UI components by the names their templates use.
void RegisterShellUiComponents();

}  // namespace DrelkGame
