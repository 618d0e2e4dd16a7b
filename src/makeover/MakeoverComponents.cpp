/*
 * Enters the makeover's component types in the engine's component registry under fixed names, so
 * that templates can refer to them by name. The wardrobe and decoration groups and the story's
 * skin dresser bring their own registration functions, which are called from here.
 */
#include "makeover/MakeoverComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "makeover/DryMachine.h"
#include "makeover/decoration/DecorationComponents.h"
#include "makeover/effects/ChapterFinishSkinItem.h"
#include "makeover/effects/ChapterFinishSkinManager.h"
#include "makeover/effects/HouseParticleManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/pictures/HeroRTCamera.h"
#include "makeover/skin/EmmaSkinManager.h"
#include "makeover/skin/RoleSkinManager.h"
#include "makeover/skin/StorySkinDresser.h"
#include "makeover/wardrobe/WardrobeComponents.h"

namespace DrelkGame {

void RegisterMakeoverComponents() {
    RegisterWardrobeComponents();
    // The string is the key a template uses, so renaming a class must leave its string alone
    // unless the templates change too. A new component type of the makeover needs a line here as
    // well.
    Engine::ComponentRegistry::Register<RoleSkinManager>("RoleSkinManager");
    Engine::ComponentRegistry::Register<EmmaSkinManager>("EmmaSkinManager");
    Engine::ComponentRegistry::Register<DryMachine>("DryMachine");
    Engine::ComponentRegistry::Register<HeroRTCamera>("HeroRTCamera");
    Engine::ComponentRegistry::Register<ParticlesManager>("ParticlesManager");
    Engine::ComponentRegistry::Register<HouseParticleManager>("HouseParticleManager");
    Engine::ComponentRegistry::Register<ChapterFinishSkinManager>("ChapterFinishSkinManager");
    Engine::ComponentRegistry::Register<ChapterFinishSkinItem>("ChapterFinishSkinItem");
    StorySkinDresser::Register();
    RegisterDecorationComponents();
}

}  // namespace DrelkGame
