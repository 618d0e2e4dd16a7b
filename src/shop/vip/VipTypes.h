#pragma once
// The club's tiers, each tier's data and the two records the club saves.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "player/item/RewardItem.h"

namespace DrelkGame {

enum class VipLevel : int { Sliver = 1, Gold = 2, CrownVIP = 3 };  // design names

// One tier's daily rewards and the bonuses it gives while it runs.
struct VipRewardEntry {
    VipLevel level = VipLevel::Sliver;
    std::vector<RewardItem> rewards;
    int extraLives = 0;
    int extraMoves = 0;
    int purchaseDiamonds = 0;
    int dailyFreeSlots = 0;
    float coinBonusRate = 0.0f;
    float diamondBonusRate = 0.0f;
};

// The open data of the club's guides: what runs once the guide is closed.
struct VipGuideData {
    std::function<void()> onClose;
};

// Saved under "vipPersistedData".
struct VipPersistedData {
    int sliverRewardDay = -1;
    int goldRewardDay = -1;
    int crownRewardDay = -1;
    // The local calendar date (yyyymmdd) of each tier's last claim, 0 for none: a claim is once per
    // date, so a clock moved back after a claim opens no second one.
    int sliverRewardDate = 0;
    int goldRewardDate = 0;
    int crownRewardDate = 0;
    int joinNum = 0;
    bool enteredToday = false;
    int freeSlotUsedToday = 0;
    int autoPopupToday = 0;
};

// Saved under "BenefitsDailySign".
struct VipDailySignRecord {
    int signDays = 0;
    int64_t lastSignTicks = 0;
    bool gotToday = false;
};

// The saved text with the keys in the record's order.
inline std::string ToJsonText(const VipPersistedData& d) {
    return nlohmann::ordered_json{
        {"sliverRewardDay", d.sliverRewardDay}, {"goldRewardDay", d.goldRewardDay},
        {"crownRewardDay", d.crownRewardDay},   {"joinNum", d.joinNum},
        {"enteredToday", d.enteredToday},       {"freeSlotUsedToday", d.freeSlotUsedToday},
        {"autoPopupToday", d.autoPopupToday},   {"sliverRewardDate", d.sliverRewardDate},
        {"goldRewardDate", d.goldRewardDate},   {"crownRewardDate", d.crownRewardDate}}
        .dump();
}
inline std::string ToJsonText(const VipDailySignRecord& d) {
    return nlohmann::ordered_json{
        {"signDays", d.signDays}, {"lastSignTicks", d.lastSignTicks}, {"gotToday", d.gotToday}}
        .dump();
}
// Throws on a text or shape that is not the record.
inline void from_json(const nlohmann::json& j, VipPersistedData& d) {
    d.sliverRewardDay = j.at("sliverRewardDay").get<int>();
    d.goldRewardDay = j.at("goldRewardDay").get<int>();
    d.crownRewardDay = j.at("crownRewardDay").get<int>();
    d.joinNum = j.at("joinNum").get<int>();
    d.enteredToday = j.at("enteredToday").get<bool>();
    d.freeSlotUsedToday = j.at("freeSlotUsedToday").get<int>();
    d.autoPopupToday = j.at("autoPopupToday").get<int>();
    // Records saved before the dates were kept have none.
    d.sliverRewardDate = j.value("sliverRewardDate", 0);
    d.goldRewardDate = j.value("goldRewardDate", 0);
    d.crownRewardDate = j.value("crownRewardDate", 0);
}
inline void from_json(const nlohmann::json& j, VipDailySignRecord& d) {
    d.signDays = j.at("signDays").get<int>();
    d.lastSignTicks = j.at("lastSignTicks").get<int64_t>();
    d.gotToday = j.at("gotToday").get<bool>();
}

}  // namespace DrelkGame
