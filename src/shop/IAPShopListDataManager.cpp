/*
 * Keeps the purchase counts of the shop rows in the preferences and picks the rows to show from
 * the shop table and those counts. LoadShopInfo has to run first, as it fills both the counts and
 * iapShopList; lookups through iapShopList find nothing before it, while the other selectors ask
 * the table again on each call. RecordPurchase raises the counts, and the limited rows drop out of
 * the selections once their limit is reached. The free diamond record has its own pair of methods,
 * one for the day change and one for the claim.
 */
#include "shop/IAPShopListDataManager.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPModels.h"
#include "themes/vibe/VibeThemeManager.h"

namespace DrelkGame {

namespace {
constexpr const char* kShopInfoKey = "SHOP_INFO";
constexpr const char* kShopAdInfoKey = "SHOP_Ad_INFO";
constexpr const char* kLivesKey = "SHOP_LIVES_INFO";
constexpr const char* kTodayKey = "shop_today_purchase_date";
// Seconds between a free claim and the next free time; taken off that time again to find when the
// claim was made.
constexpr int64_t kFreeAdPause = 600;

// True only when the whole text is one decimal number: "12" and "-5" pass, while "", "+5", " 5"
// and "12a" fail. On "12a" the 12 has already been written to out, so a caller must not use out
// after false.
bool ParseInt64(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// Written before the change returns (inside a grant, at the grant's one save).
void SavePreferences() {
    Engine::Preferences::Save();
}

// Keeps a saved text that cannot be read under "<key>.unreadable", so it is never lost.
void KeepAside(const char* key, const std::string& text, const std::string& why) {
    Engine::Log::Error(Engine::Str("IAPShopListDataManager: \"", key, "\" cannot be read (", why,
                                   "); kept as \"", key, ".unreadable\""));
    Engine::Preferences::SetString(std::string(key) + ".unreadable", text);
}
}  // namespace

// Gives an empty list when the component or the table is absent. The rows belong to the table, and
// callers check each pointer for null.
std::vector<const DRShop*> IAPShopListDataManager::TableRows() const {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* shop = tables ? tables->GetDataTable<DRShop>() : nullptr;
    return shop ? shop->GetAllDataRows() : std::vector<const DRShop*>{};
}

void IAPShopListDataManager::LoadShopInfo() {
    if (Engine::Preferences::HasKey(kShopInfoKey)) {
        const std::string text = Engine::Preferences::GetString(kShopInfoKey);
        // With exceptions off, broken JSON comes back as a discarded value, which is no object and
        // so takes the KeepAside path below.
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        // Read into a local map first: one bad entry rejects the whole text, and shopInfos never
        // holds half of it.
        std::map<int32_t, ShopInfo> read;
        bool ok = j.is_object();
        if (ok) {
            for (auto& [key, value] : j.items()) {
                int64_t id = 0;
                if (!ParseInt64(key, id) || !value.is_object()) {
                    ok = false;
                    break;
                }
                ShopInfo info;
                info.id = static_cast<int32_t>(id);
                info.purchaseCount = value.value("purchaseCount", 0);
                info.todayPurchaseCount = value.value("todayPurchaseCount", 0);
                read[info.id] = info;
            }
        }
        if (ok)
            shopInfos = std::move(read);
        else
            KeepAside(kShopInfoKey, text, "not an object of shop records");
    }
    // Appends without clearing, so a second call would list each row twice.
    for (const DRShop* row : TableRows()) {
        if (!row) continue;
        iapShopList.push_back(row);
        // Only rows without a record get a zero one. Records of ids the table no longer has are
        // kept, and are saved again with the rest.
        if (!shopInfos.count(row->Id())) shopInfos[row->Id()] = ShopInfo{row->Id(), 0, 0};
    }
    // This overwrites the stored text, so an unreadable one must have been set aside before this
    // point.
    SaveShopInfos();

    shopAdInfo = ShopAdInfo{};
    if (Engine::Preferences::HasKey(kShopAdInfoKey)) {
        const std::string text = Engine::Preferences::GetString(kShopAdInfoKey);
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        // A missing count passes as 0, but a count such as "3" in quotes sends the whole record
        // aside. A countdown that is not text is dropped alone, and the count is still taken.
        if (j.is_object() && j.value("count", nlohmann::json(0)).is_number_integer()) {
            shopAdInfo.count = j.value("count", 0);
            if (j.contains("countdown") && j["countdown"].is_string())
                shopAdInfo.countdown = j["countdown"].get<std::string>();
        } else {
            KeepAside(kShopAdInfoKey, text, "not a free-diamond record");
        }
    }
    // Stored as text: the preferences' integers are 32-bit, the time is not.
    if (Engine::Preferences::HasKey(kLivesKey)) {
        const std::string text = Engine::Preferences::GetString(kLivesKey, "");
        if (!ParseInt64(text, livesPurchaseTime)) {
            // Needed because a failed parse can leave the leading digits behind: "17x" would
            // otherwise count as a purchase at second 17.
            livesPurchaseTime = 0;
            Engine::Log::Warning(Engine::Str("IAPShopListDataManager: \"", kLivesKey, "\" holds \"", text,
                                             "\", not a time; the lives offer counts as not bought"));
        }
    }
}

// The map key becomes the JSON key, and LoadShopInfo takes the id from that key, not from the
// inner "id". Row 30 bought twice, once today, is written as "30": {"id": 30, "purchaseCount": 2,
// "todayPurchaseCount": 1}.
void IAPShopListDataManager::SaveShopInfos() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [id, info] : shopInfos)
        j[std::to_string(id)] = {{"id", info.id},
                                 {"purchaseCount", info.purchaseCount},
                                 {"todayPurchaseCount", info.todayPurchaseCount}};
    Engine::Preferences::SetString(kShopInfoKey, j.dump());
    SavePreferences();
}

