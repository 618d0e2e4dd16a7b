#include "ads/AdsComponents.h"

#include "ads/ATTGuideDialog.h"
#include "ads/GiftArea.h"
#include "engine/core/ComponentRegistry.h"

namespace DrelkGame {

void RegisterAdsComponents() {
    Engine::ComponentRegistry::Register<GiftArea>("GiftArea");
    Engine::ComponentRegistry::Register<ATTGuideDialog>("ATTGuideDialog");
}

}  // namespace DrelkGame
