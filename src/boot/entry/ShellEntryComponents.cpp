#include "boot/entry/ShellEntryComponents.h"

#include "boot/entry/GameEntry.h"
#include "boot/entry/Loading.h"
#include "boot/procedure/DownloadBundleUI.h"
#include "engine/core/ComponentRegistry.h"
#include "home/MainPageUI.h"
#include "home/RewardItemCellV1.h"
#include "home/UIHomePageMain.h"
#include "makeover/MakeoverComponents.h"
#include "makeover/UIDressMain.h"
#include "net/NetworkErrorUI.h"
#include "shell/ui/UIExtension.h"
#include "shop/BuyBoosterDialog.h"
#include "shop/ShopOpenParams.h"
#include "story/StoryComponents.h"
#include "story/StorySelectionUI.h"
#include "story/dialogs/BuyNewStoryDialog.h"

namespace DrelkGame {

void RegisterShellEntryComponents() {
    Engine::ComponentRegistry::Register<GameEntry>("GameEntry");
    Engine::ComponentRegistry::Register<Loading>("Loading");
    Engine::ComponentRegistry::Register<DownloadBundleUI>("DownloadBundleUI");
    Engine::ComponentRegistry::Register<NetworkErrorUI>("NetworkErrorUI");
    Engine::ComponentRegistry::Register<MainPageUI>("MainPageUI");
    Engine::ComponentRegistry::Register<RewardItemCellV1>("RewardItemCellV1");
    Engine::ComponentRegistry::Register<UIDressMain>("UIDressMain");
    RegisterMakeoverComponents();
    Engine::ComponentRegistry::Register<UIHomePageMain>("UIHomePageMain");
    Engine::ComponentRegistry::Register<BuyBoosterDialog>("BuyBoosterDialog");
    RegisterStoryComponents();
    StorySelectionUI::OpenShop = [](int source) {
        ShopOpenParams params;
        params.source = source;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };
    BuyNewStoryDialog::OpenShop = [](int source, bool successDialogEnQueue, std::function<void()> closed) {
        ShopOpenParams params;
        params.source = source;
        params.purchaseSuccessDialogEnQueue = successDialogEnQueue;
        params.closeAction = std::move(closed);
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };
}

}  // namespace DrelkGame
