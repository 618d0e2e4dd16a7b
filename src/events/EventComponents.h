#pragma once
namespace DrelkGame {

// The timed events' components, by the names their templates use.
void RegisterEventComponents();

}  // namespace DrelkGame
