/*
 * Enters the wardrobe and charm component types into the engine's component registry, each under a
 * string that templates use to name it. Nothing registers itself on loading: the entries appear
 * only when the function is called, so that has to happen before a template naming one of them is
 * built.
 */
#include "makeover/wardrobe/WardrobeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "makeover/decoration/CharmDialogs.h"
#include "makeover/wardrobe/CharaShowItem.h"
#include "makeover/wardrobe/CharmRewardSubject.h"
#include "makeover/wardrobe/DressItem.h"
#include "makeover/wardrobe/WardrobeCharmResult.h"
#include "makeover/wardrobe/WardrobeDialog.h"
#include "makeover/wardrobe/WardrobeOneForm.h"
#include "makeover/wardrobe/WardrobeRole.h"
#include "makeover/wardrobe/WardrobeTabItem.h"
#include "makeover/wardrobe/WardrobeTipsDialogs.h"
#include "makeover/wardrobe/WardrobeTrailer.h"

namespace DrelkGame {

// The strings are independent of the C++ names, so renaming a class does not rename its entry, and
// changing a string cuts off templates that still use the old one. A new component needs its
// header included above, since the registration takes the type itself, and a line here.
void RegisterWardrobeComponents() {
    Engine::ComponentRegistry::Register<DressItem>("DressItem");
    Engine::ComponentRegistry::Register<CharmRewardSubject>("CharmRewardSubject");
    Engine::ComponentRegistry::Register<WardrobeCharmResult>("WardrobeCharmResult");
    Engine::ComponentRegistry::Register<CharacterCharmDialog>("CharacterCharmDialog");
    Engine::ComponentRegistry::Register<CharmRewardCell>("CharmRewardCell");
    Engine::ComponentRegistry::Register<CharmRewardDialog>("CharmRewardDialog");
    Engine::ComponentRegistry::Register<CharmTipsDialog>("CharmTipsDialog");
    Engine::ComponentRegistry::Register<WardrobeDialog>("WardrobeDialog");
    Engine::ComponentRegistry::Register<WardrobeTabItem>("WardrobeTabItem");
    Engine::ComponentRegistry::Register<WardrobeMoneyTipsDialog>("WardrobeMoneyTipsDialog");
    Engine::ComponentRegistry::Register<WardrobeUnlockTipsDialog>("WardrobeUnlockTipsDialog");
    Engine::ComponentRegistry::Register<WardrobeCharacterUnlockDialog>("WardrobeCharacterUnlockDialog");
    Engine::ComponentRegistry::Register<WardrobeOneForm>("WardrobeOneForm");
    Engine::ComponentRegistry::Register<WardrobeRole>("WardrobeRole");
    Engine::ComponentRegistry::Register<WardrobeTrailer>("WardrobeTrailer");
    Engine::ComponentRegistry::Register<CharaShowItem>("CharaShowItem");
}

}  // namespace DrelkGame
