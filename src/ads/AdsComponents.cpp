/*
 * Fills the engine's component registry with the area's dialogs, the gift area and two button
 * decorations; it has to run before one of these names is looked up.
 */
#include "ads/AdsComponents.h"

#include "ads/ATTGuideDialog.h"
#include "ads/AdButtonDecorations.h"
#include "ads/FirstInterAdGuideDialog.h"
#include "ads/GiftArea.h"
#include "ads/InterAdGuideDialog.h"
#include "ads/RemoveADSOfferDialog.h"
#include "engine/core/ComponentRegistry.h"

namespace DrelkGame {

// Templates refer to the strings, so renaming a class must leave its string alone or change the
// templates too.
void RegisterAdsComponents() {
    Engine::ComponentRegistry::Register<GiftArea>("GiftArea");
    Engine::ComponentRegistry::Register<ATTGuideDialog>("ATTGuideDialog");
    Engine::ComponentRegistry::Register<FirstInterAdGuideDialog>("FirstInterAdGuideDialog");
    Engine::ComponentRegistry::Register<RemoveADSOfferDialog>("RemoveADSOfferDialog");
    Engine::ComponentRegistry::Register<InterAdGuideDialog>("InterAdGuideDialog");
    Engine::ComponentRegistry::Register<AdIconFingerAction>("AdIconFingerAction");
    Engine::ComponentRegistry::Register<AdAddSliverView>("AdAddSliverView");
}

}  // namespace DrelkGame
