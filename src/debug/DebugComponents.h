#pragma once
namespace DrelkGame {

// The debug tools' components, by the names their templates use.
void RegisterDebugComponents();

}  // namespace DrelkGame
