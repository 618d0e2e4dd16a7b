/*
 * Plays the part of the phone's store: settings decide prices, delays and outcomes, while orders
 * and subscriptions are kept as signed records in a JSON file. The constructor gets the key before
 * the records, because receipts are made and checked with it. A purchase runs from Purchase
 * through a delayed Finish to Complete, which signs, saves and then delivers; a pending one waits
 * in m_Deferred until ApproveDeferred completes it. Orders stay in m_Unconfirmed until
 * ConfirmPurchase, and Initialize hands over again what is left there. m_Pending carries the
 * delayed steps.
 */
#include "services/store/LocalInAppStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/JsonInteger.h"
#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/ServiceSettings.h"
#include "services/device/SavedFile.h"

namespace Services {
namespace {
constexpr const char* kSection = "store";
constexpr const char* kFile = "purchases.json";
constexpr const char* kKeyFile = "key";
// Where earlier versions kept both, inside the save folder.
constexpr const char* kLegacyFile = "store_purchases.json";
constexpr const char* kLegacyKeyFile = "store_key";
// The placeholder becomes the save folder's own name: a save in /data/game keeps its store state
// in /data/game.store.
constexpr const char* kDefaultFolder = "{save}.store";
// Save writes this into the file; Parse reads the records field by field without looking at it.
constexpr int kFileVersion = 3;

// The high half of each byte comes first, so the byte 10 becomes "0a". ReadKey accepts only this
// lower-case form. The loop takes unsigned chars because a negative char would index outside the
// table.
std::string Hex(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

// The reason matters only for a purchase that does not go through; a bare "fail" keeps
// PaymentDeclined and an empty message.
struct Outcome {
    std::string kind = "complete";  // complete, cancel, fail, pending
    PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
    std::string message;
};

// Later assignments win: defaultOutcome, then the product's entry in "outcomes", then an override
// for "*", then an override for the product itself. With gems set to "cancel" in the settings and
// "*" overridden with "fail", buying gems fails; a further override of gems with "complete" lets
// it through.
Outcome OutcomeFor(const std::string& productId, const std::map<std::string, std::string>& overrides) {
    auto section = ServiceSettings::Section(kSection);
    nlohmann::json entry = section.value("defaultOutcome", nlohmann::json("complete"));
    auto outcomes = section.value("outcomes", nlohmann::json::object());
    if (outcomes.is_object() && outcomes.contains(productId)) entry = outcomes[productId];
    if (auto all = overrides.find("*"); all != overrides.end()) entry = all->second;
    if (auto it = overrides.find(productId); it != overrides.end()) entry = it->second;
    Outcome o;
    if (entry.is_string()) {
        // A string sets only the kind. Overrides are strings, so a chosen reason or message can
        // come only from an object in the settings.
        o.kind = entry.get<std::string>();
    } else if (entry.is_object()) {
        // An object without "outcome" counts as a failure, whereas an entry that is neither a
        // string nor an object leaves the default, "complete".
        o.kind = entry.value("outcome", std::string("fail"));
        std::string reason = entry.value("reason", std::string("PaymentDeclined"));
        // An unknown reason leaves PaymentDeclined in place, since the parser writes to its output
        // only on a match.
        if (!ParsePurchaseFailureReason(reason, o.reason))
            Engine::Log::Warning(
                Engine::Str("store: unknown failure reason \"", reason, "\" for ", productId));
        o.message = entry.value("message", std::string());
    }
    // "duplicate" is a further accepted kind: Finish completes the order and then hands it over a
    // second time. A misspelt kind ends as a failure, so it does not turn into a completed
    // payment.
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

// With two decimals, a decimal comma and the symbol "€" placed after, 4.99 becomes "4,99 €"; an
// empty currency object gives "$4.99". No thousands separators are added, so the one point in the
// number is the only character the replacement can hit.
std::string FormatAmount(double amount, const nlohmann::json& currency) {
    int decimals = std::clamp(currency.value("decimals", 2), 0, 4);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, amount);
    std::string number = buf;
    if (currency.value("decimalComma", false)) std::replace(number.begin(), number.end(), '.', ',');
    std::string symbol = currency.value("symbol", std::string("$"));
    return currency.value("symbolAfter", false) ? number + " " + symbol : symbol + number;
}

// The result is 64 hex digits, as HMAC-SHA256 gives 32 bytes. The buffer is sized for the largest
// digest, so `len` decides how much of it is used.
std::string MacWith(const std::string& key, const std::string& message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &len);
    return Hex(std::string(reinterpret_cast<const char*>(mac), len));
}

// A key file's 64 hex digits as 32 bytes, or "" when it does not read.
std::string ReadKey(const std::string& path) {
    std::string text;
    // Length and digits are checked first, so std::stoi below cannot throw. A single upper-case
    // digit already makes the key unreadable, and LoadOrMakeKey then replaces it.
    if (path.empty() || !SavedFile::Read(path, text) || text.size() != 64 ||
        text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return {};
    std::string key;
    // Two digits make one byte: "0a" gives 10 and "ff" gives 255.
    for (size_t i = 0; i < text.size(); i += 2)
        key += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return key;
}

// The restored flag is left out although the receipt covers it. That works because the orders kept
// in the lists have it false, which is also its value after a reload. The names here must match
// those Parse reads.
nlohmann::json PurchaseJson(const StorePurchase& p) {
    return {{"productId", p.productId},
            {"orderId", p.orderId},
            {"localPrice", p.localPrice},
            {"localCurrency", p.localCurrency},
            {"purchaseTime", p.purchaseTimeUtcSeconds},
            {"receipt", p.receipt}};
}
}  // namespace

// The phone keeps the store's state out of the game's reach; this stand-in keeps it in a folder of
// its own beside the save ("stateFolder", "{save}" standing for the save folder's name).
std::string LocalInAppStore::StateFolder() {
    const std::string& save = Engine::Application::persistentDataPath();
    if (save.empty()) return {};
    // "/data/game/" has an empty last part, so it is dropped; both spellings of the path then lead
    // to the same state folder.
    std::filesystem::path dir = std::filesystem::path(save).lexically_normal();
    if (dir.filename().empty()) dir = dir.parent_path();
    std::string name = ServiceSettings::Get<std::string>(kSection, "stateFolder", kDefaultFolder);
    // The name is joined to the save folder's parent, where a slash or a dot name would point to
    // some other place.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        Engine::Log::Warning(Engine::Str("store: the state folder \"", name, "\" is not a plain name; using ",
                                         kDefaultFolder));
        name = kDefaultFolder;
    }
    for (size_t at; (at = name.find("{save}")) != std::string::npos;)
        name.replace(at, 6, dir.filename().string());
    return (dir.parent_path() / name).string();
}

