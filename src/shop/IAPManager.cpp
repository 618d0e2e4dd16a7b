/*
 * Carries a store purchase from the buy request to the saved grant. BuyProductID parks the
 * caller's callbacks in the request fields; the store's answer arrives later through
 * ProcessPurchase or OnPurchaseFailed, and TakeRequestFor moves the callbacks to the fields that
 * the grant code reads. A ledger of order ids in the settings keeps an order from being granted
 * twice. The store is told of a grant only after its save succeeded, so a run that dies in between
 * gets the payment again instead of losing it. Initialize must set up handlers and products before
 * the store starts to deliver.
 */
#include "shop/IAPManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/IAPProductProxy.h"
#include "player/proxy/InterAdProxy.h"
#include "services/ServiceLocator.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/RevenueAnalytics.h"
#include "services/core/ServiceSettings.h"
#include "services/store/InAppStore.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseHandlers.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "tracking/FailedReportStore.h"
#include "tracking/GameEventTracker.h"
#include "tracking/revenue/UserArpManager.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// The shop rows' products, listed once each in the player's product record; nothing reads it back.
void AddToProductProxy(const IAPProductData& product) {
    auto proxy = ProxyManager::iapProductProxy();
    if (!proxy) return;
    auto& products = proxy->Model().products;
    // An entry that is not a JSON object is passed over first, because value() throws on other
    // JSON types.
    const bool listed = std::any_of(products.begin(), products.end(), [&](const nlohmann::json& p) {
        return p.is_object() && p.value("productId", std::string()) == product.productId;
    });
    if (!listed)
        products.push_back({{"productId", product.productId},
                            {"productType", product.productType},
                            {"purchaseHandleCode", static_cast<int>(product.purchaseHandleCode)},
                            {"price", product.orderModel.price}});
    proxy->Save();
}
// These strings are keys of saved data, so changing their spelling would cut players off from what
// is already stored. The first two go to Preferences, the third to the setting component.
constexpr const char* kPurchasedUser = "kIAPPurchasedUser";
constexpr const char* kPurchasedCost = "kIAPPurchasedCast";
constexpr const char* kLastPurchaseDate = "user_last_purchase_date";

std::string Localized(const char* key) {
    // Without the localization component the key itself is the text, so a toast is never blank for
    // that reason.
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// Shortest plain decimal text: 4.99 gives "4.99", 5 gives "5".
std::string Plain(double v) {
    char buf[64];
    // Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 prints as 0.3, where
    // seventeen digits would show the error.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Two decimals, halves to the even neighbour.
double Round2(double v) {
    // nearbyint follows the current rounding mode, which by default sends halves to even: 0.125
    // becomes 12.5, then 12, then 0.12, while 0.375 becomes 37.5, then 38, then 0.38.
    return std::nearbyint(v * 100.0) / 100.0;
}

// Success carries no failure text.
void TrackPayment(const std::string& purchaseId, int status, int source, const std::string& currency,
                  double price, const std::string& failure, const std::string& orderId) {
    GameEventTracker::TrackStorePayment(purchaseId, status, source, currency, Decimal::FromDouble(price),
                                        status == 2 ? std::nullopt : std::optional<std::string>(failure),
                                        orderId);
}

void OpenFailedNotice() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PurchaseFailedDialog, std::any(), true, false);
}

// Frame-driven waits on the run-long helper; without it (no scene yet) the step runs at once.
void Later(float seconds, std::function<void()> action) {
    if (CoroutineHelper* helper = CoroutineHelper::Instance())
        helper->DoActionDelay(seconds, std::move(action));
    else if (action)
        action();
}

void CloseLoadingAtFrameEnd() {
    Later(0.0f, [] { UIManager::CloseLoading(); });
}

const char* ReasonName(int reason) {
    return Services::PurchaseFailureReasonName(static_cast<Services::PurchaseFailureReason>(reason));
}
}  // namespace

IAPManager::IAPManager() = default;

IAPManager::~IAPManager() {
    // The store's listeners capture this object by raw pointer, so they must be removed before it
    // goes.
    Disconnect();
}

