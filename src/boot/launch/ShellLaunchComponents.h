#pragma once

namespace DrelkGame {

// Registers the component types of the launch page, the new version dialog and the transition
// overlays, so their templates can name them. Run once at start-up, after the engine's own list.
void RegisterShellLaunchComponents();

}  // namespace DrelkGame
