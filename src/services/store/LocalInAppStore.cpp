#include "services/store/LocalInAppStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/ServiceSettings.h"
#include "services/device/SavedFile.h"

namespace Services {
namespace {
constexpr const char* kSection = "store";
constexpr const char* kFile = "store_purchases.json";
constexpr const char* kKeyFile = "store_key";
constexpr int kFileVersion = 2;

std::string Hex(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

struct Outcome {
    std::string kind = "complete";  // complete, cancel, fail, pending
    PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
    std::string message;
};

Outcome OutcomeFor(const std::string& productId, const std::map<std::string, std::string>& overrides) {
    auto section = ServiceSettings::Section(kSection);
    nlohmann::json entry = section.value("defaultOutcome", nlohmann::json("complete"));
    auto outcomes = section.value("outcomes", nlohmann::json::object());
    if (outcomes.is_object() && outcomes.contains(productId)) entry = outcomes[productId];
    if (auto all = overrides.find("*"); all != overrides.end()) entry = all->second;
    if (auto it = overrides.find(productId); it != overrides.end()) entry = it->second;
    Outcome o;
    if (entry.is_string()) {
        o.kind = entry.get<std::string>();
    } else if (entry.is_object()) {
        o.kind = entry.value("outcome", std::string("fail"));
        std::string reason = entry.value("reason", std::string("PaymentDeclined"));
        if (!ParsePurchaseFailureReason(reason, o.reason))
            Engine::Log::Warning(
                Engine::Str("store: unknown failure reason \"", reason, "\" for ", productId));
        o.message = entry.value("message", std::string());
    }
    if (o.kind != "complete" && o.kind != "cancel" && o.kind != "fail" && o.kind != "pending" &&
        o.kind != "duplicate") {
        Engine::Log::Warning(
            Engine::Str("store: unknown outcome \"", o.kind, "\" for ", productId, "; failing it"));
        o.kind = "fail";
        o.reason = PurchaseFailureReason::Unknown;
    }
    if (o.kind == "cancel") o.reason = PurchaseFailureReason::UserCancelled;
    return o;
}

std::string FormatAmount(double amount, const nlohmann::json& currency) {
    int decimals = std::clamp(currency.value("decimals", 2), 0, 4);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, amount);
    std::string number = buf;
    if (currency.value("decimalComma", false)) std::replace(number.begin(), number.end(), '.', ',');
    std::string symbol = currency.value("symbol", std::string("$"));
    return currency.value("symbolAfter", false) ? number + " " + symbol : symbol + number;
}

nlohmann::json PurchaseJson(const StorePurchase& p) {
    return {{"productId", p.productId},
            {"orderId", p.orderId},
            {"localPrice", p.localPrice},
            {"localCurrency", p.localCurrency},
            {"purchaseTime", p.purchaseTimeUtcSeconds},
            {"receipt", p.receipt}};
}
}  // namespace

LocalInAppStore::LocalInAppStore() : m_Path(SavedFile::PathInPersistent(kFile)) {
    LoadOrMakeKey();
    Load();
}

// The signing key of this installation, kept beside the orders in a file of its own (owner only):
// a receipt made when a payment is made still checks out when the payment is handed over again
// at a later start, and an order written into the orders file by hand has none that does.
void LocalInAppStore::LoadOrMakeKey() {
    const std::string path = SavedFile::PathInPersistent(kKeyFile);
    std::string text;
    if (!path.empty() && SavedFile::Read(path, text) && text.size() == 64 &&
        text.find_first_not_of("0123456789abcdef") == std::string::npos) {
        m_ReceiptKey.clear();
        for (size_t i = 0; i < text.size(); i += 2)
            m_ReceiptKey += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
        return;
    }
    unsigned char key[32];
    if (RAND_bytes(key, sizeof key) != 1) {
        std::random_device rd;
        for (auto& b : key) b = static_cast<unsigned char>(rd());
    }
    m_ReceiptKey.assign(reinterpret_cast<const char*>(key), sizeof key);
    OPENSSL_cleanse(key, sizeof key);
    if (path.empty()) return;
    if (!text.empty())
        Engine::Log::Error(
            "store: the receipt key does not read; a new one is made, so earlier open "
            "orders will not check out");
    if (!SavedFile::WritePrivate(path, Hex(m_ReceiptKey)))
        Engine::Log::Error(
            "store: the receipt key could not be kept; open orders will not check out "
            "after a restart");
}

std::string LocalInAppStore::Mac(const std::string& message) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), m_ReceiptKey.data(), static_cast<int>(m_ReceiptKey.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &len);
    return Hex(std::string(reinterpret_cast<const char*>(mac), len));
}

