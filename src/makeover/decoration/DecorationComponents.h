#pragma once
// Registers the decoration task dialogs, cells and scene managers by their template names.
namespace DrelkGame {

void RegisterDecorationComponents();

}  // namespace DrelkGame
