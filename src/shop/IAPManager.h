#pragma once
// The purchase manager: the catalogue of every paid product, local price texts, the one purchase
// request at a time, and the grant of each completed payment by the handler of its handle code.
// A payment is granted once: its receipt is checked through the store, the grant (rewards, the
// row's purchase record, the payment records and the order in the ledger) is one save, and the
// store hears it was granted only after that save.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "player/tables/DRShop.h"
#include "shop/IAPModels.h"

#include "services/store/InAppStore.h"

namespace DrelkGame {

class IAPManager : public Singleton<IAPManager> {
  public:
    using Rewarded = std::function<void(const std::string& productId)>;
    using Fail = std::function<void(int code)>;

    // Grants one product kind. Runs inside the grant's save; false when nothing was granted (the
    // handler has reported why).
    class PurchaseHandleDelegate {
      public:
        virtual ~PurchaseHandleDelegate() = default;
        virtual bool ProcessPurchaseDelegated(IAPManager& manager, const CompletedPurchase& purchase,
                                              const IAPProductData& product) = 0;
    };

    // Places where the driver kills the game (no close, as a crash would).
    enum class KillPoint { None, Stored, Granted, Saved };

    static constexpr const char* kLedgerSetting = "IAPOrderLedger";
    static constexpr float kStartDelay = 1.5f;

    std::map<std::string, IAPProductData> ProductDict;
    std::map<IAPPurchaseHandleCode, std::unique_ptr<PurchaseHandleDelegate>> purchaseHandleDict;

    // The request being granted (empty callbacks for a payment no request of this run waits for).
    int sourceType = 0;
    Rewarded rewardedAction;
    Fail failAction;
    std::function<void()> PurchaseSuccessDialogCloseAction;
    bool PurchaseSuccessDialogEnterMutexQueue = true;
    Rewarded DoubelVertifyBlock;

    IAPManager();
    ~IAPManager();

    // At the end of the preload: the handlers, the shop rows' catalogue, then the store.
    void Initialize();
    bool IsInitialized() const;
    void AddShopProductSync();
    void AddProducts(const std::vector<IAPOrderModel>& models, IAPPurchaseHandleCode handleCode);
    const IAPOrderModel* GetServerIAPModel(const std::string& purchaseID) const;
    LocalPriceData GetLocalPriceInfo(const std::string& productId, double curPrice, double oldPrice) const;

    // The one purchase request. False (nothing started, nothing called) while another waits for
    // its answer.
    bool BuyProductID(const std::string& productId, Rewarded rewarded, int sourceType, Fail fail,
                      std::function<void()> purchaseSuccessDialogCloseAction,
                      bool purchaseSuccessDialogEnterMutexQueue, Rewarded doubleVertifyAction);
    bool HasPendingRequest() const { return !m_RequestProduct.empty(); }
    // An order of this product has been granted (the order ledger of the save says so).
    static bool HasGrantedProduct(const std::string& productId);

    void ProcessPurchase(const Services::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, int reason, const std::string& message = {});

    bool ProcessPurchaseDelegated(const CompletedPurchase& purchase, const IAPProductData& product);
    void RecordStorePaymentWhenSucceed(const CompletedPurchase& purchase);
    // The reward watch: 3 s on, a reward record still held (its grant did not finish) is reported
    // as failed and dropped. Records a killed run left are sent again by the failed-report store.
    void TryRecordRewardFail(const std::string& recordName, const std::string& purchaseId,
                             const std::string& orderId);
    static void TrackReward(const std::string& result, const std::string& productId,
                            const std::string& orderId);
    // Reward type 1: delivered while the game starts (no dialog); 0: shown in the success dialog.
    static void TrackRewardError(const std::string& productId, const std::string& orderId, int rewardType);
    static constexpr float kRewardWatchSeconds = 3.0f;
    bool ProcessIAPDataItemModel(const DRShop& row, const CompletedPurchase& purchase);
    void ProcessRewardsItem(const RewardItem* reward, const std::function<void()>& onGranted);
    // Shared by the handlers: reports an order or row that cannot be found; grants nothing.
    void ReportNotGranted(const CompletedPurchase& purchase, const std::string& log,
                          const std::string& reason);

    static bool IsIAPPurchasedUser();
    static void SetIAPPurchasedUser(bool value);
    static float IAPPurchasedCost();
    // Adds to the stored total.
    static void AddIAPPurchasedCost(float value);
    static int GetDiffDaysFromLastPurchase();

    bool HasOrder(const std::string& orderId) const;
    size_t LedgerSize() const;
    void SetKillPoint(KillPoint point) { m_KillPoint = point; }
    KillPoint GetKillPoint() const { return m_KillPoint; }

    // The store the manager sells through (the default one unless a test sets another).
    Services::InAppStore& Store() const;
    // Forgets the store's notices (tests, before the store goes).
    void Disconnect();

  private:
    void InitDelegate();
    void Connect();
    void StartPurchase(const std::string& productId);
    void ClearRequest();
    void TakeRequestFor(const std::string& productId);
    void MaybeKill(KillPoint point, const char* what) const;
    void AddToLedger(const CompletedPurchase& purchase);
    // The revenue to the attribution service and to the revenue collector, each failure logged.
    void ReportRevenue(const CompletedPurchase& purchase);

    std::string m_RequestProduct;
    Rewarded m_RequestRewarded;
    Fail m_RequestFail;
    std::function<void()> m_RequestClose;
    bool m_RequestQueue = true;
    int m_RequestSource = 0;
    Rewarded m_RequestVerify;

    bool m_Initialized = false;
    bool m_Connected = false;
    std::weak_ptr<Services::InAppStore> m_ConnectedStore;
    int m_CompletedToken = 0, m_FailedToken = 0, m_DeferredToken = 0;
    KillPoint m_KillPoint = KillPoint::None;
    // Offers added while the store was not ready, told to it when it is.
    std::vector<Services::ProductDefinition> m_PendingDefinitions;
};

}  // namespace DrelkGame