std::string LocalInAppStore::Sign(const StorePurchase& p) const {
    char price[64];
    std::snprintf(price, sizeof price, "%.6f", p.localPrice);
    return Mac(p.productId + "\n" + p.orderId + "\n" + price + "\n" + p.localCurrency + "\n" +
               std::to_string(p.purchaseTimeUtcSeconds) + (p.restored ? "\nr" : "\nn"));
}

std::string LocalInAppStore::SignRecord(const std::string& kind, const std::string& productId,
                                        const std::string& orderId, int64_t a, int64_t b) const {
    return Mac(kind + "\n" + productId + "\n" + orderId + "\n" + std::to_string(a) + "\n" +
               std::to_string(b));
}

bool LocalInAppStore::Matches(const std::string& given, const std::string& expected) {
    return given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

bool LocalInAppStore::VerifyReceipt(const StorePurchase& purchase) const {
    return Matches(purchase.receipt, Sign(purchase));
}

std::string LocalInAppStore::FormatPrice(double amount) const {
    auto currency = ServiceSettings::Section(kSection).value("currency", nlohmann::json::object());
    if (!currency.is_object()) currency = nlohmann::json::object();
    return FormatAmount(amount, currency);
}

void LocalInAppStore::SetOutcome(const std::string& productId, const std::string& outcome) {
    if (outcome.empty())
        m_OutcomeOverrides.erase(productId);
    else
        m_OutcomeOverrides[productId] = outcome;
}

bool LocalInAppStore::Replay(const std::string& orderId) {
    auto it = m_Delivered.find(orderId);
    if (it == m_Delivered.end()) return false;
    StorePurchase p = it->second;
    Engine::Log::Warning(Engine::Str("store: order ", orderId, " handed over again"));
    m_Pending.After(0, [this, p] { PurchaseCompleted.Invoke(p); });
    return true;
}

void LocalInAppStore::Forge(const std::string& productId) {
    StorePurchase p;
    p.productId = productId;
    p.orderId = NewOrderId();
    p.purchaseTimeUtcSeconds = Engine::WallClock::UtcNowSeconds();
    p.receipt = std::string(64, '0');
    Engine::Log::Warning(
        Engine::Str("store: a forged payment of ", productId, " (", p.orderId, ") handed over"));
    m_Pending.After(0, [this, p] { PurchaseCompleted.Invoke(p); });
}

LocalPrice LocalInAppStore::PriceFor(const ProductDefinition& def) {
    auto section = ServiceSettings::Section(kSection);
    auto currency = section.value("currency", nlohmann::json::object());
    if (!currency.is_object()) currency = nlohmann::json::object();
    LocalPrice price;
    auto prices = section.value("prices", nlohmann::json::object());
    if (prices.is_object() && prices.contains(def.id)) {
        const auto& p = prices[def.id];
        if (p.is_object() && p.contains("amount") && p["amount"].is_number() &&
            p["amount"].get<double>() >= 0) {
            price.known = true;
            price.amount = p["amount"].get<double>();
            price.currencyCode = p.value("currency", currency.value("code", std::string("USD")));
            price.text = p.value("text", FormatAmount(price.amount, currency));
            return price;
        }
        Engine::Log::Warning(
            Engine::Str("store: the price of ", def.id, " in the settings has no amount; ignored"));
    }
    if (def.referencePriceUsd > 0) {
        double rate = currency.value("rate", 1.0);
        int decimals = std::clamp(currency.value("decimals", 2), 0, 4);
        double scale = std::pow(10.0, decimals);
        price.known = true;
        price.amount = std::round(def.referencePriceUsd * rate * scale) / scale;
        price.currencyCode = currency.value("code", std::string("USD"));
        price.text = FormatAmount(price.amount, currency);
    }
    return price;
}

void LocalInAppStore::AddDefinitions(const std::vector<ProductDefinition>& products) {
    auto unavailable = ServiceSettings::Section(kSection).value("unavailable", nlohmann::json::array());
    for (const auto& def : products) {
        if (def.id.empty()) {
            Engine::Log::Warning("store: a product without an id was left out of the catalogue");
            continue;
        }
        StoreProduct p{def, PriceFor(def), true};
        if (unavailable.is_array())
            for (auto& u : unavailable)
                if (u.is_string() && u.get<std::string>() == def.id) p.availableToPurchase = false;
        m_Products[def.id] = p;
    }
}

void LocalInAppStore::Initialize(const std::vector<ProductDefinition>& products,
                                 std::function<void(bool, const std::string&)> done) {
    double seconds = ServiceSettings::Get<double>(kSection, "initializeSeconds", 0.2);
    m_Pending.After(seconds, [this, products, done = std::move(done)] {
        if (ServiceSettings::Get<std::string>(kSection, "initialize", "ok") == "fail") {
            std::string message = ServiceSettings::Get<std::string>(kSection, "initializeMessage",
                                                                    "The store is not available.");
            Engine::Log::Warning(Engine::Str("store: could not start: ", message));
            if (done) done(false, message);
            return;
        }
        AddDefinitions(products);
        m_Initialized = true;
        Engine::Log::Info(Engine::Str("store: ready with ", m_Products.size(), " products"));
        if (done) done(true, "");
        // Approvals that came while the game was away complete now; then every payment the game
        // has not confirmed is handed over again, once in this run.
        if (ServiceSettings::Get<double>(kSection, "deferredSeconds", -1.0) < 0) {
            auto waiting = m_Deferred;
            for (auto& d : waiting) ApproveDeferred(d.orderId);
        }
        m_Pending.After(0, [this] {
            auto list = m_Unconfirmed;
            for (auto& p : list) Deliver(p);
        });
    });
}

void LocalInAppStore::AddProducts(const std::vector<ProductDefinition>& products,
                                  std::function<void(bool, const std::string&)> done) {
    m_Pending.After(0, [this, products, done = std::move(done)] {
        if (!m_Initialized) {
            if (done) done(false, "The store is not ready.");
            return;
        }
        AddDefinitions(products);
        if (done) done(true, "");
    });
}

std::optional<StoreProduct> LocalInAppStore::FindProduct(const std::string& productId) const {
    auto it = m_Products.find(productId);
    if (it == m_Products.end()) return std::nullopt;
    return it->second;
}

std::vector<StoreProduct> LocalInAppStore::Products() const {
    std::vector<StoreProduct> out;
    for (auto& [id, p] : m_Products) out.push_back(p);
    return out;
}

bool LocalInAppStore::SubscriptionActive(const std::string& productId) const {
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    for (auto& s : m_Subscriptions)
        if (s.productId == productId && s.expires > now) return true;
    return false;
}

bool LocalInAppStore::CanPurchase(const std::string& productId) const {
    auto it = m_Products.find(productId);
    return m_Initialized && m_InFlight.empty() && it != m_Products.end() && it->second.availableToPurchase &&
           !(it->second.definition.type == ProductType::Subscription && SubscriptionActive(productId));
}

void LocalInAppStore::Fail(const std::string& productId, PurchaseFailureReason reason,
                           const std::string& message) {
    Engine::Log::Info(Engine::Str("store: purchase of ", productId,
                                  " failed: ", PurchaseFailureReasonName(reason),
                                  message.empty() ? "" : " (" + message + ")"));
    PurchaseFailed.Invoke(productId, reason, message);
}

void LocalInAppStore::Purchase(const std::string& productId) {
    // Refusals are answered in a later frame too, as the phone would.
    auto refuse = [this, productId](PurchaseFailureReason reason, std::string message) {
        m_Pending.After(0, [this, productId, reason, message] { Fail(productId, reason, message); });
    };
    auto it = m_Products.find(productId);
    if (!m_Initialized) return refuse(PurchaseFailureReason::StoreUnavailable, "The store is not ready.");
    if (!m_InFlight.empty())
        return refuse(PurchaseFailureReason::AnotherPurchaseInProgress, "Another purchase is in progress.");
    if (it == m_Products.end() || !it->second.availableToPurchase)
        return refuse(PurchaseFailureReason::ProductUnavailable, "This product is not available.");
    if (it->second.definition.type == ProductType::Subscription && SubscriptionActive(productId))
        return refuse(PurchaseFailureReason::AlreadyOwned, "This subscription is already active.");

    m_InFlight = productId;
    double seconds = ServiceSettings::Get<double>(kSection, "purchaseSeconds", 0.5);
    m_Pending.After(seconds, [this, productId] { Finish(productId); });
}

void LocalInAppStore::Finish(const std::string& productId) {
    m_InFlight.clear();
    Outcome o = OutcomeFor(productId, m_OutcomeOverrides);
    if (o.kind == "cancel")
        return Fail(productId, PurchaseFailureReason::UserCancelled,
                    o.message.empty() ? "The player cancelled." : o.message);
    if (o.kind == "fail") return Fail(productId, o.reason, o.message);
    const std::string orderId = NewOrderId();
    if (o.kind == "pending") {
        Deferred d{productId, orderId, Engine::WallClock::UtcNowSeconds(), {}};
        d.receipt = SignRecord("d", d.productId, d.orderId, d.since, 0);
        m_Deferred.push_back(d);
        Save();
        Engine::Log::Info(
            Engine::Str("store: purchase of ", productId, " waits for approval (", orderId, ")"));
        PurchaseDeferred.Invoke(productId);
        double after = ServiceSettings::Get<double>(kSection, "deferredSeconds", -1.0);
        if (after >= 0) m_Pending.After(after, [this, orderId] { ApproveDeferred(orderId); });
        return;
    }
    Complete(productId, orderId);
    if (o.kind == "duplicate") {
        auto it = m_Delivered.find(orderId);
        if (it != m_Delivered.end()) {
            StorePurchase again = it->second;
            Engine::Log::Info(Engine::Str("store: order ", orderId, " delivered a second time"));
            m_Pending.After(0, [this, again] { PurchaseCompleted.Invoke(again); });
        }
    }
}

void LocalInAppStore::Complete(const std::string& productId, const std::string& orderId) {
    StorePurchase p;
    p.productId = productId;
    p.orderId = orderId;
    p.purchaseTimeUtcSeconds = Engine::WallClock::UtcNowSeconds();
    auto it = m_Products.find(productId);
    if (it != m_Products.end()) {
        if (it->second.price.known) {
            p.localPrice = it->second.price.amount;
            p.localCurrency = it->second.price.currencyCode;
        } else if (it->second.definition.referencePriceUsd > 0) {
            p.localPrice = it->second.definition.referencePriceUsd;
            p.localCurrency = "USD";
        }
        if (it->second.definition.type == ProductType::Subscription) {
            int64_t days = ServiceSettings::Get<int64_t>(kSection, "subscriptionDays", 30);
            Subscription sub{
                productId, orderId, p.purchaseTimeUtcSeconds, p.purchaseTimeUtcSeconds + days * 86400, {}};
            sub.receipt = SignRecord("s", sub.productId, sub.orderId, sub.purchased, sub.expires);
            m_Subscriptions.push_back(sub);
        }
    }
    // Signed now and kept with the order: what is handed over later carries this receipt.
    p.receipt = Sign(p);
    m_Unconfirmed.push_back(p);
    // On disk before the game hears of it.
    if (!Save())
        Engine::Log::Error(
            Engine::Str("store: order ", orderId, " could not be kept on disk; it is delivered anyway"));
    Engine::Log::Info(Engine::Str("store: purchase of ", productId, " completed (", orderId, ")"));
    Deliver(p);
}

void LocalInAppStore::Deliver(const StorePurchase& purchase) {
    if (!m_DeliveredThisRun.insert(purchase.orderId).second) return;
    m_Delivered[purchase.orderId] = purchase;
    m_LastDelivered = purchase.orderId;
    PurchaseCompleted.Invoke(purchase);
}

bool LocalInAppStore::ApproveDeferred(const std::string& orderId) {
    auto it = std::find_if(m_Deferred.begin(), m_Deferred.end(),
                           [&](const Deferred& d) { return d.orderId == orderId; });
    if (it == m_Deferred.end()) return false;
    Deferred d = *it;
    m_Deferred.erase(it);
    if (!Matches(d.receipt, SignRecord("d", d.productId, d.orderId, d.since, 0))) {
        // Not a payment this store took: handed over unsigned, so the game refuses it.
        Engine::Log::Error(
            Engine::Str("store: the waiting order ", d.orderId, " was not made here; refused"));
        Save();
        StorePurchase p;
        p.productId = d.productId;
        p.orderId = d.orderId;
        m_Pending.After(0, [this, p] { PurchaseCompleted.Invoke(p); });
        return true;
    }
    Complete(d.productId, d.orderId);
    return true;
}

std::vector<std::string> LocalInAppStore::DeferredOrders() const {
    std::vector<std::string> out;
    for (auto& d : m_Deferred) out.push_back(d.orderId);
    return out;
}

void LocalInAppStore::ConfirmPurchase(const std::string& orderId) {
    auto it = std::find_if(m_Unconfirmed.begin(), m_Unconfirmed.end(),
                           [&](const StorePurchase& p) { return p.orderId == orderId; });
    if (it == m_Unconfirmed.end()) {
        bool subscription = std::any_of(m_Subscriptions.begin(), m_Subscriptions.end(),
                                        [&](const Subscription& s) { return s.orderId == orderId; });
        if (!subscription) Engine::Log::Warning(Engine::Str("store: confirmed an unknown order ", orderId));
        return;
    }
    m_Unconfirmed.erase(it);
    Save();
}

void LocalInAppStore::Restore(std::function<void(bool, const std::string&)> done) {
    double seconds = ServiceSettings::Get<double>(kSection, "purchaseSeconds", 0.5);
    m_Pending.After(seconds, [this, done = std::move(done)] {
        if (!m_Initialized) {
            if (done) done(false, "The store is not ready.");
            return;
        }
        if (ServiceSettings::Get<std::string>(kSection, "restore", "ok") == "fail") {
            Engine::Log::Warning("store: restore failed");
            if (done) done(false, "Purchases could not be restored.");
            return;
        }
        const int64_t now = Engine::WallClock::UtcNowSeconds();
        auto subs = m_Subscriptions;
        for (auto& s : subs) {
            if (s.expires <= now) continue;
            StorePurchase p;
            p.productId = s.productId;
            p.orderId = s.orderId;
            p.purchaseTimeUtcSeconds = s.purchased;
            p.restored = true;
            if (auto prod = FindProduct(s.productId); prod && prod->price.known) {
                p.localPrice = prod->price.amount;
                p.localCurrency = prod->price.currencyCode;
            }
            // Only a subscription this store sold is signed; one written in by hand is refused.
            if (Matches(s.receipt, SignRecord("s", s.productId, s.orderId, s.purchased, s.expires)))
                p.receipt = Sign(p);
            PurchaseCompleted.Invoke(p);
        }
        if (done) done(true, "");
    });
}

std::string LocalInAppStore::NewOrderId() {
    static std::mt19937_64 gen{std::random_device{}()};
    char buf[80];
    std::snprintf(
        buf, sizeof buf, "LOCAL-%lld-%06llx-%llu", static_cast<long long>(Engine::WallClock::UtcNowMillis()),
        static_cast<unsigned long long>(gen() & 0xFFFFFF), static_cast<unsigned long long>(++m_OrderCounter));
    return buf;
}

bool LocalInAppStore::Save() const {
    if (m_Path.empty()) return false;
    nlohmann::json root = {{"version", kFileVersion}};
    auto& unconfirmed = root["unconfirmed"] = nlohmann::json::array();
    for (auto& p : m_Unconfirmed) unconfirmed.push_back(PurchaseJson(p));
    auto& deferred = root["deferred"] = nlohmann::json::array();
    for (auto& d : m_Deferred)
        deferred.push_back(
            {{"productId", d.productId}, {"orderId", d.orderId}, {"since", d.since}, {"receipt", d.receipt}});
    auto& subs = root["subscriptions"] = nlohmann::json::array();
    for (auto& s : m_Subscriptions)
        subs.push_back({{"productId", s.productId},
                        {"orderId", s.orderId},
                        {"purchased", s.purchased},
                        {"expires", s.expires},
                        {"receipt", s.receipt}});
    return SavedFile::Write(m_Path, root.dump(1));
}

void LocalInAppStore::Load() {
    std::string text;
    if (!SavedFile::Read(m_Path, text)) return;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error(Engine::Str("store: ", m_Path,
                                       " is not readable JSON; kept as .bad, starting with no open orders"));
        SavedFile::KeepAside(m_Path);
        return;
    }
    size_t skipped = 0;
    for (auto& j : root.value("unconfirmed", nlohmann::json::array())) {
        try {
            StorePurchase p;
            p.productId = j.at("productId").get<std::string>();
            p.orderId = j.at("orderId").get<std::string>();
            p.localPrice = j.value("localPrice", 0.0);
            p.localCurrency = j.value("localCurrency", "");
            p.purchaseTimeUtcSeconds = j.value("purchaseTime", int64_t{0});
            p.receipt = j.value("receipt", "");
            if (p.productId.empty() || p.orderId.empty()) throw std::invalid_argument("empty id");
            m_Unconfirmed.push_back(p);
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    for (auto& j : root.value("deferred", nlohmann::json::array())) {
        try {
            m_Deferred.push_back({j.at("productId").get<std::string>(), j.at("orderId").get<std::string>(),
                                  j.value("since", int64_t{0}), j.value("receipt", "")});
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    for (auto& j : root.value("subscriptions", nlohmann::json::array())) {
        try {
            m_Subscriptions.push_back({j.at("productId").get<std::string>(),
                                       j.at("orderId").get<std::string>(), j.value("purchased", int64_t{0}),
                                       j.value("expires", int64_t{0}), j.value("receipt", "")});
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    if (skipped) {
        Engine::Log::Warning(Engine::Str("store: skipped ", skipped, " unreadable records in ", m_Path,
                                         " (copy kept as .bad)"));
        SavedFile::KeepAside(m_Path);
    }
}

}  // namespace Services