void IAPShopListDataManager::DailyResetCheck() {
    if (!TimeUtility::IsFirstTimeToday(kTodayKey)) return;
    // Totals are left alone, since the purchase limits are checked against them.
    for (auto& [id, info] : shopInfos) info.todayPurchaseCount = 0;
    SaveShopInfos();
}

void IAPShopListDataManager::RecordPurchase(int id) {
    // Has to come before the counting: with 3 bought yesterday, today's count goes to 0 and then
    // to 1, not to 4.
    DailyResetCheck();
    auto it = shopInfos.find(id);
    if (it != shopInfos.end()) {
        ++it->second.purchaseCount;
        ++it->second.todayPurchaseCount;
        if (id == kLivesOfferId) {
            livesPurchaseTime = TimeUtility::GetUnixNow(true);
            // Only set here; SaveShopInfos at the end saves the preferences, so the time and the
            // counts are written together.
            Engine::Preferences::SetString(kLivesKey, std::to_string(livesPurchaseTime));
        }
    } else {
        // An id that had no record when the shop was loaded starts with this purchase as its
        // first.
        shopInfos[id] = ShopInfo{id, 1, 1};
    }
    SaveShopInfos();
}

int IAPShopListDataManager::GetPurchaseCount(int id) const {
    auto it = shopInfos.find(id);
    return it == shopInfos.end() ? 0 : it->second.purchaseCount;
}

// Not const, because the day check may clear and save today's counts before the answer is read.
int IAPShopListDataManager::GetTodayPurchaseCount(int id) {
    DailyResetCheck();
    auto it = shopInfos.find(id);
    return it == shopInfos.end() ? 0 : it->second.todayPurchaseCount;
}

// The first purchase of a row doubles for everybody; later ones double only with the diamond VIP,
// and only the first of each day. Ask before RecordPurchase: after it both counts are at least 1
// and the answer is false.
bool IAPShopListDataManager::IsRewardDoubled(int id) {
    if (GetPurchaseCount(id) == 0) return true;
    return GlobalVipDataManager::Instance().hasDiamondVip && GetTodayPurchaseCount(id) == 0;
}

bool IAPShopListDataManager::HasBoughtLivesOfferToday() const {
    // Zero stands for no purchase known, either none made or a stored time that could not be read.
    if (livesPurchaseTime == 0) return false;
    // Read with the same argument as in RecordPurchase, so the two times can be compared.
    const int64_t now = TimeUtility::GetUnixNow(true);
    // The calendar day itself: a purchase at 00:00:00 sharp counts for its day.
    return TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(livesPurchaseTime),
                                  TimeUtility::FromUnixSeconds(now));
}