Services::InAppStore& IAPManager::Store() const {
    return Services::InAppStore::Default();
}

void IAPManager::InitDelegate() {
    purchaseHandleDict.clear();
    RegisterPurchaseHandlers(purchaseHandleDict);
}

void IAPManager::Connect() {
    // A second call must add nothing: doubled listeners would handle each payment twice, and only
    // the last tokens could be removed.
    if (m_Connected) return;
    m_Connected = true;
    std::shared_ptr<Services::InAppStore> shared = Services::InAppStore::DefaultShared();
    // Kept so that Disconnect removes the tokens from the store that issued them, even if the
    // default store has been replaced since. It does not keep the store alive, which is why
    // Disconnect has to lock it.
    m_ConnectedStore = shared;
    Services::InAppStore& store = *shared;
    m_CompletedToken = static_cast<int>(
        store.PurchaseCompleted.Add([this](const Services::StorePurchase& p) { ProcessPurchase(p); }));
    m_FailedToken = static_cast<int>(
        store.PurchaseFailed.Add([this](const std::string& productId, Services::PurchaseFailureReason reason,
                                        const std::string& message) {
            OnPurchaseFailed(productId, static_cast<int>(reason), message);
        }));
    // A payment waiting for approval answers later: the request stops waiting, the overlay goes.
    m_DeferredToken = static_cast<int>(store.PurchaseDeferred.Add([this](const std::string& productId) {
        Engine::Log::Info(Engine::Str("IAPManager: the payment of ", productId, " waits for approval"));
        // Only the request for this product is dropped, and its fail callback is not run, since
        // the payment may still succeed. If it is approved later, it arrives as a payment without
        // a waiting request.
        if (m_RequestProduct == productId) ClearRequest();
        CloseLoadingAtFrameEnd();
    }));
}

void IAPManager::Disconnect() {
    if (!m_Connected) return;
    m_Connected = false;
    // The store may have gone first (at exit, or a test's store replaced): then nothing listens.
    std::shared_ptr<Services::InAppStore> shared = m_ConnectedStore.lock();
    m_ConnectedStore.reset();
    if (!shared) return;
    Services::InAppStore& store = *shared;
    store.PurchaseCompleted.Remove(static_cast<uint64_t>(m_CompletedToken));
    store.PurchaseFailed.Remove(static_cast<uint64_t>(m_FailedToken));
    store.PurchaseDeferred.Remove(static_cast<uint64_t>(m_DeferredToken));
}

void IAPManager::Initialize() {
    if (m_Initialized) return;
    m_Initialized = true;
    // The order matters: grant handlers and shop products are in place before the listeners are
    // connected, and the listeners before the store starts. A payment delivered during the start
    // then finds everything it needs.
    InitDelegate();
    AddShopProductSync();
    Connect();
    std::vector<Services::ProductDefinition> defs;
    for (auto& [id, product] : ProductDict)
        defs.push_back({id,
                        product.productType == 1 ? Services::ProductType::Subscription
                                                 : Services::ProductType::Consumable,
                        product.orderModel.price});
    // AddProducts enters an offer in ProductDict before it queues the definition, so the loop
    // above has already picked up each queued one. Offers added from here until the store is ready
    // queue up again, and the callback below hands them over.
    m_PendingDefinitions.clear();  // the offers added so far are in this list
    Store().Initialize(defs, [](bool ok, const std::string& error) {
        if (!ok) {
            Engine::Log::Warning(Engine::Str("IAPManager: the store did not start: ", error));
            return;
        }
        // The manager may have gone first (a test's new run).
        if (!HasInstance()) return;
        std::vector<Services::ProductDefinition> pending;
        // The swap empties the queue before the store call, so a definition queued during that
        // call is kept for later and not handed over twice.
        pending.swap(Instance().m_PendingDefinitions);
        if (pending.empty()) return;
        Instance().Store().AddProducts(pending, [](bool added, const std::string& why) {
            if (!added) Engine::Log::Warning(Engine::Str("IAPManager: offers not added to the store: ", why));
        });
    });
}

