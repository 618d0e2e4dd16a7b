#include "shop/gifts/GiftComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/gifts/CustomGiftDialog.h"
#include "shop/gifts/DiscountStoreDialog.h"
#include "shop/gifts/DiscountStoreDlgPanel.h"
#include "shop/gifts/GiftEntrances.h"
#include "shop/gifts/NewPlayerGiftDialog.h"
#include "shop/gifts/NewPlayerGiftDlgPanel.h"
#include "ui/layout/GiftPackIcon.h"

namespace DrelkGame {

void RegisterGiftComponents() {
    Engine::ComponentRegistry::Register<CustomGiftDialog>("CustomGiftDialog");
    Engine::ComponentRegistry::Register<DiscountStoreDialog>("DiscountStoreDialog");
    Engine::ComponentRegistry::Register<DiscountStoreDlgPanel>("DiscountStoreDlgPanel");
    Engine::ComponentRegistry::Register<GiftPackIcon>("GiftPackIcon");
    Engine::ComponentRegistry::Register<NewPlayerGiftDialog>("NewPlayerGiftDialog");
    Engine::ComponentRegistry::Register<NewPlayerGiftDlgPanel>("NewPlayerGiftDlgPanel");
    Engine::ComponentRegistry::Register<NewPlayerGiftEntrance>("NewPlayerGiftEntrance");
    Engine::ComponentRegistry::Register<SpecialGiftEntry>("SpecialGiftEntry");
    Engine::ComponentRegistry::Register<StoryGfitEntry>("StoryGfitEntry");
}

}  // namespace DrelkGame
