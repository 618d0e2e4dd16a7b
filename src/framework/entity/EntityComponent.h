#pragma once
// Entities (scene objects shown and hidden by id) are not used by the game: it keeps its scene
// objects itself. The component exists so the scene change can ask it to hide everything; with no
// entities that asks for nothing.
#include "framework/core/FrameworkComponent.h"

namespace Framework {

class EntityComponent : public FrameworkComponent {
  public:
    bool WantsUpdates() const override { return false; }
    int EntityCount() const { return 0; }
    int EntityGroupCount() const { return 0; }
    void HideAllLoadingEntities() {}
    void HideAllLoadedEntities() {}
};

}  // namespace Framework