bool IAPManager::IsInitialized() const {
    return m_Initialized && Store().IsInitialized();
}

void IAPManager::AddShopProductSync() {
    const auto& rows = IAPShopListDataManager::Instance().iapShopList;
    if (rows.empty()) return;
    // A new player's catalogue is stored offer by offer: one transaction for all of it.
    Framework::SaveScope together;
    for (const DRShop* row : rows) {
        // The first row with a purchase id wins. Later rows with the same id are skipped, as are
        // products already known, so a repeated call does not overwrite them.
        if (!row || row->PurchaseId().empty() || ProductDict.count(row->PurchaseId())) continue;
        IAPProductData product;
        product.productId = row->PurchaseId();
        // Type 7 rows are subscriptions (1), except the row with id 37, which is sold as a
        // consumable (0) like the other types. Initialize turns this number into the store's
        // product type.
        product.productType = row->Type() == 7 && row->Id() != 37 ? 1 : 0;
        product.purchaseHandleCode = IAPShopListDataManager::GetHandleCodeForShopType(row->Type());
        product.orderModel.PurchaseId = row->PurchaseId();
        product.orderModel.price = row->Price();
        // When the reward text does not parse, the product is still listed, with the reward items
        // left at their default.
        if (auto rewards = IAPShopListDataManager::ParseRewardString(row->Reward()))
            product.orderModel.rewardItems = *rewards;
        ProductDict[product.productId] = product;
        AddToProductProxy(product);
    }
    together.Commit();
}

void IAPManager::AddProducts(const std::vector<IAPOrderModel>& models, IAPPurchaseHandleCode handleCode) {
    Engine::Log::Info("IAPManager: AddProducts");
    std::vector<Services::ProductDefinition> defs;
    for (const IAPOrderModel& model : models) {
        // A known purchase id keeps its first model and handler code; a later offer with the same
        // id changes neither.
        if (model.PurchaseId.empty() || ProductDict.count(model.PurchaseId)) continue;
        IAPProductData product;
        product.productId = model.PurchaseId;
        product.orderModel = model;
        product.purchaseHandleCode = handleCode;
        product.hasProductDefinition = true;
        ProductDict[product.productId] = product;
        defs.push_back({model.PurchaseId, Services::ProductType::Consumable, model.price});
    }
    // Known to the grant at once, so a payment the store delivers as it starts finds its offer;
    // the store hears of it once it is ready.
    if (defs.empty()) return;
    // Before the store is ready the definitions are only queued. The callback in Initialize passes
    // them on once the start has succeeded.
    if (!Store().IsInitialized()) {
        m_PendingDefinitions.insert(m_PendingDefinitions.end(), defs.begin(), defs.end());
        return;
    }
    Store().AddProducts(defs, [](bool ok, const std::string& error) {
        if (!ok) Engine::Log::Warning(Engine::Str("IAPManager: offers not added to the store: ", error));
    });
}

const IAPOrderModel* IAPManager::GetServerIAPModel(const std::string& purchaseID) const {
    auto it = ProductDict.find(purchaseID);
    // The pointer leads into ProductDict and is no copy: null for an unknown id, and not to be
    // kept beyond a change to that entry.
    return it == ProductDict.end() ? nullptr : &it->second.orderModel;
}