// Only an empty string gives no value; a text whose pieces are all malformed gives an empty list.
// "2:100,x,3:500" yields two items, and "5:1:2" is skipped because the part after the first colon
// is not a number.
std::optional<std::vector<RewardItem>> IAPShopListDataManager::ParseRewardString(
    const std::string& rewardStr) {
    if (rewardStr.empty()) return std::nullopt;
    std::vector<RewardItem> list;
    size_t start = 0;
    // The equal case lets a trailing comma count as an empty piece: "2:100," has start 6 at size
    // 6, so the empty piece is logged and skipped.
    while (start <= rewardStr.size()) {
        size_t comma = rewardStr.find(',', start);
        const std::string piece =
            rewardStr.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t colon = piece.find(':');
        int64_t id = 0, num = 0;
        // The range is checked on the 64-bit values, so the casts below cannot cut a number short.
        // An amount of 0 is accepted, a negative one is not.
        if (colon == std::string::npos || !ParseInt64(piece.substr(0, colon), id) ||
            !ParseInt64(piece.substr(colon + 1), num) || id < INT32_MIN || id > INT32_MAX || num < 0 ||
            num > INT32_MAX) {
            Engine::Log::Warning(Engine::Str("IAPShopListDataManager: the reward piece \"", piece, "\" of \"",
                                             rewardStr, "\" is not an item and an amount; skipped"));
        } else {
            RewardItem item;
            item.rewardID = static_cast<int32_t>(id);
            item.rewardNum = static_cast<int32_t>(num);
            list.push_back(item);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

bool IAPShopListDataManager::HasUnlimitedLivesReward(const std::string& rewardStr) {
    auto list = ParseRewardString(rewardStr);
    if (!list) return false;
    // The amount plays no part: "101:0" counts as well.
    for (auto& r : *list)
        if (r.rewardID == 101) return true;
    return false;
}

const DRShop* IAPShopListDataManager::GetShopRowById(int id) const {
    for (const DRShop* row : TableRows())
        if (row && row->Id() == id) return row;
    return nullptr;
}

const DRShop* IAPShopListDataManager::GetShopRowByPurchaseId(const std::string& purchaseId) const {
    // No null check is needed, as LoadShopInfo leaves null rows out of this list.
    for (const DRShop* row : iapShopList)
        if (row->PurchaseId() == purchaseId) return row;
    return nullptr;
}

// Type 1 rows with a limit that is not used up, in table order. With a limit of 3, a row bought
// twice is listed and one bought three times is not; a row without a record counts as not bought.
std::vector<const DRShop*> IAPShopListDataManager::GetAvailableLimitedCoinRows() const {
    std::vector<const DRShop*> out;
    for (const DRShop* row : TableRows()) {
        if (!row || row->Type() != 1 || row->LimitCount() == 0) continue;
        auto it = shopInfos.find(row->Id());
        if (it == shopInfos.end() || it->second.purchaseCount < row->LimitCount()) out.push_back(row);
    }
    return out;
}

std::vector<const DRShop*> IAPShopListDataManager::GetFirstLimitedCoinRows() const {
    auto all = GetAvailableLimitedCoinRows();
    if (all.size() > 1) all.resize(1);
    return all;
}

const DRShop* IAPShopListDataManager::GetUnlimitedCoinRow() const {
    for (const DRShop* row : TableRows())
        if (row && row->Type() == 1 && row->LimitCount() == 0) return row;
    return nullptr;
}

// Every unlimited type 1 row comes first, then at most one limited row. With one unlimited row and
// two limited ones still available, the result has two rows, the limited one last.
std::vector<const DRShop*> IAPShopListDataManager::GetDailyOfferRows() const {
    std::vector<const DRShop*> out;
    for (const DRShop* row : TableRows())
        if (row && row->Type() == 1 && row->LimitCount() == 0) out.push_back(row);
    auto limited = GetAvailableLimitedCoinRows();
    if (!limited.empty()) out.push_back(limited.front());
    return out;
}

std::vector<const DRShop*> IAPShopListDataManager::GetGemPackRows() const {
    std::vector<const DRShop*> out;
    for (const DRShop* row : TableRows())
        if (row && row->Type() == 5) out.push_back(row);
    return out;
}

std::vector<const DRShop*> IAPShopListDataManager::GetHotPackRows() const {
    std::vector<const DRShop*> out;
    for (const DRShop* row : TableRows()) {
        if (!row || row->Type() != 2) continue;
        auto it = shopInfos.find(row->Id());
        // A limit of 0 means no limit here, so such a row stays listed however often it was
        // bought.
        if (it == shopInfos.end() || row->LimitCount() == 0 || it->second.purchaseCount < row->LimitCount())
            out.push_back(row);
    }
    return out;
}

const DRShop* IAPShopListDataManager::GetVibeThemeShopRow() const {
    const int icon = VibeThemeManager::Instance().ShowIconId();
    // -1 means there is no theme row to offer. Null also comes back when the table has no row of
    // the given id, so callers must check for it.
    if (icon == -1) return nullptr;
    return GetShopRowById(icon);
}

const DRShop* IAPShopListDataManager::GetNewPlayerGiftRow() const {
    for (const DRShop* row : iapShopList)
        if (row->Type() == 8) return row;
    return nullptr;
}

const DRShop* IAPShopListDataManager::GetRemoveAdsRow() const {
    for (const DRShop* row : TableRows())
        if (row && row->Type() == 13) return row;
    return nullptr;
}

bool IAPShopListDataManager::HasBoughtRemoveAds() const {
    if (GetPurchaseCount(kRemoveAdsId) > 0) return true;
    // The ledger is asked only when the record shows no purchase; without a remove-ads row there
    // is no product id to ask for, and the answer is no.
    const DRShop* row = GetRemoveAdsRow();
    return row && IAPManager::HasGrantedProduct(row->PurchaseId());
}

// Types 9 and 7 have handlers of their own; any other type, unknown ones included, goes to the
// store product handler.
IAPPurchaseHandleCode IAPShopListDataManager::GetHandleCodeForShopType(int type) {
    if (type == 9) return IAPPurchaseHandleCode::PropProduct;
    if (type == 7) return IAPPurchaseHandleCode::VipSubscribe;
    return IAPPurchaseHandleCode::StoreProduct;
}

// Holds when the paired pack is the last limited row left and a theme row exists.
// IsLimitedPackWithLivesOffer can be true at the same moment, so a caller that asks both has to
// decide which goes first.
bool IAPShopListDataManager::IsLimitedPackWithVibeTheme() const {
    auto l = GetAvailableLimitedCoinRows();
    return l.size() == 1 && l[0]->Id() == kPairedPackId && GetVibeThemeShopRow() != nullptr;
}

bool IAPShopListDataManager::IsLimitedPackWithLivesOffer() const {
    auto l = GetAvailableLimitedCoinRows();
    return l.size() == 1 && l[0]->Id() == kPairedPackId && !HasBoughtLivesOfferToday();
}

bool IAPShopListDataManager::IsVibeThemeOnly() const {
    return GetVibeThemeShopRow() != nullptr && GetAvailableLimitedCoinRows().empty();
}

// The theme goes before the lives offer: with no limited row left and a theme row present,
// IsVibeThemeOnly is true and this is false.
bool IAPShopListDataManager::IsLivesOfferOnly() const {
    return GetAvailableLimitedCoinRows().empty() && !HasBoughtLivesOfferToday() && !IsVibeThemeOnly();
}

void IAPShopListDataManager::ApplyFreeAdRollover() {
    int64_t next = 0;
    // A missing or unreadable countdown becomes 0, which means no pause. The claim time is then 0
    // too, a day in 1970, so the count is cleared below.
    if (!shopAdInfo.countdown || !ParseInt64(*shopAdInfo.countdown, next)) next = 0;
    nextFreeAdTime = next;
    // The claim's own day, not the day its pause ends: a claim at 23:55 ends its pause tomorrow.
    const int64_t claimTime = next > 0 ? next - kFreeAdPause : 0;
    const int64_t now = GameClock::UtcNow();
    // A new day counts its claims afresh; the pause time stays, so a claim just before midnight
    // still holds its 600 s across it (a "0" here would end the pause at the next rollover).
    if (!TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(now), TimeUtility::FromUnixSeconds(claimTime)))
        shopAdInfo.count = 0;
}

// Expects the time the next claim is free, not the time of this one: a claim at second 1000 passes
// 1600, and ApplyFreeAdRollover takes the 600 off again. Run that method first on a new day, or
// the claim is added to the old day's count. nextFreeAdTime keeps its old value until it runs
// again.
void IAPShopListDataManager::RecordFreeAdClaim(int64_t time) {
    ++shopAdInfo.count;
    // Kept as text because LoadShopInfo accepts the countdown only as a string.
    shopAdInfo.countdown = std::to_string(time);
    nlohmann::ordered_json j = {{"count", shopAdInfo.count}, {"countdown", *shopAdInfo.countdown}};
    Engine::Preferences::SetString(kShopAdInfoKey, j.dump());
    SavePreferences();
}

}  // namespace DrelkGame
