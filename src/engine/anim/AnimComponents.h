#pragma once
// Registers the animation and media stand-ins (skeleton views, animator, particles, video player)
// with the component registry. RegisterEngineComponents calls it.
namespace Engine {
void RegisterAnimComponents();
}