LocalPriceData IAPManager::GetLocalPriceInfo(const std::string& productId, double curPrice,
                                             double oldPrice) const {
    LocalPriceData data;
    // Starts from the catalogue's dollar prices; the branches below replace them when the store
    // knows the product. The numeric fields are filled on each path, while the text fields can
    // stay empty.
    data.price = curPrice;
    data.isoCurrencyCode = "$";
    double before = oldPrice;
    std::optional<Services::StoreProduct> local;
    if (Store().IsInitialized()) local = Store().FindProduct(productId);
    if (local && local->price.known) {
        const double amount = local->price.amount;
        if (amount > 0 && curPrice > 0) {
            // The old price in the store's currency, at the same ratio as the new one.
            before = amount / curPrice * oldPrice;
            data.price = amount;
            data.isoCurrencyCode = local->price.currencyCode;
            data.original_price = Round2(before);
            data.price_string = local->price.text;
            data.original_price_string = Store().FormatPrice(data.original_price);
            return data;
        }
        // No amount to scale by: the store's own text, never a ratio of zero.
        data.original_price = Round2(oldPrice);
        data.price_string = local->price.text;
        data.original_price_string = local->price.text;
        return data;
    }
    data.original_price = Round2(before);
    // A ready store in another currency than the dollar cannot price this product: a dollar text
    // there would read as a price in the wrong money, so the price stays blank.
    if (Store().IsInitialized() && Store().FormatPrice(curPrice).rfind('$', 0) != 0) {
        Engine::Log::Warning(Engine::Str("IAPManager: the store has no price for ", productId));
        return data;
    }
    data.price_string = "$" + Plain(data.price);
    data.original_price_string = "$" + Plain(data.original_price);
    return data;
}

bool IAPManager::BuyProductID(const std::string& productId, Rewarded rewarded, int source, Fail fail,
                              std::function<void()> purchaseSuccessDialogCloseAction,
                              bool purchaseSuccessDialogEnterMutexQueue, Rewarded doubleVertifyAction) {
    // This is the only path that returns false. It leaves before the overlay is shown and does not
    // run the new caller's fail callback, so that caller has to react to the return value.
    if (HasPendingRequest()) {
        // A second request would take the first one's callbacks away.
        Engine::Log::Warning(Engine::Str("IAPManager: ", productId, " asked while ", m_RequestProduct,
                                         " waits for its answer; refused"));
        return false;
    }
    UIManager::ShowLoading(true, FLT_MAX, {});
    // The request is stored only when the store can sell the product. The purchase itself starts
    // after kStartDelay, and until then the filled request fields are what marks the purchase as
    // waiting.
    if (Store().CanPurchase(productId)) {
        m_RequestProduct = productId;
        m_RequestRewarded = std::move(rewarded);
        m_RequestFail = std::move(fail);
        m_RequestClose = std::move(purchaseSuccessDialogCloseAction);
        m_RequestQueue = purchaseSuccessDialogEnterMutexQueue;
        m_RequestSource = source;
        m_RequestVerify = std::move(doubleVertifyAction);
        Later(kStartDelay, [this, productId] { StartPurchase(productId); });
        return true;
    }
    Engine::Log::Warning(Engine::Str("IAPManager: the purchase of ", productId, " cannot start"));
    Later(kStartDelay, [] {
        UIManager::CloseLoading();
        OpenFailedNotice();
    });
    return true;
}

void IAPManager::StartPurchase(const std::string& productId) {
    // The request may have been cleared or replaced during the start delay. Without this check a
    // purchase would start that no longer has its own callbacks waiting.
    if (m_RequestProduct != productId) return;
    // A result from now on belongs to this run (the purchase marker).
    GameEventTracker::TrackPurchaseStart(productId, m_RequestSource);
    Store().Purchase(productId);
}

void IAPManager::ClearRequest() {
    // An empty product id is what marks the absence of a request. The queue flag goes back to
    // true, the same default that TakeRequestFor uses for payments nobody asked for.
    m_RequestProduct.clear();
    m_RequestRewarded = {};
    m_RequestFail = {};
    m_RequestClose = {};
    m_RequestQueue = true;
    m_RequestVerify = {};
}

