#pragma once
// The come-back gift's server configuration ("back_gift" of the task screens' configuration
// bundle): the gift, its daily back sign-in and the days of that sign-in. ComeBackGiftReading is
// how the back-gift feature reads one: on, countdown, today's day index, round and prizes.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "player/item/OldItemData.h"

namespace DrelkGame {

struct ComeBackGiftItem {
    bool can_sign = false;
    int32_t day = 0;
    std::optional<std::vector<OldItemData>> prizes;
};

struct ComeBackGiftSignIn {
    bool can_sign = false;
    int32_t countdown = 0;
    std::optional<std::vector<ComeBackGiftItem>> gift;
    int32_t round = 0;
    int32_t sign_day = 0;
};

struct ComeBackGift {
    bool enable = false;
    bool sign_in_enable = false;
    std::optional<ComeBackGiftSignIn> sign_in;
    std::optional<std::string> type;
    std::optional<std::vector<OldItemData>> prizes;
};

void to_json(nlohmann::json& j, const ComeBackGiftItem& m);
void from_json(const nlohmann::json& j, ComeBackGiftItem& m);
void to_json(nlohmann::json& j, const ComeBackGiftSignIn& m);
void from_json(const nlohmann::json& j, ComeBackGiftSignIn& m);
void to_json(nlohmann::json& j, const ComeBackGift& m);
void from_json(const nlohmann::json& j, ComeBackGift& m);
// Equal when they save the same.
inline bool operator==(const ComeBackGift& a, const ComeBackGift& b) {
    return nlohmann::json(a) == nlohmann::json(b);
}

// The readings of a configuration (none: no come-back gift).
class ComeBackGiftReading {
  public:
    explicit ComeBackGiftReading(const std::optional<ComeBackGift>& config);
    // Both flags on with a sign-in; on without a sign-in reads as off (logged).
    bool IsOn() const { return m_On; }
    // Seconds of the back sign-in's countdown; 0 when none runs.
    int32_t Countdown() const;
    int32_t TodayIndex() const;
    int32_t Round() const;
    // Today's prizes; none when there is no such day.
    const std::vector<OldItemData>* TodayPrizes() const;

  private:
    const std::optional<ComeBackGift>& m_Config;
    bool m_On = false;
};

}  // namespace DrelkGame
