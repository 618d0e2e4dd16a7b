#pragma once
namespace Engine {
// Texts and controls, by the names templates use.
void RegisterControlComponents();
}  // namespace Engine