// The answer for the request that waits for this product takes its callbacks; any other payment
// (delivered again at a start, or twice) runs no caller's callbacks.
void IAPManager::TakeRequestFor(const std::string& productId) {
    if (!m_RequestProduct.empty() && m_RequestProduct == productId) {
        sourceType = m_RequestSource;
        rewardedAction = std::move(m_RequestRewarded);
        failAction = std::move(m_RequestFail);
        PurchaseSuccessDialogCloseAction = std::move(m_RequestClose);
        PurchaseSuccessDialogEnterMutexQueue = m_RequestQueue;
        DoubelVertifyBlock = std::move(m_RequestVerify);
        // Clearing is still needed after the moves: a moved-from std::function has an unspecified
        // state, and the product id must be emptied so that a second delivery does not match this
        // request again.
        ClearRequest();
        return;
    }
    // Everything is reset so that a payment without a request does not inherit the source or
    // callbacks of the purchase before it.
    sourceType = 0;
    rewardedAction = {};
    failAction = {};
    PurchaseSuccessDialogCloseAction = {};
    PurchaseSuccessDialogEnterMutexQueue = true;
    DoubelVertifyBlock = {};
}

void IAPManager::MaybeKill(KillPoint point, const char* what) const {
    // _Exit runs no destructors and no exit handlers, so changes held only in memory are lost as
    // in a real kill. The three points lie before the grant, before its save and before the
    // confirmation.
    if (m_KillPoint != point) return;
    Engine::Log::Warning(Engine::Str("IAPManager: killed ", what));
    std::_Exit(137);
}

bool IAPManager::HasOrder(const std::string& orderId) const {
    auto* settings = Settings();
    // Without settings no order counts as granted, and AddToLedger records none either.
    if (!settings) return false;
    auto ledger = settings->GetObject<nlohmann::json>(kLedgerSetting, nlohmann::json::object());
    return ledger.is_object() && ledger.contains(orderId);
}

bool IAPManager::HasGrantedProduct(const std::string& productId) {
    auto* settings = Settings();
    if (!settings || productId.empty()) return false;
    auto ledger = settings->GetObject<nlohmann::json>(kLedgerSetting, nlohmann::json::object());
    if (!ledger.is_object()) return false;
    // The ledger is keyed by order id, so finding a product means walking its entries. One product
    // can appear under several orders, and the first match is enough.
    for (const auto& [order, entry] : ledger.items())
        if (entry.is_object() && entry.value("productId", std::string()) == productId) return true;
    return false;
}

size_t IAPManager::LedgerSize() const {
    auto* settings = Settings();
    if (!settings) return 0;
    auto ledger = settings->GetObject<nlohmann::json>(kLedgerSetting, nlohmann::json::object());
    return ledger.is_object() ? ledger.size() : 0;
}

void IAPManager::AddToLedger(const CompletedPurchase& purchase) {
    auto* settings = Settings();
    if (!settings) return;
    auto ledger = settings->GetObject<nlohmann::json>(kLedgerSetting, nlohmann::json::object());
    // A stored value of another JSON type is replaced by an empty object, because indexing it by
    // order id would throw.
    if (!ledger.is_object()) ledger = nlohmann::json::object();
    // Writing the same order id again overwrites its entry, so the ledger holds one entry per
    // order. HasOrder looks for this key.
    ledger[purchase.orderId] = {{"productId", purchase.productId}, {"time", TimeUtility::GetUnixNow(true)}};
    settings->SetObject(kLedgerSetting, ledger);
}