LocalInAppStore::LocalInAppStore() {
    const std::string folder = StateFolder();
    // Without a save folder both paths stay empty and the store runs from memory: the key is not
    // written and Save returns false.
    if (!folder.empty()) {
        m_Path = (std::filesystem::path(folder) / kFile).string();
        m_KeyPath = (std::filesystem::path(folder) / kKeyFile).string();
        if (!Engine::SafeFile::MakeFolders(folder))
            Engine::Log::Error(Engine::Str("store: cannot make ", folder, ": ", std::strerror(errno)));
    }
    const bool freshKey = LoadOrMakeKey();
    // Taken before Load, so it tells whether the file was there at the start, whatever Load then
    // does with a damaged one.
    const bool known = !m_Path.empty() && std::filesystem::exists(m_Path);
    Load(m_Path);
    // With no state file yet, the old records are looked for. With a state file but a new key, the
    // loaded receipts would all fail their checks, hence the second branch.
    if (!known) {
        MoveFromSaveFolder();
    } else if (freshKey && (!m_Unconfirmed.empty() || !m_Deferred.empty() || !m_Subscriptions.empty())) {
        // The orders are the store's own; only the key went. What it took is signed again.
        Engine::Log::Warning(Engine::Str("store: the receipt key was lost; ",
                                         m_Unconfirmed.size() + m_Deferred.size() + m_Subscriptions.size(),
                                         " open records are signed with the new one"));
        SignAllAgain();
        Save();
    }
    // A key left in the save folder would sign orders for anyone who reads it.
    const std::string legacyKey = SavedFile::PathInPersistent(kLegacyKeyFile);
    // The old key goes only once the new state file exists; after a move that could not be saved,
    // the next try still needs it to check the old records. symlink_status looks at the link
    // itself, so a link whose target is gone counts too.
    if (!legacyKey.empty() && std::filesystem::exists(std::filesystem::symlink_status(legacyKey)) &&
        !m_Path.empty() && std::filesystem::exists(m_Path)) {
        // The error_code form keeps a failed delete from throwing out of the constructor; the next
        // start tries again.
        std::error_code ec;
        std::filesystem::remove(legacyKey, ec);
    }
}

