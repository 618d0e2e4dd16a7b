#include "shop/gifts/GiftPurchaseHandlers.h"

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/ItemManager.h"
#include "player/proxy/StoryGiftProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/gifts/SpecialGiftManager.h"
#include "tracking/FailedReportStore.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

using Handler = IAPManager::PurchaseHandleDelegate;

// The rewards dialog's looks (CommonRewardsOptions).
constexpr int kGlowEffect = 2, kParticalBg = 4, kTrailAnimation = 8;

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

struct RewardsLook {
    std::string title;
    int options = kGlowEffect;
    bool isEnQueue = true;
    bool jumpTheQueue = true;
    const char* source = "";
};

// Grants the order's rewards in the purchase's save, then shows them; closing the dialog runs the
// buyer's close action. A kill while the dialog shows loses nothing. The reward record and its
// watch frame the grant, as for a shop row; granted at once, the watch finds nothing to report.
void GrantAndShow(IAPManager& m, const IAPOrderModel& order, const std::string& orderId,
                  const RewardsLook& look) {
    const std::string record =
        "purchase_" + order.PurchaseId + "_" + std::to_string(TimeUtility::GetUnixNow(true));
    FailedReportStore::AddRecord(record, order.PurchaseId);
    m.TryRecordRewardFail(record, order.PurchaseId, orderId);
    ItemManager::Instance().GetRewards(&order.rewards, look.source, true);
    FailedReportStore::RemoveRecord(record);
    IAPManager::TrackReward("success", order.PurchaseId, orderId);
    std::function<void()> close = m.PurchaseSuccessDialogCloseAction;
    UIManager::PopRewards(
        look.title, order.rewards,
        [close] {
            if (close) close();
        },
        std::string(), look.options, look.isEnQueue, look.jumpTheQueue);
}

// What sets one gift's grant apart from the others'.
struct GiftKind {
    bool needsRewards = false;  // an order without rewards is not granted
    RewardsLook (*look)() = nullptr;
    void (*afterGrant)() = nullptr;  // in the same save as the prizes
    bool trackRewardError = true;
};

class GiftDelegate final : public Handler {
  public:
    explicit GiftDelegate(GiftKind kind) : m_Kind(kind) {}

    bool ProcessPurchaseDelegated(IAPManager& m, const CompletedPurchase& p, const IAPProductData&) override {
        const IAPOrderModel* order = m.GetServerIAPModel(p.productId);
        if (!order || (m_Kind.needsRewards && order->rewards.empty())) {
            m.ReportNotGranted(
                p,
                m_Kind.needsRewards ? "no order with rewards for the product " : "no order for the product ",
                "OrderModelNofound");
            return false;
        }
        GrantAndShow(m, *order, p.orderId, m_Kind.look());
        if (m_Kind.afterGrant) m_Kind.afterGrant();
        if (m.rewardedAction) m.rewardedAction(p.productId);
        if (m_Kind.trackRewardError) IAPManager::TrackRewardError(p.productId, p.orderId, 0);
        m.RecordStorePaymentWhenSucceed(p);
        return true;
    }

  private:
    GiftKind m_Kind;
};

RewardsLook SpecialGiftLook() {
    RewardsLook look;
    const SpecialGiftData& data = SpecialGiftManager::Instance()->GiftData();
    look.title = data.gift ? data.gift->name : std::string();
    look.source = "super_sale";
    return look;
}

RewardsLook StoryGiftLook() {
    RewardsLook look;
    look.title = Localized("30022");
    look.options = kGlowEffect | kParticalBg | kTrailAnimation;
    look.isEnQueue = false;
    look.jumpTheQueue = false;
    look.source = "chapter_reward";
    return look;
}

// Counted in the same save as the prizes: a purchase counts exactly once.
void CountStoryGiftPurchase() {
    if (auto proxy = ProxyManager::StoryGift()) proxy->AddPurchaseNum();
}

RewardsLook AddStepLook() {
    RewardsLook look;
    look.title = Localized("30049");
    look.source = "add_step_gift";
    return look;
}

}  // namespace

void RegisterGiftPurchaseHandlers(std::map<IAPPurchaseHandleCode, std::unique_ptr<Handler>>& dict) {
    dict[IAPPurchaseHandleCode::SpecialGift] =
        std::make_unique<GiftDelegate>(GiftKind{false, SpecialGiftLook});
    dict[IAPPurchaseHandleCode::StoryGift] =
        std::make_unique<GiftDelegate>(GiftKind{false, StoryGiftLook, CountStoryGiftPurchase, false});
    dict[IAPPurchaseHandleCode::AddStep] = std::make_unique<GiftDelegate>(GiftKind{true, AddStepLook});
}

}  // namespace DrelkGame
