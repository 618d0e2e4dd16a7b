/*
 * Fills LevelDialogServices, one shared table of callbacks, so that the level dialogs reach the
 * VIP club, the shop and the events through it. The managers are looked up inside the lambdas when
 * these are called, so wiring touches none of them. Callbacks that work on the success dialog find
 * it by form type and then by child path, because the dialog does not exist yet when they are
 * stored. Where a step takes a done callback and its cell is missing, done runs at once, so the
 * dialog's sequence goes on.
 */
#include "boot/entry/LevelDialogServicesSetup.h"

#include "boot/entry/SeasonPiggyBankHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/coinrush/CoinRushManager.h"
#include "events/collect/CollectProgressBar.h"
#include "events/collect/TileCollectManager.h"
#include "events/luckychest/LuckyChestBoxDialogData.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "events/oops/OopsManage.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/streakwin/WinStreakSuccessCell.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "player/tables/DRShop.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopOpenParams.h"
#include "shop/ShopRowEffects.h"

namespace DrelkGame {

void ConnectLevelDialogServices() {
    LevelDialogServices& s = LevelDialogServices::Get();
    // vip captures nothing and is copied into each lambda that uses it, so the stored callbacks
    // hold no reference to a local of this function.
    auto vip = []() -> GlobalVipDataManager& { return GlobalVipDataManager::Instance(); };
    s.vipEnabled = [vip] { return vip().Enable(); };
    s.hasDiamondVip = [vip] { return vip().HasDiamondVip(); };
    s.hasOldVip = [vip] { return vip().HasOldVip(); };
    // Wider than hasOldVip: a player without the old VIP but with NoAdEnable true still counts as
    // a member. Diamond VIP plays no part in this answer.
    s.hasVipMembership = [vip] { return vip().HasOldVip() || vip().NoAdEnable(); };
    s.showAdRewardSliverTip = [vip] { return vip().ShowAdRewardSliverTip(); };
    s.coinBonusRate = [vip] { return vip().GetCoinBonusRate(); };
    s.diamondBonusRate = [vip] { return vip().GetDiamondBonusRate(); };
    s.purchasedCost = [] { return static_cast<double>(IAPManager::IAPPurchasedCost()); };
    s.daysSinceLastPurchase = [] { return IAPManager::GetDiffDaysFromLastPurchase(); };

    s.shopRow = [](int id) { return IAPShopListDataManager::Instance().GetShopRowById(id); };
    s.todayPurchaseCount = [](int id) {
        return IAPShopListDataManager::Instance().GetTodayPurchaseCount(id);
    };
    // The grant records the row's purchase, in the same save as the grant.
    s.recordPurchase = [](int) {};
    s.localPrice = [](const DRShop& row) {
        return IAPManager::Instance()
            .GetLocalPriceInfo(row.PurchaseId(), row.Price(), row.OriginPrice())
            .price_string;
    };
    // BuyProductID hands its callback a string the dialogs do not take, so the wrapper drops it
    // and calls granted. The check before the call is needed because calling an empty
    // std::function throws.
    s.buyProduct = [](const DRShop& row, int source, std::function<void()> granted,
                      std::function<void()> successClosed) {
        IAPManager::Instance().BuyProductID(row.PurchaseId(),
                                            [granted = std::move(granted)](const std::string&) {
                                                if (granted) granted();
                                            },
                                            source, {}, std::move(successClosed), true, {});
    };
    s.openShop = [](int source, bool successDialogEnQueue, std::function<void()> closed) {
        ShopOpenParams params;
        params.source_type = source;
        params.PurchaseSuccessDialogEnterMutexQueue = successDialogEnQueue;
        // The caller goes on through closed, which travels in the parameters; the result of
        // OpenUIForm is not passed back.
        params.closeAction = std::move(closed);
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };

    // The level just won laid collect tiles: its booking waits for the bar (also when it ended
    // the phase, which closes the event).
    s.tileCollectRunning = [] {
        TileCollectManager& collect = TileCollectManager::Instance();
        return collect.PendingBooking().has_value() || collect.HasCollect(false);
    };
    s.prepareCollectBar = [](Engine::GameObject& cell) {
        // The cell needs a child named "Bar". Without it nothing is added, and playCollectBar
        // later takes its path for a missing bar.
        Engine::Transform* at = cell.transform()->Find("Bar");
        if (!at) return;
        // Added once; it shows the step as it stood before the win's booking.
        if (!at->gameObject()->GetComponent<CollectProgressBar>())
            at->gameObject()->AddComponent<CollectProgressBar>();
        else
            at->gameObject()->GetComponent<CollectProgressBar>()->RefreshBar(false);
    };
    s.playCollectBar = [](int collected, std::function<void()> done) {
        UGuiForm* dialog = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::LevelSuccessDialogExp);
        Engine::Transform* at =
            dialog ? dialog->transform()->Find(std::string(LevelSuccessDialog::collectProgressBar) + "/Bar")
                   : nullptr;
        // A closed dialog, a missing node and a missing component all end in a null bar, so one
        // test covers the three cases.
        CollectProgressBar* bar = at ? at->gameObject()->GetComponent<CollectProgressBar>() : nullptr;
        if (bar) {
            // done is moved away here, so the return must follow: falling through would settle the
            // booking a second way and test a moved-from function.
            bar->PlayAnim(collected, std::move(done));
            return;
        }
        // No bar to show it: the win's booking stands (paid with the win), or is made now.
        TileCollectManager& collect = TileCollectManager::Instance();
        // TakeBooking returning false means no booking was waiting. With collected = 6 that leads
        // to Book(6); with a booking waiting, the 6 is not booked again. This comes before done,
        // so whatever done starts finds the win settled.
        if (!collect.TakeBooking()) collect.Book(collected);
        if (done) done();
    };
    s.streakWinShows = [] { return StreakWinManager::Instance()->ShowInMatchGame(); };
    s.coinRushCheckShow = [] { return CoinRushManager::Instance()->CheckShowDialog(true); };
    // The streak cell of the success dialog showing now: the tile game's template holds its
    // parts, the cell's behaviour joins them here.
    static auto streakCell = []() -> WinStreakSuccessCell* {
        // The lambda is static and captures nothing, so the two callbacks below can use it without
        // a capture and after this function has returned.
        UGuiForm* dialog = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::LevelSuccessDialogExp);
        Engine::Transform* at =
            dialog ? dialog->transform()->Find(LevelSuccessDialog::winStreakSuccessCelll) : nullptr;
        if (!at) return nullptr;
        auto* cell = at->gameObject()->GetComponent<WinStreakSuccessCell>();
        // AddComponent runs at the first lookup; later lookups in the same dialog find that
        // component, so the refresh and the animation work on one cell.
        return cell ? cell : at->gameObject()->AddComponent<WinStreakSuccessCell>();
    };
    s.refreshWinStreakCell = [] {
        if (WinStreakSuccessCell* cell = streakCell()) cell->RefreshUI();
    };
    // ShowAnim takes over done when there is a cell. Otherwise done runs here, if it is set, so a
    // caller waiting for the animation does not stall.
    s.playWinStreak = [](std::function<void()> done) {
        if (WinStreakSuccessCell* cell = streakCell())
            cell->ShowAnim(std::move(done));
        else if (done)
            done();
    };
    s.luckySpinNeedsAutoOpen = [] { return LuckySpinManager::Instance().NeedAutoOpen(); };
    s.luckySpinShowWhenHome = [] { LuckySpinManager::Instance().SetAutoShowSpinDialogWhenToHome(true); };
    s.setOopsRewardCount = [](int coins) { OopsManage::Instance()->SetOopsRewardCount(coins); };
    // The endless treasure's bought packs take their chain step in the purchase's grant.
    for (int shopId : {44, 45, 46})
        SetShopRowEffect(shopId, [shopId] { EndlessTreasureManager::Instance()->OnPackPurchased(shopId); });
    // Returns whether a form was opened. On false nothing here calls closed, so the caller has to
    // go on by itself.
    s.openLuckyChest = [](int levelPosition, std::function<void()> closed) {
        // Held by shared_ptr, so the form can keep the data after this lambda has returned.
        auto data = std::make_shared<LuckyChestBoxDialogData>();
        data->levelPosition = levelPosition;
        data->closeAction = std::move(closed);
        return UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckyChestBoxDialog, data, true, false)
            .has_value();
    };
    // Fills the piggy bank and season fields of this same table, which are not assigned above.
    ConnectSeasonAndPiggyBank();
}

}  // namespace DrelkGame