// Saves of earlier versions kept the key and the orders in the save folder. Once, at the first
// start with a folder of its own, the records that check out with that key come along (signed
// again); the rest are set aside. Then the old key goes, so it signs nothing more.
void LocalInAppStore::MoveFromSaveFolder() {
    const std::string legacyPath = SavedFile::PathInPersistent(kLegacyFile);
    if (m_Path.empty() || legacyPath.empty()) return;
    std::string text;
    if (!SavedFile::Read(legacyPath, text)) {
        Save();  // marks the move as done
        return;
    }
    // Stays empty when the old key is missing or does not read. Each record below is then refused,
    // since nothing can show where it came from.
    const std::string oldKey = ReadKey(SavedFile::PathInPersistent(kLegacyKeyFile));
    Records old = Parse(text, legacyPath);
    size_t moved = 0, refused = 0;
    for (auto& p : old.unconfirmed) {
        // The old receipt is checked over the record as it was saved, then replaced, because from
        // here on VerifyReceipt knows only the new key.
        if (!oldKey.empty() && Matches(p.receipt, SignWith(oldKey, p))) {
            p.receipt = Sign(p);
            m_Unconfirmed.push_back(p);
            ++moved;
        } else {
            // Save writes m_SetAside as well, so a refused payment stays on record without being
            // delivered.
            m_SetAside.push_back(p);
            ++refused;
        }
    }
    for (auto& d : old.deferred) {
        // A waiting order has a single time, so the second number in its signed text is 0. The
        // places that sign or check kind "d" must all pass the same 0.
        if (!oldKey.empty() &&
            Matches(d.receipt, MacWith(oldKey, RecordText("d", d.productId, d.orderId, d.since, 0)))) {
            d.receipt = SignRecord("d", d.productId, d.orderId, d.since, 0);
            m_Deferred.push_back(d);
            ++moved;
        } else {
            ++refused;
        }
    }
    for (auto& sub : old.subscriptions) {
        if (!oldKey.empty() &&
            Matches(sub.receipt, MacWith(oldKey, RecordText("s", sub.productId, sub.orderId, sub.purchased,
                                                            sub.expires)))) {
            sub.receipt = SignRecord("s", sub.productId, sub.orderId, sub.purchased, sub.expires);
            m_Subscriptions.push_back(sub);
            ++moved;
        } else {
            ++refused;
        }
    }
    // The new file must be on disk before the old one is deleted, or a failure in between would
    // lose the records. When the save fails, the moved records still serve this run and the old
    // file stays for the retry.
    if (!Save()) return;  // tried again at the next start
    Engine::Log::Info(Engine::Str("store: ", moved, " records moved out of the save folder"));
    if (refused)
        Engine::Log::Error(
            Engine::Str("store: ", refused, " records in the save folder do not check out; set aside"));
    std::error_code ec;
    std::filesystem::remove(legacyPath, ec);
}

// Changes the receipts in memory only; the caller has to save. Records in m_SetAside keep the
// receipts they came with, as they are not delivered.
void LocalInAppStore::SignAllAgain() {
    for (auto& p : m_Unconfirmed) p.receipt = Sign(p);
    for (auto& d : m_Deferred) d.receipt = SignRecord("d", d.productId, d.orderId, d.since, 0);
    for (auto& sub : m_Subscriptions)
        sub.receipt = SignRecord("s", sub.productId, sub.orderId, sub.purchased, sub.expires);
}

// The signing key of this store, in its own folder (owner only): a receipt made when a payment is
// made still checks out when the payment is handed over again at a later start. True when the key
// is new (first start, or the file went missing or does not read).
bool LocalInAppStore::LoadOrMakeKey() {
    m_ReceiptKey = ReadKey(m_KeyPath);
    if (!m_ReceiptKey.empty()) return false;
    // ReadKey gives the same empty result for a missing and for an unreadable file. This tells
    // them apart, so that a first start logs no error.
    const bool existed = !m_KeyPath.empty() && std::filesystem::exists(m_KeyPath);
    unsigned char key[32];
    // RAND_bytes reports success with 1. On any other result the bytes come from
    // std::random_device, so the store still gets a key.
    if (RAND_bytes(key, sizeof key) != 1) {
        std::random_device rd;
        for (auto& b : key) b = static_cast<unsigned char>(rd());
    }
    // The length is passed because a key byte may be zero, which would end a plain C string early.
    m_ReceiptKey.assign(reinterpret_cast<const char*>(key), sizeof key);
    // Wipes the stack copy; a plain memset on a buffer that is not read again may be dropped by
    // the compiler.
    OPENSSL_cleanse(key, sizeof key);
    // Without a folder the key lasts for this run only.
    if (m_KeyPath.empty()) return true;
    if (existed) Engine::Log::Error("store: the receipt key does not read; a new one is made");
    if (!SavedFile::WritePrivate(m_KeyPath, Hex(m_ReceiptKey)))
        Engine::Log::Error(
            "store: the receipt key could not be kept; open orders are signed again at the next start");
    return true;
}

