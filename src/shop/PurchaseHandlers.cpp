/*
 * Turns completed purchases into rewards. RegisterPurchaseHandlers fills the given map with
 * delegates by handle code; a delegate looks up the shop row or order of the purchase, and reports
 * and returns false when there is none. Otherwise it grants and records the payment itself, or,
 * for store products, passes the row back to the manager. GrantShopRow is the full grant of a row:
 * it pays the rewards, applies the row's effects and hooks, adds the VIP crystals and, except
 * during preload, opens the success dialog.
 */
#include "shop/PurchaseHandlers.h"

#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "player/item/ItemManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseSuccessParams.h"
#include "shop/ShopEventHooks.h"
#include "shop/ShopRowEffects.h"
#include "shop/gifts/GiftPurchaseHandlers.h"
#include "tracking/FailedReportStore.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {
// Item ids as they stand in RewardItem::rewardID. GetRewardItemType shows 2 as a diamond and 16 as
// crystal, while 3 has no case there and takes the default, coin.
constexpr int kDiamond = 2;
constexpr int kCoin = 3;
constexpr int kCrystal = 16;

using Handler = IAPManager::PurchaseHandleDelegate;

// Null when no shop row is found for the product id, so callers check the result before they
// grant.
const DRShop* RowOf(const CompletedPurchase& purchase) {
    return IAPShopListDataManager::Instance().GetShopRowByPurchaseId(purchase.productId);
}

class StoreProductDelegate final : public Handler {
  public:
    bool ProcessPurchaseDelegated(IAPManager& m, const CompletedPurchase& p, const IAPProductData&) override {
        const DRShop* row = RowOf(p);
        if (!row) {
            m.ReportNotGranted(p, "IAPShopListDataManager has no shop row for the product ",
                               "StoreProductNofound");
            return false;
        }
        return m.ProcessIAPDataItemModel(*row, p);
    }
};

class PropProductDelegate final : public Handler {
  public:
    bool ProcessPurchaseDelegated(IAPManager& m, const CompletedPurchase& p, const IAPProductData&) override {
        const DRShop* row = RowOf(p);
        if (!row) {
            m.ReportNotGranted(p, "no order for the product ", "OrderModelNofound");
            return false;
        }
        if (auto rewards = IAPShopListDataManager::ParseRewardString(row->Reward()))
            for (const RewardItem& r : *rewards) ItemManager::Instance().GetReward(r, "propProduct", true);
        if (m.rewardedAction) m.rewardedAction(p.productId);
        m.RecordStorePaymentWhenSucceed(p);
        return true;
    }
};

// The parts of this grant have separate conditions, so a purchase during preload opens no dialog
// but still pays the entry's diamonds and the row's crystals. OnBuyVipSuccess goes out last, when
// listeners can already read the new state.
class VipSubscribeDelegate final : public Handler {
  public:
    bool ProcessPurchaseDelegated(IAPManager& m, const CompletedPurchase& p, const IAPProductData&) override {
        const DRShop* row = RowOf(p);
        if (!row) {
            m.ReportNotGranted(p, "no order for the product ", "OrderModelNofound");
            return false;
        }
        auto user = ProxyManager::userProxy();
        GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
        // The tier starts (or runs longer) with the grant, in its save, whoever asked for it.
        if (row->Id() == GlobalVipDataManager::VIP_SHOP_ID) vip.StartNewVip();
        if (const VipRewardEntry* entry = vip.GetVipLevelDataByPurchaseId(p.productId)) {
            // Asked after StartNewVip, so the check sees whatever this purchase has just started.
            // The dialog gets its own copy of the entry and does not depend on the manager's data.
            if (vip.Enable() && !ProcedureIs("ProcedurePreload"))
                UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VipSubscribeSuccessDialog,
                                        std::any(std::make_shared<VipRewardEntry>(*entry)), true, false);
            if (entry->purchaseDiamonds > 0 && user) {
                user->AddDiamond(entry->purchaseDiamonds, false);
                GameEventTracker::TrackDiamondGain("vip", entry->purchaseDiamonds,
                                                   static_cast<int32_t>(ILevelProgress::Level()),
                                                   ILevelProgress::Chapter());
                IAPManager::TrackReward("success", p.productId, p.orderId);
            }
        }
        if (row->Crystal() > 0 && user) user->AddCrystal(row->Crystal(), true);
        if (m.rewardedAction) m.rewardedAction(p.productId);
        m.RecordStorePaymentWhenSucceed(p);
        EventManager::Instance().NotifyEvent(Constant::Event::OnBuyVipSuccess, {});
        return true;
    }
};

// Codes no catalogue source gives yet: they confirm the payment when the order is known.
class OrderOnlyDelegate final : public Handler {
  public:
    bool ProcessPurchaseDelegated(IAPManager& m, const CompletedPurchase& p, const IAPProductData&) override {
        if (!m.GetServerIAPModel(p.productId)) {
            m.ReportNotGranted(p, "no order for the product ", "OrderModelNofound");
            return false;
        }
        if (m.rewardedAction) m.rewardedAction(p.productId);
        m.RecordStorePaymentWhenSucceed(p);
        return true;
    }
};
}  // namespace

// False as well when there is no procedure component, so the preload and story checks then take
// their ordinary branch.
bool ProcedureIs(const char* name) {
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    return procedures && procedures->CurrentProcedureName() == name;
}

void GrantReward(const RewardItem& reward, const std::string& source) {
    ItemManager::Instance().GetReward(reward, source, false);
}

