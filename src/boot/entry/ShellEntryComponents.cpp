/*
 * Maps component names to C++ types in the engine's registry, then joins the screens to the shop.
 * Types are registered here directly or by group functions of the home frame, makeover and story
 * code. The second half assigns static callbacks on the story, shop and wardrobe classes, which
 * open a form when called and carry the caller's follow-up in its parameters. Registration has to
 * come before a template or scene that uses one of these names is built.
 */
#include "boot/entry/ShellEntryComponents.h"

#include "boot/entry/GameEntry.h"
#include "boot/entry/Loading.h"
#include "boot/procedure/DownloadBundleUI.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/core/Components.h"
#include "framework/ui/UIComponent.h"
#include "home/RewardItemCellV1.h"
#include "home/SimpleValueAreaUI.h"
#include "home/UIHomePageMain.h"
#include "home/frame/HomeFrameComponents.h"
#include "home/frame/TopbarScale.h"
#include "home/page/HomeDressEnterBtn.h"
#include "home/page/HomeTabBarBtn.h"
#include "home/page/HomeTaskCell.h"
#include "home/page/HomeTaskSkinCell.h"
#include "home/page/MainPageUI.h"
#include "home/rewards/ChapterCompleteRewardDialog.h"
#include "home/rewards/ChapterCompleteRewardDialogExp.h"
#include "home/rewards/CommonRewardDialog.h"
#include "home/rewards/CommonRewardsDialog.h"
#include "home/rewards/ItemCells.h"
#include "home/rewards/NextStoryTipsDialog.h"
#include "home/rewards/RewardItemCell.h"
#include "home/tasks/ClickMatchButton.h"
#include "home/tasks/TaskCell.h"
#include "home/tasks/TaskDialog.h"
#include "home/tasks/TaskFeedback.h"
#include "home/tasks/TaskProgressBase.h"
#include "makeover/MakeoverComponents.h"
#include "makeover/UIDressMain.h"
#include "makeover/wardrobe/DressItem.h"
#include "net/NetworkErrorUI.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shell/ui/WardrobeMoneyTipsData.h"
#include "shop/BuyBoosterDialog.h"
#include "shop/ShopDialog.h"
#include "shop/ShopOpenParams.h"
#include "story/StoryComponents.h"
#include "story/StorySelectionUI.h"
#include "story/dialogs/BuyNewStoryDialog.h"

namespace DrelkGame {

void RegisterShellEntryComponents() {
    // The string is the lookup key, not the C++ type. A renamed class has to keep its old string
    // for as long as templates and scenes carry it.
    Engine::ComponentRegistry::Register<GameEntry>("GameEntry");
    Engine::ComponentRegistry::Register<Loading>("Loading");
    Engine::ComponentRegistry::Register<DownloadBundleUI>("DownloadBundleUI");
    Engine::ComponentRegistry::Register<NetworkErrorUI>("NetworkErrorUI");
    Engine::ComponentRegistry::Register<MainPageUI>("MainPageUI");
    Engine::ComponentRegistry::Register<ClickMatchButton>("ClickMatchButton");
    Engine::ComponentRegistry::Register<HomeTaskSkinCell>("HomeTaskSkinCell");
    Engine::ComponentRegistry::Register<HomeTaskCell>("HomeTaskCell");
    Engine::ComponentRegistry::Register<HomeTabBarBtn>("HomeTabBarBtn");
    Engine::ComponentRegistry::Register<HomeDressEnterBtn>("HomeDressEnterBtn");
    Engine::ComponentRegistry::Register<TaskCell>("TaskCell");
    Engine::ComponentRegistry::Register<TaskDialog>("TaskDialog");
    Engine::ComponentRegistry::Register<TaskProgress>("TaskProgress");
    Engine::ComponentRegistry::Register<TaskProgressSmall>("TaskProgressSmall");
    Engine::ComponentRegistry::Register<TaskFeedback>("TaskFeedback");
    Engine::ComponentRegistry::Register<SimpleValueAreaUI>("SimpleValueAreaUI");
    Engine::ComponentRegistry::Register<RewardItemCellV1>("RewardItemCellV1");
    Engine::ComponentRegistry::Register<RewardItemCell>("RewardItemCell");
    Engine::ComponentRegistry::Register<ItemCells>("ItemCells");
    Engine::ComponentRegistry::Register<TopbarScale>("TopbarScale");
    // Registers a whole group, as do the makeover and story calls further down, so a component
    // that belongs to such a group is added there and not in this list.
    RegisterHomeFrameComponents();
    Engine::ComponentRegistry::Register<NextStoryTipsDialog>("NextStoryTipsDialog");
    Engine::ComponentRegistry::Register<CommonRewardDialog>("CommonRewardDialog");
    Engine::ComponentRegistry::Register<CommonRewardsDialog>("CommonRewardsDialog");
    Engine::ComponentRegistry::Register<ChapterCompleteRewardDialog>("ChapterCompleteRewardDialog");
    Engine::ComponentRegistry::Register<ChapterCompleteRewardDialogExp>("ChapterCompleteRewardDialogExp");
    Engine::ComponentRegistry::Register<UIDressMain>("UIDressMain");
    RegisterMakeoverComponents();
    Engine::ComponentRegistry::Register<UIHomePageMain>("UIHomePageMain");
    Engine::ComponentRegistry::Register<BuyBoosterDialog>("BuyBoosterDialog");
    RegisterStoryComponents();
    // A player short of coins for a choice goes to the shop.
    StorySelectionUI::OpenShop = [](int source) {
        // Only the source is set. The queue flag and closeAction keep their defaults, so the story
        // choice gets no callback through these parameters when the shop closes.
        ShopOpenParams params;
        params.source_type = source;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };
    ShopDialog::showClaimedDiamonds = [](int diamonds, std::function<void()> closed) {
        // Just the first amount is filled: for 50 claimed diamonds the call is ShowGranted(50, 0,
        // "shop", closed). closed is handed on, so the dialog decides when the shop's flow
        // continues.
        CommonRewardDialog::ShowGranted(diamonds, 0, "shop", std::move(closed));
    };
    DressItem::OpenShop = [](int source, std::function<void()> retry) {
        ShopOpenParams params;
        params.source_type = source;
        // Set to false outright, so the purchase success dialog stays out of the mutex queue when
        // the shop was opened from the wardrobe.
        params.PurchaseSuccessDialogEnterMutexQueue = false;
        // retry becomes the shop's closeAction and gets no word on whether anything was bought, so
        // it has to check again what the player can afford.
        params.closeAction = std::move(retry);
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };
    DressItem::OpenMoneyTips = [](std::function<void()> action) {
        // The action is moved into the form's data, so it lives with the open dialog and not with
        // this call.
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::WardrobeMoneyTipsDialog,
                                WardrobeMoneyTipsData{std::move(action)}, true, false);
    };
    BuyNewStoryDialog::OpenShop = [](int source, bool successDialogEnQueue, std::function<void()> closed) {
        // Takes the same three arguments as the level dialogs' openShop and fills the same
        // parameters. The queue flag comes from the caller here, where the wardrobe fixes it and
        // the story choice leaves it at its default.
        ShopOpenParams params;
        params.source_type = source;
        params.PurchaseSuccessDialogEnterMutexQueue = successDialogEnQueue;
        params.closeAction = std::move(closed);
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };
}

}  // namespace DrelkGame
