#pragma once
// The in-app store on this computer, standing in for the phone's. Like the phone's it keeps its
// state out of the game's folder: in a folder of its own beside the save ("stateFolder", default
// "{save}.store", owner only). Payments that the game has not confirmed, payments waiting for
// approval and owned subscriptions are kept there in purchases.json, written (through a temporary
// file) before the game hears of a payment, so a kill after paying loses nothing. Settings
// ("store" section), read when they are needed:
//   "initialize"        "ok" (default) or "fail"; "initializeMessage"
//   "initializeSeconds" (default 0.2), "purchaseSeconds" (default 0.5)
//   "currency"          {"code": "USD", "symbol": "$", "rate": 1.0, "decimals": 2,
//                        "symbolAfter": false, "decimalComma": false}: prices from the dollar price
//   "prices"            {"<product>": {"amount": 5.49, "text": "$5.49", "currency": "USD"}}
//   "unavailable"       ["<product>", ...]: not for sale here
//   "outcomes"          {"<product>": "complete" | "cancel" | "pending" | "fail" |
//                        {"outcome": "fail", "reason": "PaymentDeclined", "message": "..."}}
//   "defaultOutcome"    for products without an entry (default "complete")
//   "deferredSeconds"   when a pending payment is approved: after this many seconds of this run,
//                       or (negative, the default) at the next start
//   "restore"           "ok" (default) or "fail"; "subscriptionDays" (default 30)
// An outcome may also be "duplicate": the payment completes and its order is delivered twice.
// Receipts are signed when the payment is made, with the store's key (the "key" file of its folder),
// and kept with the order: a payment delivered again at the next start checks out; an order written
// into the file by hand does not, is refused once and then set aside. A lost key loses no payment:
// the store's own open orders are signed again with a new one.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/device/PendingCalls.h"
#include "services/store/InAppStore.h"

namespace Services {

class LocalInAppStore final : public InAppStore {
  public:
    LocalInAppStore();

    void Initialize(const std::vector<ProductDefinition>& products,
                    std::function<void(bool, const std::string&)> done) override;
    bool IsInitialized() const override { return m_Initialized; }
    void AddProducts(const std::vector<ProductDefinition>& products,
                     std::function<void(bool, const std::string&)> done) override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    std::vector<StoreProduct> Products() const override;
    bool CanPurchase(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& orderId) override;
    void Restore(std::function<void(bool, const std::string&)> done) override;
    bool VerifyReceipt(const StorePurchase& purchase) const override;
    std::string FormatPrice(double amount) const override;

    // The driver's tools: an outcome for one product ("" drops it), an order delivered earlier in
    // this run handed over again, and a payment nobody made with a receipt the store never signed.
    void SetOutcome(const std::string& productId, const std::string& outcome);
    bool Replay(const std::string& orderId);
    void Forge(const std::string& productId);
    const std::string& LastDeliveredOrder() const { return m_LastDelivered; }

    // Approves a payment that waits for approval (pending outcome); false when none has that order id.
    bool ApproveDeferred(const std::string& orderId);
    std::vector<StorePurchase> Unconfirmed() const { return m_Unconfirmed; }
    std::vector<std::string> DeferredOrders() const;
    const std::string& FilePath() const { return m_Path; }
    const std::string& KeyPath() const { return m_KeyPath; }
    // The store's own folder for the save in use, or "" without a save folder.
    static std::string StateFolder();

    // The local price the settings give a product.
    static LocalPrice PriceFor(const ProductDefinition& definition);

  private:
    struct Deferred {
        std::string productId, orderId;
        int64_t since = 0;
        std::string receipt;
    };
    struct Subscription {
        std::string productId, orderId;
        int64_t purchased = 0, expires = 0;
        std::string receipt;
    };
    struct Records {
        std::vector<StorePurchase> unconfirmed, setAside;
        std::vector<Deferred> deferred;
        std::vector<Subscription> subscriptions;
    };
    void AddDefinitions(const std::vector<ProductDefinition>& products);
    void Finish(const std::string& productId);
    void Complete(const std::string& productId, const std::string& orderId);
    void Deliver(const StorePurchase& purchase);
    void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message);
    bool SubscriptionActive(const std::string& productId) const;
    std::string NewOrderId();
    static Records Parse(const std::string& text, const std::string& path);
    void Load(const std::string& path);
    bool Save() const;
    void MoveFromSaveFolder();
    void SignAllAgain();
    void SetAside(const std::string& orderId);

    std::map<std::string, StoreProduct> m_Products;
    bool m_Initialized = false;
    std::string m_InFlight;
    std::vector<StorePurchase> m_Unconfirmed;
    std::vector<Deferred> m_Deferred;
    std::vector<Subscription> m_Subscriptions;
    std::vector<StorePurchase> m_SetAside;
    std::set<std::string> m_DeliveredThisRun;
    std::map<std::string, StorePurchase> m_Delivered;
    std::string m_LastDelivered;
    std::map<std::string, std::string> m_OutcomeOverrides;
    std::string m_ReceiptKey;
    std::string Sign(const StorePurchase& purchase) const;
    std::string SignRecord(const std::string& kind, const std::string& productId, const std::string& orderId,
                           int64_t a, int64_t b) const;
    std::string Mac(const std::string& message) const;
    static std::string PurchaseText(const StorePurchase& purchase);
    static std::string RecordText(const std::string& kind, const std::string& productId,
                                  const std::string& orderId, int64_t a, int64_t b);
    static std::string SignWith(const std::string& key, const StorePurchase& purchase);
    static bool Matches(const std::string& given, const std::string& expected);
    bool LoadOrMakeKey();
    std::string m_Path, m_KeyPath;
    uint64_t m_OrderCounter = 0;
    PendingCalls m_Pending;
};

}  // namespace Services
