#pragma once
// Registers the makeover's component types (the skin composers, the dry machine) for templates,
// and the story's skin dresser.
namespace DrelkGame {

void RegisterMakeoverComponents();

}  // namespace DrelkGame
