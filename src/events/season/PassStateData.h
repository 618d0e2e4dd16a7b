#pragma once
// The saved state of the current season, written whole as compact JSON under
// "VelmoraBlastPassStateData" in the key-value preferences, keys in field order. `end_time` is in
// local wall seconds (64-bit).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace DrelkGame {

// design names
class PassStateData {
  public:
    int32_t grade = 0;
    int32_t crown_num = 0;
    bool coin_bank_claimed = false;
    int64_t end_time = 0;
    int32_t end_notice_gap = 0;
    bool has_show_start_popup = false;
    bool has_show_remind_popup = false;
    bool has_buy_pass = false;
    std::vector<int32_t> claim_ids;
    std::vector<int32_t> bonus_claim_ids;
    std::vector<int32_t> pass_claim_ids;

    // Throws on a field of the wrong type (the manager then keeps the text aside).
    static PassStateData FromJson(const nlohmann::json& j);
    std::string ToText() const;
};

}  // namespace DrelkGame