void IAPManager::ProcessPurchase(const Services::StorePurchase& p) {
    CloseLoadingAtFrameEnd();
    Engine::Log::Info(
        Engine::Str("IAPManager: purchase completed, product ", p.productId, ", order ", p.orderId));
    // Each exit below that grants nothing also leaves out ConfirmPurchase, except for an order
    // already in the ledger. The store is therefore not told that a payment is done when the
    // player got nothing for it.
    MaybeKill(KillPoint::Stored, "with the payment stored, before the grant");
    CompletedPurchase purchase{p.productId, p.orderId, p.localPrice, p.localCurrency};

    if (!Store().VerifyReceipt(p)) {
        Engine::Log::Error(Engine::Str("IAPManager: the receipt of order ", p.orderId, " (", p.productId,
                                       ") does not check out; nothing granted"));
        TrackPayment(p.productId, 1, sourceType, "null", 0, "ReceiptInvalid", p.orderId);
        // Must come before failAction is read: until then that field still holds what the previous
        // payment left there.
        TakeRequestFor(p.productId);
        OpenFailedNotice();
        if (failAction) failAction(-1);
        return;
    }
    // Checked before the request is taken, so a repeated order cannot run the waiting caller's
    // reward callbacks.
    if (HasOrder(p.orderId)) {
        // Granted before (a delivery again, or twice): the store only needs to hear it.
        Engine::Log::Info(
            Engine::Str("IAPManager: order ", p.orderId, " was granted before; confirmed only"));
        // A repeated order that is not marked as restored ends the wait for its product, so that a
        // new purchase can be asked for. A restored one leaves the waiting request alone, because
        // it is not the answer to it.
        if (m_RequestProduct == p.productId && !p.restored) ClearRequest();
        Store().ConfirmPurchase(p.orderId);
        return;
    }
    TakeRequestFor(p.productId);
    auto it = ProductDict.find(p.productId);
    if (it == ProductDict.end()) {
        Engine::Log::Error(Engine::Str("IAPManager: ProductDict has no product ", p.productId));
        TrackPayment(p.productId, 1, sourceType, "null", 0, "ProductDictNotFound", p.orderId);
        OpenFailedNotice();
        if (failAction) failAction(-1);
        return;
    }
    // A copy, so the grant does not depend on the entry in ProductDict staying unchanged while
    // handlers and callbacks run.
    const IAPProductData product = it->second;
    ProcessPurchaseDelegated(purchase, product);
}

bool IAPManager::ProcessPurchaseDelegated(const CompletedPurchase& purchase, const IAPProductData& product) {
    // A missing entry and an empty handler pointer end the same way: tracked, shown as a toast,
    // and the fail callback gets -1. The order stays unconfirmed.
    auto handler = purchaseHandleDict.find(product.purchaseHandleCode);
    if (handler == purchaseHandleDict.end() || !handler->second) {
        TrackPayment(purchase.productId, 1, sourceType, "null", 0, "purchaseHandleDictNofound",
                     purchase.orderId);
        UIManager::Toast(Localized("30023"));
        Engine::Log::Error(Engine::Str("IAPManager: no grant handler for the code ",
                                       static_cast<int>(product.purchaseHandleCode)));
        if (failAction) failAction(-1);
        return false;
    }
    bool granted = false;
    {
        // Everything the grant changes reaches the disk in one write, the order with it.
        Framework::SaveScope scope;
        granted = handler->second->ProcessPurchaseDelegated(*this, purchase, product);
        // A refused grant leaves before the ledger entry, the commit and the confirmation, so the
        // order does not count as granted.
        if (!granted) return false;
        // Products that came through AddProducts may have no shop row. They skip the purchase
        // record, the revenue and the gift step, but still enter the ledger.
        if (const DRShop* row =
                IAPShopListDataManager::Instance().GetShopRowByPurchaseId(purchase.productId)) {
            IAPShopListDataManager::Instance().RecordPurchase(row->Id());
            // The running revenue, after the grant and in its save: an order counts once, also
            // when it is delivered again after a kill.
            UserArpManager::Instance().RecordArp(ArpType::IAP, Decimal::FromDouble(row->Price()));
            // The new player gift ends with the grant that records it, also for a delivery at start.
            if (row->Type() == 8)
                if (NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance())
                    gift->OnPurchaseNewPlayerGift();
        }
        // The order must be entered inside the same save scope as the rewards. Saved apart, a kill
        // between the two writes could leave rewards without an order, and the next delivery would
        // grant them again.
        AddToLedger(purchase);
        MaybeKill(KillPoint::Granted, "after the grant in memory, before its save");
        // On a failed save the result is still true, because the grant stands in memory, but the
        // confirmation and the shop event below are skipped.
        if (!scope.Commit()) {
            Engine::Log::Error(Engine::Str("IAPManager: the grant of order ", purchase.orderId,
                                           " could not be saved; the store is not told, so it comes again"));
            return true;
        }
    }
    MaybeKill(KillPoint::Saved, "after the grant's save, before the store is told");
    // Has to stay behind the commit. Confirmed earlier, a payment could be finished for the store
    // while its rewards were never written.
    Store().ConfirmPurchase(purchase.orderId);
    // Sent once the purchase is recorded and saved, so listeners that refresh the shop read the
    // new state.
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    return true;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, int reason, const std::string& message) {
    CloseLoadingAtFrameEnd();
    Engine::Log::Info(Engine::Str("IAPManager: the purchase of ", productId, " failed: ", ReasonName(reason),
                                  message.empty() ? "" : " (" + message + ")"));
    OpenFailedNotice();
    Fail fail;
    // For a failure that no request waits for, the source of the last handled payment is reported
    // and no callback runs.
    int source = sourceType;
    if (m_RequestProduct == productId) {
        fail = std::move(m_RequestFail);
        source = m_RequestSource;
        // The callback is moved out and the request cleared before the callback runs at the end. A
        // caller that buys again from inside its fail callback therefore finds no request in the
        // way.
        ClearRequest();
    }
    // Reason 4 is tracked with status 0, each other reason with status 1. There is no order at
    // this point, so the order id is empty.
    TrackPayment(productId, reason == 4 ? 0 : 1, source, "null", 0, ReasonName(reason), "");
    if (fail) fail(reason);
}

