#pragma once
namespace Engine {
// Canvases, graphics, masks, effects, layout and the event system, by the names templates use.
void RegisterUIComponents();
}  // namespace Engine
