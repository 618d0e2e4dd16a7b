#include "boot/entry/TileThemeServicesSetup.h"

#include "match/PuzzleMatchManager.h"
#include "player/tables/DRShop.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/StandInStore.h"
#include "story/StoryCharacterCatalog.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeServices.h"

namespace DrelkGame {

void ConnectTileThemeServices() {
    TileThemeServices& s = TileThemeServices::Get();
    s.unlockCharacter = [](bool showUI) { return StoryCharacterCatalog::UnlockCharacter(showUI); };
    s.isCharacterUnlocked = [](int type) { return StoryCharacterCatalog::IsCharacterUnlocked(type); };
    s.characterRow = [](int type) { return StoryCharacterCatalog::GetAllCharacterModel(type); };
    s.shopRow = [](int id) { return IAPShopListDataManager::Instance().GetShopRowById(id); };
    // The origin price text stays empty unless the row has an origin price above zero. A row with
    // price 5 and origin price 10 gets both texts, one with origin price 0 only the first.
    s.prices = [](const DRShop& row) {
        const IAPManager& iap = IAPManager::Instance();
        ThemePriceTexts texts;
        texts.price = iap.GetLocalPriceInfo(row.PurchaseId(), row.Price(), row.OriginPrice());
        if (row.OriginPrice() > 0)
            texts.originPrice = iap.GetLocalPriceInfo(row.PurchaseId(), row.OriginPrice(), row.OriginPrice());
        return texts;
    };
    // Both callbacks are handed on to the purchase manager; nothing is granted or recorded here,
    // and recordPurchase is a separate call.
    s.buyProduct = [](const DRShop& row, int source, std::function<void()> granted,
                      std::function<void()> successClosed) {
        IAPManager::Instance().BuyProductID(row.PurchaseId(), source, true, std::move(granted),
                                            std::move(successClosed));
    };
    s.recordPurchase = [](int id) { IAPShopListDataManager::Instance().RecordPurchase(id); };
    s.currentLevel = [] { return PuzzleMatchManager::CurrentLevel(); };
    // The directory's open parameters come with the directory itself; until then the form opens
    // plainly (or says it is not open yet).
    s.openStoryDirectory = [](int) { ThemeUi::OpenForm(ToFormId(UIFormType::StoryCharacterDirSystemUI)); };
    StandInStore::Install();
}

}  // namespace DrelkGame