void IAPManager::ReportNotGranted(const CompletedPurchase& purchase, const std::string& log,
                                  const std::string& reason) {
    Engine::Log::Error(Engine::Str("IAPManager: ", log, purchase.productId));
    TrackPayment(purchase.productId, 1, sourceType, "null", 0, reason, purchase.orderId);
    UIManager::Toast(Localized("30023"));
    // Does not confirm the order or touch the ledger; it only reports, shows the toast and passes
    // -1 to the fail callback that TakeRequestFor left.
    if (failAction) failAction(-1);
}

void IAPManager::RecordStorePaymentWhenSucceed(const CompletedPurchase& purchase) {
    // Relies on TakeRequestFor having run for this payment: the source and the verify callback
    // used below are the ones it set.
    SetIAPPurchasedUser(true);
    const DRShop* row = IAPShopListDataManager::Instance().GetShopRowByPurchaseId(purchase.productId);
    // The running cost adds up catalogue prices, so it stays in one currency, while the tracking
    // below reports the local price and currency. Without a shop row nothing is added.
    if (row) AddIAPPurchasedCost(static_cast<float>(row->Price()));
    GameEventTracker::TrackIapPayFinish();
    if (DoubelVertifyBlock) DoubelVertifyBlock(purchase.productId);
    TrackPayment(purchase.productId, 2, sourceType, purchase.localCurrency, purchase.localPrice, "",
                 purchase.orderId);
    GameEventTracker::TrackPurchasePrice(row && row->Type() == 7 ? "vip" : "other", 2, sourceType);
    ReportRevenue(purchase);
    // The interstitial pause after a purchase starts now, in the grant's save.
    if (auto inter = ProxyManager::InterAdProxy()) inter->SetLastPurchaseTime(DateTime::Now());
    if (auto* settings = Settings())
        settings->SetString(kLastPurchaseDate, DateTimeText::ToJson(TimeUtility::GetTodayMidnight()));
}

void IAPManager::ReportRevenue(const CompletedPurchase& purchase) {
    // The attribution service's revenue event: its token is a setting of that service.
    try {
        const std::string token =
            Services::ServiceSettings::Get<std::string>("attribution", "revenueEventToken", "");
        // A token of any other length, the empty default included, skips the attribution event
        // with a log line; the revenue analytics below still get the purchase.
        if (token.size() == 6) {
            Services::AttributionEvent event(token);
            event.SetRevenue(purchase.localPrice, purchase.localCurrency);
            event.transactionId = purchase.orderId;
            event.AddCallbackParameter("productId", purchase.productId);
            Services::ServiceLocator::Attribution().TrackEvent(event);
        } else {
            Engine::Log::Info("IAPManager: no revenue event token of 6 characters; no attribution revenue");
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("IAPManager: the attribution revenue failed: ", e.what()));
    }
    // A separate try block, so a failure in one service neither keeps the other from its report
    // nor escapes into the grant.
    try {
        Services::ServiceLocator::RevenueAnalytics().LogPurchase(
            {purchase.orderId, purchase.localCurrency, purchase.localPrice, purchase.productId});
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("IAPManager: the revenue purchase event failed: ", e.what()));
    }
}