std::string LocalInAppStore::Mac(const std::string& message) const {
    return MacWith(m_ReceiptKey, message);
}

// The exact text a payment's receipt covers. Product gems, order A1, price 4.99 in EUR at time
// 1000 gives six lines: gems, A1, 4.990000, EUR, 1000 and n (r when restored). Changing a field,
// the order or the number format makes the receipts already on disk fail.
std::string LocalInAppStore::PurchaseText(const StorePurchase& p) {
    char price[64];
    // A fixed six decimals gives the price one spelling, so it reads the same before saving and
    // after loading.
    std::snprintf(price, sizeof price, "%.6f", p.localPrice);
    return p.productId + "\n" + p.orderId + "\n" + price + "\n" + p.localCurrency + "\n" +
           std::to_string(p.purchaseTimeUtcSeconds) + (p.restored ? "\nr" : "\nn");
}

// The kind comes first: "d" for a waiting order with its start time and 0, "s" for a subscription
// with its purchase and expiry times. A receipt of one kind therefore does not check out as the
// other, even for the same product and order. Order A1 for gems, waiting since 1000, gives the
// lines d, gems, A1, 1000 and 0.
std::string LocalInAppStore::RecordText(const std::string& kind, const std::string& productId,
                                        const std::string& orderId, int64_t a, int64_t b) {
    return kind + "\n" + productId + "\n" + orderId + "\n" + std::to_string(a) + "\n" + std::to_string(b);
}

// Takes the key as an argument because MoveFromSaveFolder has to check receipts made with the old
// key, while Sign uses the store's own.
std::string LocalInAppStore::SignWith(const std::string& key, const StorePurchase& p) {
    return MacWith(key, PurchaseText(p));
}

std::string LocalInAppStore::Sign(const StorePurchase& p) const {
    return Mac(PurchaseText(p));
}

std::string LocalInAppStore::SignRecord(const std::string& kind, const std::string& productId,
                                        const std::string& orderId, int64_t a, int64_t b) const {
    return Mac(RecordText(kind, productId, orderId, a, b));
}

