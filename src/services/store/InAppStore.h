#pragma once
// The phone's in-app store: the game's products with their local prices, purchases that complete
// once with an order id (or fail with a reason, 4 being the player's cancel), purchases the game
// has not confirmed yet delivered again at the next start, and restoring subscriptions.
// Every notice arrives on the main thread in a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace Services {

enum class ProductType { Consumable = 0, Subscription = 1 };

// Why a purchase failed. The numbers are what the game reports; 4 is the player's cancel.
enum class PurchaseFailureReason {
    StoreUnavailable = 0,           // the store is not ready or purchases are off on this device
    ProductUnavailable = 1,         // not in the catalogue, or not for sale here
    AnotherPurchaseInProgress = 2,  // one purchase at a time
    PaymentDeclined = 3,
    UserCancelled = 4,
    NetworkError = 5,
    AlreadyOwned = 6,  // an active subscription bought again
    Unknown = 7,
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);
// By name ("UserCancelled") or number ("4"); false for anything else.
bool ParsePurchaseFailureReason(const std::string& text, PurchaseFailureReason& out);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // The catalogue's price in US dollars; the local store prices from it when it has no price of
    // its own for the product. 0: unknown.
    double referencePriceUsd = 0;
};

struct LocalPrice {
    bool known = false;        // false: the store gave no price; the fields below are empty
    double amount = 0;         // in the currency below
    std::string text;          // display text, e.g. "4,99 €"
    std::string currencyCode;  // ISO 4217, e.g. "EUR"
};

struct StoreProduct {
    ProductDefinition definition;
    LocalPrice price;
    bool availableToPurchase = true;
};

struct StorePurchase {
    std::string productId;
    std::string orderId;  // unique per payment
    double localPrice = 0;
    std::string localCurrency;
    int64_t purchaseTimeUtcSeconds = 0;
    bool restored = false;  // delivered by Restore, not by a new payment
    // The store's signature of the fields above; the game checks it (VerifyReceipt) before a grant.
    std::string receipt;
};

class InAppStore {
  public:
    virtual ~InAppStore() = default;

    // Prepares the store with the catalogue; `done(ok, error)` follows in a later frame. After a
    // successful start, payments the game has not confirmed are delivered again.
    virtual void Initialize(const std::vector<ProductDefinition>& products,
                            std::function<void(bool, const std::string&)> done) = 0;
    virtual bool IsInitialized() const = 0;
    // Adds products while running (offers); `done(ok, error)` in a later frame.
    virtual void AddProducts(const std::vector<ProductDefinition>& products,
                             std::function<void(bool, const std::string&)> done) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;

    // Whether a purchase of this product can start now.
    virtual bool CanPurchase(const std::string& productId) const = 0;
    // Starts a purchase; the answer is PurchaseCompleted, PurchaseFailed or PurchaseDeferred.
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted this order; the store stops delivering it.
    virtual void ConfirmPurchase(const std::string& orderId) = 0;
    // Delivers the active subscriptions again (restored = true), then `done(ok, error)`.
    virtual void Restore(std::function<void(bool, const std::string&)> done) = 0;
    // Whether the purchase's receipt is the store's own signature of it.
    virtual bool VerifyReceipt(const StorePurchase& purchase) const = 0;
    // An amount written as the store writes its prices (its currency, decimals and symbol).
    virtual std::string FormatPrice(double amount) const = 0;

    // A payment went through. Delivered once per run for each order until it is confirmed.
    Engine::Action<const StorePurchase&> PurchaseCompleted;
    // productId, reason, message
    Engine::Action<const std::string&, PurchaseFailureReason, const std::string&> PurchaseFailed;
    // The payment waits for approval outside the game; it completes later (productId).
    Engine::Action<const std::string&> PurchaseDeferred;

    static InAppStore& Default();
    // The same store, shared (a listener that outlives it can tell it went).
    static std::shared_ptr<InAppStore> DefaultShared();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<InAppStore> store);
};

}  // namespace Services