void RegisterPurchaseHandlers(std::map<IAPPurchaseHandleCode, std::unique_ptr<Handler>>& dict) {
    dict[IAPPurchaseHandleCode::StoreProduct] = std::make_unique<StoreProductDelegate>();
    dict[IAPPurchaseHandleCode::PropProduct] = std::make_unique<PropProductDelegate>();
    dict[IAPPurchaseHandleCode::VipSubscribe] = std::make_unique<VipSubscribeDelegate>();
    // The codes share one class but get an instance each, since the map owns its handlers through
    // unique_ptr.
    for (auto code : {IAPPurchaseHandleCode::PriceTest, IAPPurchaseHandleCode::TaskAddCoin,
                      IAPPurchaseHandleCode::FantasyPassV2, IAPPurchaseHandleCode::ThirtyDaySignIn})
        dict[code] = std::make_unique<OrderOnlyDelegate>();
    RegisterGiftPurchaseHandlers(dict);
}

// The order matters: the rewards are paid before the row's effects and hooks run, and the dialog
// comes after both with the finished list.
bool GrantShopRow(IAPManager& m, const DRShop& row, const CompletedPurchase& p) {
    m.RecordStorePaymentWhenSucceed(p);
    std::vector<RewardItem> rewards;
    // The season pass delivers every pass reward already reached instead of the row's text.
    const ShopEventHooks& events = ShopEventHooks::Get();
    // Stays unset when there is no hook or the hook returns nothing, and the row's text is used
    // then. A set but empty list still counts as a pass, so the row's text is not read.
    std::optional<std::vector<RewardItem>> pass;
    if (events.passPurchased) pass = events.passPurchased(row);
    if (pass)
        rewards = *pass;
    else if (auto parsed = IAPShopListDataManager::ParseRewardString(row.Reward()))
        rewards = *parsed;
    // The first-purchase bonus is read before this purchase is recorded.
    const bool doubled = row.Type() == 5 && IAPShopListDataManager::Instance().IsRewardDoubled(row.Id());
    // For a type 5 row with its bonus still open, 200 diamonds and a FirstGift of 100 become 300,
    // paid in one grant. Other items keep their number.
    if (doubled)
        for (RewardItem& r : rewards)
            if (r.rewardID == kDiamond) r.rewardNum += row.FirstGift();
    bool coinsOrDiamonds = false;
    if (!rewards.empty()) {
        // Held from just before the rewards are paid until all of them are: a grant cut short is
        // reported by the watch (or at the next start).
        const std::string record =
            "purchase_" + row.PurchaseId() + "_" + std::to_string(TimeUtility::GetUnixNow(true));
        // The time in the key gives a later purchase of the same product a record of its own.
        FailedReportStore::AddRecord(record, p.productId);
        m.TryRecordRewardFail(record, p.productId, p.orderId);
        // Counts the rewards whose callback has run. The test after the loop reads it at once, so
        // a reward without its callback by then leaves the record in place.
        size_t granted = 0;
        for (const RewardItem& r : rewards) {
            m.ProcessRewardsItem(&r, [&granted] { ++granted; });
            coinsOrDiamonds = coinsOrDiamonds || r.rewardID == kCoin || r.rewardID == kDiamond;
        }
        if (granted == rewards.size()) {
            IAPManager::TrackReward("success", row.PurchaseId(), p.orderId);
            FailedReportStore::RemoveRecord(record);
        }
    }
    ApplyShopRowEffects(row);
    // The pass hook runs for a pass row alone; rowGranted follows for every row, after the pass
    // step is done.
    if (pass && events.afterPassGranted) events.afterPassGranted();
    if (events.rowGranted) events.rowGranted(row);
    // The VIP crystals are part of the grant, so a dialog that never opens still pays them.
    GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
    // Paid outside the loop above, so the crystals are neither covered by the record nor counted
    // in granted. They join the list for display: two rewards and 5 crystals make three entries in
    // the dialog.
    if (row.Type() != 7 && vip.Enable() && row.Crystal() > 0) {
        if (auto user = ProxyManager::userProxy()) user->AddCrystal(row.Crystal(), false);
        rewards.emplace_back(kCrystal, std::string(), row.Crystal());
    }
    // No dialog opens during preload, so the balance event it would send on collecting goes out
    // here, if coins or diamonds were among the rewards.
    if (ProcedureIs("ProcedurePreload")) {
        GameEventTracker::TrackIapDataItem();
        IAPManager::TrackRewardError(p.productId, p.orderId, 1);
        if (coinsOrDiamonds)
            EventManager::Instance().NotifyEvent(Constant::Event::UserDataDiamondChangeNotify, {});
    } else {
        auto data = std::make_shared<PurchaseSuccessParams>();
        // A pointer, not a copy: the row has to stay valid until the dialog has closed.
        data->ShopData = &row;
        data->Rewards = rewards;
        data->RewardDoubled = doubled;
        data->CloseAction = m.PurchaseSuccessDialogCloseAction;
        data->Mode = PurchaseSuccessMode::PurchassSuccess;
        data->ShowFlyEffects = !ProcedureIs("ProcedureStory");
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PurchaseSuccessDialogExp, std::any(data),
                                m.PurchaseSuccessDialogEnterMutexQueue, false);
        IAPManager::TrackRewardError(p.productId, p.orderId, 0);
    }
    IAPManager::SetIAPPurchasedUser(true);
    if (m.rewardedAction) m.rewardedAction(p.productId);
    return true;
}

}  // namespace DrelkGame