// CRYPTO_memcmp takes the same time wherever the texts differ. It reads the same number of bytes
// from both, so the sizes must be compared first; an empty receipt fails right there.
bool LocalInAppStore::Matches(const std::string& given, const std::string& expected) {
    return given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

// The receipt is worked out anew from the fields as they are now, so a change to the product,
// order, price, currency, time or restored flag after signing makes this false.
bool LocalInAppStore::VerifyReceipt(const StorePurchase& purchase) const {
    return Matches(purchase.receipt, Sign(purchase));
}

std::string LocalInAppStore::FormatPrice(double amount) const {
    auto currency = ServiceSettings::Section(kSection).value("currency", nlohmann::json::object());
    // A currency setting of the wrong type counts as empty, and FormatAmount then uses its own
    // defaults.
    if (!currency.is_object()) currency = nlohmann::json::object();
    return FormatAmount(amount, currency);
}

// An empty outcome removes the override, so the settings count again. The word itself is not
// checked here but in OutcomeFor when the purchase ends, so a change made while a purchase is
// under way still affects it.
void LocalInAppStore::SetOutcome(const std::string& productId, const std::string& outcome) {
    if (outcome.empty())
        m_OutcomeOverrides.erase(productId);
    else
        m_OutcomeOverrides[productId] = outcome;
}

// Uses the copy that Deliver keeps, and goes past its once-per-run check. Confirming an order does
// not remove that copy, so a confirmed order can be replayed too. False when Deliver has not
// handled the order in this run.
bool LocalInAppStore::Replay(const std::string& orderId) {
    auto it = m_Delivered.find(orderId);
    if (it == m_Delivered.end()) return false;
    StorePurchase p = it->second;
    Engine::Log::Warning(Engine::Str("store: order ", orderId, " handed over again"));
    m_Pending.After(0, [this, p] { PurchaseCompleted.Invoke(p); });
    return true;
}

// The receipt has the right length but is not the MAC of these fields, so VerifyReceipt returns
// false for it. The order enters none of the lists: it is not saved, and a later start does not
// deliver it.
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

// Tries a usable price from the settings, then the reference price converted at the currency's
// rate; if neither is there, `known` stays false.
LocalPrice LocalInAppStore::PriceFor(const ProductDefinition& def) {
    auto section = ServiceSettings::Section(kSection);
    auto currency = section.value("currency", nlohmann::json::object());
    if (!currency.is_object()) currency = nlohmann::json::object();
    LocalPrice price;
    auto prices = section.value("prices", nlohmann::json::object());
    if (prices.is_object() && prices.contains(def.id)) {
        const auto& p = prices[def.id];
        // An amount of 0 is a known price here, while a reference price of 0 below means there is
        // none.
        if (p.is_object() && p.contains("amount") && p["amount"].is_number() &&
            p["amount"].get<double>() >= 0) {
            price.known = true;
            price.amount = p["amount"].get<double>();
            // An entry may name its own currency code, but unless it also brings its own text, the
            // symbol and decimals still come from the shared currency setting.
            price.currencyCode = p.value("currency", currency.value("code", std::string("USD")));
            price.text = p.value("text", FormatAmount(price.amount, currency));
            return price;
        }
        // Falls through to the reference price, so a bad entry does not by itself leave the
        // product without one.
        Engine::Log::Warning(
            Engine::Str("store: the price of ", def.id, " in the settings has no amount; ignored"));
    }
    if (def.referencePriceUsd > 0) {
        double rate = currency.value("rate", 1.0);
        int decimals = std::clamp(currency.value("decimals", 2), 0, 4);
        // Rounds to the currency's decimals, so that the amount agrees with its text. A reference
        // price of 4.99 at rate 0.92 with two decimals is 4.5908; times 100 and rounded it is 459,
        // which gives 4.59.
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
        // A product listed as unavailable still enters the catalogue and can be found; only buying
        // it is refused.
        if (unavailable.is_array())
            for (auto& u : unavailable)
                if (u.is_string() && u.get<std::string>() == def.id) p.availableToPurchase = false;
        // An id already in the catalogue is replaced as a whole, including a freshly worked out
        // price.
        m_Products[def.id] = p;
    }
}

void LocalInAppStore::Initialize(const std::vector<ProductDefinition>& products,
                                 std::function<void(bool, const std::string&)> done) {
    double seconds = ServiceSettings::Get<double>(kSection, "initializeSeconds", 0.2);
    // The products and the callback are captured by value, because the caller's own may be gone
    // when this runs.
    m_Pending.After(seconds, [this, products, done = std::move(done)] {
        // A failed start leaves m_Initialized as it was, so on a store that has not started,
        // Purchase goes on answering StoreUnavailable.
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
        // Called before any delivery below, so the game learns that the store is ready before old
        // payments arrive.
        if (done) done(true, "");
        // Approvals that came while the game was away complete now; then every payment the game
        // has not confirmed is handed over again, once in this run.
        if (ServiceSettings::Get<double>(kSection, "deferredSeconds", -1.0) < 0) {
            // A copy, because ApproveDeferred erases from m_Deferred while this loop runs.
            auto waiting = m_Deferred;
            for (auto& d : waiting) ApproveDeferred(d.orderId);
        }
        // Orders approved just above are in m_Unconfirmed by now as well, but Complete has already
        // delivered them and Deliver skips the repeat.
        m_Pending.After(0, [this] {
            // Again a copy: SetAside erases from m_Unconfirmed, and a listener may confirm an
            // order during its delivery. The copy also lets Deliver use an order that has just
            // been set aside.
            auto list = m_Unconfirmed;
            for (auto& p : list) {
                if (!VerifyReceipt(p)) SetAside(p.orderId);
                Deliver(p);
            }
        });
    });
}

void LocalInAppStore::AddProducts(const std::vector<ProductDefinition>& products,
                                  std::function<void(bool, const std::string&)> done) {
    m_Pending.After(0, [this, products, done = std::move(done)] {
        // Checked when the callback runs, so what counts is the store's state then and not at the
        // time of the call.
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

// The expiry second itself no longer counts as active, the same limit Restore uses. Expired
// records stay in the list and a product may have several, so one that still runs is enough.
bool LocalInAppStore::SubscriptionActive(const std::string& productId) const {
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    for (auto& s : m_Subscriptions)
        if (s.productId == productId && s.expires > now) return true;
    return false;
}

// Tests the same conditions as Purchase. Change both together, or the game would offer products
// that Purchase then refuses.
bool LocalInAppStore::CanPurchase(const std::string& productId) const {
    auto it = m_Products.find(productId);
    return m_Initialized && m_InFlight.empty() && it != m_Products.end() && it->second.availableToPurchase &&
           !(it->second.definition.type == ProductType::Subscription && SubscriptionActive(productId));
}

// Reached through m_Pending, from a refusal or from Finish, so the game does not get the failure
// inside its own call to Purchase.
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
    // The order of the checks decides which reason is given when several apply: an unknown product
    // asked for during another purchase is answered with AnotherPurchaseInProgress. The catalogue
    // check must also come before the subscription check, which reads through `it`.
    if (!m_Initialized) return refuse(PurchaseFailureReason::StoreUnavailable, "The store is not ready.");
    if (!m_InFlight.empty())
        return refuse(PurchaseFailureReason::AnotherPurchaseInProgress, "Another purchase is in progress.");
    if (it == m_Products.end() || !it->second.availableToPurchase)
        return refuse(PurchaseFailureReason::ProductUnavailable, "This product is not available.");
    if (it->second.definition.type == ProductType::Subscription && SubscriptionActive(productId))
        return refuse(PurchaseFailureReason::AlreadyOwned, "This subscription is already active.");

    // Blocks further purchases until Finish clears it. An empty string means free, which works
    // because AddDefinitions lets no product with an empty id into the catalogue.
    m_InFlight = productId;
    double seconds = ServiceSettings::Get<double>(kSection, "purchaseSeconds", 0.5);
    m_Pending.After(seconds, [this, productId] { Finish(productId); });
}

void LocalInAppStore::Finish(const std::string& productId) {
    // Cleared before any notice goes out, so a listener can start the next purchase from within
    // its callback.
    m_InFlight.clear();
    Outcome o = OutcomeFor(productId, m_OutcomeOverrides);
    if (o.kind == "cancel")
        return Fail(productId, PurchaseFailureReason::UserCancelled,
                    o.message.empty() ? "The player cancelled." : o.message);
    if (o.kind == "fail") return Fail(productId, o.reason, o.message);
    const std::string orderId = NewOrderId();
    if (o.kind == "pending") {
        // Neither price nor expiry is recorded for a waiting order; Complete takes the price and
        // the time of the day it is approved.
        Deferred d{productId, orderId, Engine::WallClock::UtcNowSeconds(), {}};
        d.receipt = SignRecord("d", d.productId, d.orderId, d.since, 0);
        m_Deferred.push_back(d);
        // Saved before the notice, so that the waiting order can be found again at the next start.
        Save();
        Engine::Log::Info(
            Engine::Str("store: purchase of ", productId, " waits for approval (", orderId, ")"));
        PurchaseDeferred.Invoke(productId);
        double after = ServiceSettings::Get<double>(kSection, "deferredSeconds", -1.0);
        // With a negative value, the default, no timer is set: the order waits for a call to
        // ApproveDeferred or for the next Initialize.
        if (after >= 0) m_Pending.After(after, [this, orderId] { ApproveDeferred(orderId); });
        return;
    }
    Complete(productId, orderId);
    // Complete has just put the signed order into m_Delivered. The second copy goes straight to
    // PurchaseCompleted, as Deliver would drop it as a repeat.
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
    // A waiting order may be approved when its product is not in the catalogue; it then goes
    // through with price 0 and no currency.
    if (it != m_Products.end()) {
        if (it->second.price.known) {
            p.localPrice = it->second.price.amount;
            p.localCurrency = it->second.price.currencyCode;
        } else if (it->second.definition.referencePriceUsd > 0) {
            // Without a local price the reference price is reported as it is, in dollars and with
            // no rate applied.
            p.localPrice = it->second.definition.referencePriceUsd;
            p.localCurrency = "USD";
        }
        if (it->second.definition.type == ProductType::Subscription) {
            int64_t days = ServiceSettings::Get<int64_t>(kSection, "subscriptionDays", 30);
            // A day is 86400 seconds: bought at 1000 with 30 days, the subscription runs until
            // 1000 + 2592000 = 2593000.
            Subscription sub{
                productId, orderId, p.purchaseTimeUtcSeconds, p.purchaseTimeUtcSeconds + days * 86400, {}};
            // The subscription gets a receipt of its own, because Restore has to check it long
            // after the payment was confirmed and left m_Unconfirmed.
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
    // `second` is false when the order id is already in the set, so a repeated call in the same
    // run does nothing. The order is marked and copied before listeners run, so a listener that
    // calls Replay already finds it.
    if (!m_DeliveredThisRun.insert(purchase.orderId).second) return;
    m_Delivered[purchase.orderId] = purchase;
    m_LastDelivered = purchase.orderId;
    PurchaseCompleted.Invoke(purchase);
}

// An open order whose receipt does not check out with the store's own key was not made here: it
// is handed over this once (the game refuses and says so), then kept aside, out of the deliveries.
void LocalInAppStore::SetAside(const std::string& orderId) {
    auto it = std::find_if(m_Unconfirmed.begin(), m_Unconfirmed.end(),
                           [&](const StorePurchase& p) { return p.orderId == orderId; });
    if (it == m_Unconfirmed.end()) return;
    Engine::Log::Error(Engine::Str("store: the open order ", orderId, " was not signed here; set aside"));
    // The copy has to come before the erase, which makes `it` invalid.
    m_SetAside.push_back(*it);
    m_Unconfirmed.erase(it);
    Save();
}

// True says only that the order was waiting; one that is refused for its receipt returns true as
// well.
bool LocalInAppStore::ApproveDeferred(const std::string& orderId) {
    auto it = std::find_if(m_Deferred.begin(), m_Deferred.end(),
                           [&](const Deferred& d) { return d.orderId == orderId; });
    if (it == m_Deferred.end()) return false;
    // The copy outlives the erase. The order leaves m_Deferred before Complete runs, so the single
    // save there writes it as unconfirmed and no longer as waiting; otherwise the next start would
    // complete it a second time.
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
        // Bypasses Deliver and m_Unconfirmed, so this order cannot be replayed and does not come
        // back at a later start.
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
        // A restored subscription carries the order id of its first payment, which may have been
        // confirmed long ago. Confirming it again is expected and gives no warning.
        bool subscription = std::any_of(m_Subscriptions.begin(), m_Subscriptions.end(),
                                        [&](const Subscription& s) { return s.orderId == orderId; });
        if (!subscription) Engine::Log::Warning(Engine::Str("store: confirmed an unknown order ", orderId));
        return;
    }
    // Only the open order goes. The subscription record and the copy for Replay stay.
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
        // A copy, since a listener may set off something that changes m_Subscriptions while the
        // loop runs.
        auto subs = m_Subscriptions;
        for (auto& s : subs) {
            if (s.expires <= now) continue;
            StorePurchase p;
            p.productId = s.productId;
            p.orderId = s.orderId;
            p.purchaseTimeUtcSeconds = s.purchased;
            // Must be set before signing, because the receipt covers it. The restored purchase
            // therefore has another receipt than the first payment, though both share the order
            // id.
            p.restored = true;
            // Subscription records hold no price, so this is the catalogue's present price and not
            // what was paid.
            if (auto prod = FindProduct(s.productId); prod && prod->price.known) {
                p.localPrice = prod->price.amount;
                p.localCurrency = prod->price.currencyCode;
            }
            // Only a subscription this store sold is signed; one written in by hand is refused.
            if (Matches(s.receipt, SignRecord("s", s.productId, s.orderId, s.purchased, s.expires)))
                p.receipt = Sign(p);
            // Sent directly, because Deliver would drop an order already delivered in this run. A
            // record whose own receipt fails goes out with an empty one.
            PurchaseCompleted.Invoke(p);
        }
        if (done) done(true, "");
    });
}

// Joins the time in milliseconds, 24 random bits as six hex digits and a counter, which tells
// apart orders made in the same millisecond. An id looks like LOCAL-1700000000000-00a3f1-1. The
// longest possible is 6 + 20 + 1 + 6 + 1 + 20 = 54 characters, which fits the buffer.
std::string LocalInAppStore::NewOrderId() {
    static std::mt19937_64 gen{std::random_device{}()};
    char buf[80];
    std::snprintf(
        buf, sizeof buf, "LOCAL-%lld-%06llx-%llu", static_cast<long long>(Engine::WallClock::UtcNowMillis()),
        static_cast<unsigned long long>(gen() & 0xFFFFFF), static_cast<unsigned long long>(++m_OrderCounter));
    return buf;
}

// Writes the complete state each time. The catalogue, the overrides and the orders delivered in
// this run are not part of it and start empty at the next launch.
bool LocalInAppStore::Save() const {
    if (m_Path.empty()) return false;
    nlohmann::json root = {{"version", kFileVersion}};
    // The references into `root` stay valid while more keys are added, because nlohmann::json
    // keeps an object's members in a std::map.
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
    auto& aside = root["setAside"] = nlohmann::json::array();
    for (auto& p : m_SetAside) aside.push_back(PurchaseJson(p));
    return SavedFile::WritePrivate(m_Path, root.dump(1));
}

LocalInAppStore::Records LocalInAppStore::Parse(const std::string& text, const std::string& path) {
    Records out;
    // Open orders are few; a file past these is damaged or forged.
    static const Engine::JsonBounds kBounds{4 << 20, 4, 200000};
    std::string why;
    nlohmann::json root = kBounds.Parse(text, &why);
    // Valid JSON that is not an object, such as a list, gets its reason here, so the one test of
    // `why` below covers this case too.
    if (!root.is_discarded() && !root.is_object()) why = "is not a JSON object";
    if (!why.empty()) {
        Engine::Log::Error(
            Engine::Str("store: ", path, " ", why, "; kept as .bad, starting with no open orders"));
        SavedFile::KeepAside(path);
        return out;
    }
    size_t skipped = 0;
    // Each record has its own try, so one with a missing id or a wrong type is counted and left
    // out while the others still load. The remaining fields may be absent; a missing receipt
    // becomes empty and fails the later check.
    auto purchases = [&](const char* name, std::vector<StorePurchase>& into) {
        for (auto& j : root.value(name, nlohmann::json::array())) {
            try {
                StorePurchase p;
                p.productId = j.at("productId").get<std::string>();
                p.orderId = j.at("orderId").get<std::string>();
                p.localPrice = j.value("localPrice", 0.0);
                p.localCurrency = j.value("localCurrency", "");
                p.purchaseTimeUtcSeconds = Engine::JsonInteger(j, "purchaseTime", int64_t{0});
                p.receipt = j.value("receipt", "");
                if (p.productId.empty() || p.orderId.empty()) throw std::invalid_argument("empty id");
                into.push_back(p);
            } catch (const std::exception&) {
                ++skipped;
            }
        }
    };
    purchases("unconfirmed", out.unconfirmed);
    purchases("setAside", out.setAside);
    for (auto& j : root.value("deferred", nlohmann::json::array())) {
        try {
            // The values follow the order of the fields in Deferred: product, order, time,
            // receipt. The subscriptions below are filled by position in the same way.
            out.deferred.push_back({j.at("productId").get<std::string>(), j.at("orderId").get<std::string>(),
                                    Engine::JsonInteger(j, "since", int64_t{0}), j.value("receipt", "")});
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    for (auto& j : root.value("subscriptions", nlohmann::json::array())) {
        try {
            out.subscriptions.push_back(
                {j.at("productId").get<std::string>(), j.at("orderId").get<std::string>(),
                 Engine::JsonInteger(j, "purchased", int64_t{0}),
                 Engine::JsonInteger(j, "expires", int64_t{0}), j.value("receipt", "")});
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    if (skipped) {
        Engine::Log::Warning(
            Engine::Str("store: skipped ", skipped, " unreadable records in ", path, " (copy kept as .bad)"));
        // The next Save writes only the records that were read, so the skipped ones survive in
        // this copy alone.
        SavedFile::KeepAside(path);
    }
    return out;
}

// Replaces all four lists, or leaves them untouched when the file cannot be read. Receipts are not
// checked here: Initialize, ApproveDeferred and Restore do that when they use a record.
void LocalInAppStore::Load(const std::string& path) {
    std::string text;
    if (!SavedFile::Read(path, text)) return;
    Records r = Parse(text, path);
    m_Unconfirmed = std::move(r.unconfirmed);
    m_Deferred = std::move(r.deferred);
    m_Subscriptions = std::move(r.subscriptions);
    m_SetAside = std::move(r.setAside);
}

}  // namespace Services
