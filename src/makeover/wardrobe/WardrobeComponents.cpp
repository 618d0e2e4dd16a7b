#include "makeover/wardrobe/WardrobeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "makeover/wardrobe/CharmRewardSubject.h"
#include "makeover/wardrobe/DressItem.h"

namespace DrelkGame {

void RegisterWardrobeComponents() {
    Engine::ComponentRegistry::Register<DressItem>("DressItem");
    Engine::ComponentRegistry::Register<CharmRewardSubject>("CharmRewardSubject");
}

}  // namespace DrelkGame