void IAPManager::TryRecordRewardFail(const std::string& recordName, const std::string& purchaseId,
                                     const std::string& orderId) {
    Later(kRewardWatchSeconds, [recordName, purchaseId, orderId] {
        // The record acts as the sign of an unfinished reward. If it is gone when the wait ends,
        // nothing is reported; if it is still there, the failure is tracked once and the record
        // removed.
        if (!FailedReportStore::HasRecord(recordName)) return;
        TrackReward("fail", purchaseId, orderId);
        FailedReportStore::RemoveRecord(recordName);
    });
}

void IAPManager::TrackReward(const std::string& result, const std::string& productId,
                             const std::string& orderId) {
    GameEventTracker::TrackStoreReward(result, productId, orderId);
}

void IAPManager::TrackRewardError(const std::string& productId, const std::string& orderId, int rewardType) {
    GameEventTracker::TrackStoreRewardError(productId, orderId, rewardType);
}

bool IAPManager::ProcessIAPDataItemModel(const DRShop& row, const CompletedPurchase& purchase) {
    return GrantShopRow(*this, row, purchase);
}

void IAPManager::ProcessRewardsItem(const RewardItem* reward, const std::function<void()>& onGranted) {
    if (!reward) return;
    // The source label comes from the request's source type: 9 gives "sale_popup", 10 gives
    // "new_player_gift", and anything else, including the 0 of a payment without a request, gives
    // "store".
    const char* source = sourceType == 9 ? "sale_popup" : sourceType == 10 ? "new_player_gift" : "store";
    GrantReward(*reward, source);
    if (onGranted) onGranted();
}

bool IAPManager::IsIAPPurchasedUser() {
    return Engine::Preferences::GetInt(kPurchasedUser, 0) > 0;
}

void IAPManager::SetIAPPurchasedUser(bool value) {
    Engine::Preferences::SetInt(kPurchasedUser, value ? 1 : 0);
}

float IAPManager::IAPPurchasedCost() {
    return Engine::Preferences::GetFloat(kPurchasedCost, 0.0f);
}

void IAPManager::AddIAPPurchasedCost(float value) {
    Engine::Preferences::SetFloat(kPurchasedCost, IAPPurchasedCost() + value);
}

int IAPManager::GetDiffDaysFromLastPurchase() {
    auto* settings = Settings();
    const std::string stored = settings ? settings->GetString(kLastPurchaseDate, "") : std::string();
    std::optional<DateTime> date = stored.empty() ? std::nullopt : DateTimeText::ParseJson(stored);
    // Covers both a missing date and one that does not parse. If the player has paid before,
    // yesterday's midnight is stored so that later calls can count on from one day; a player
    // without payments gets 1 as well, but nothing is stored.
    if (!date) {
        if (IAPPurchasedCost() > 0 && settings)
            settings->SetString(kLastPurchaseDate,
                                DateTimeText::ToJson(TimeUtility::GetTodayMidnight().AddSeconds(-86400)));
        Engine::Log::Info("IAPManager: days since the last payment: 1");
        return 1;
    }
    const int64_t then = TimeUtility::ToUnixSeconds(*date);
    const int64_t now = TimeUtility::GetNowUnixSeconds();
    // Whole days, with the rest cut off: 36 hours after the stored midnight are 129600 seconds,
    // and 129600 / 86400 gives 1. Later on the purchase day itself the result is 0.
    const int days = static_cast<int>((now - then) / 86400);
    Engine::Log::Info(Engine::Str("IAPManager: days since the last payment: ", days));
    return days;
}

}  // namespace DrelkGame
