/*
 * Converts the season state to and from JSON, one line per field in each direction. The two
 * methods must use the same keys, so a new field needs a line in both; written only, it would fall
 * back to its default at the next load.
 */
#include "events/season/PassStateData.h"

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

PassStateData PassStateData::FromJson(const nlohmann::json& j) {
    ModelJson::RequireObject(j);
    PassStateData d;
    ModelJson::Read(j, "grade", d.grade);
    ModelJson::Read(j, "crown_num", d.crown_num);
    ModelJson::Read(j, "coin_bank_claimed", d.coin_bank_claimed);
    ModelJson::Read(j, "end_time", d.end_time);
    ModelJson::Read(j, "end_notice_gap", d.end_notice_gap);
    ModelJson::Read(j, "has_show_start_popup", d.has_show_start_popup);
    ModelJson::Read(j, "has_show_remind_popup", d.has_show_remind_popup);
    ModelJson::Read(j, "has_buy_pass", d.has_buy_pass);
    ModelJson::Read(j, "claim_ids", d.claim_ids);
    ModelJson::Read(j, "bonus_claim_ids", d.bonus_claim_ids);
    ModelJson::Read(j, "pass_claim_ids", d.pass_claim_ids);
    return d;
}

std::string PassStateData::ToText() const {
    // The ordered type keeps keys as inserted, where plain nlohmann::json would sort them by name;
    // the order of these lines is thus the order in the saved text.
    nlohmann::ordered_json j;
    j["grade"] = grade;
    j["crown_num"] = crown_num;
    j["coin_bank_claimed"] = coin_bank_claimed;
    j["end_time"] = end_time;
    j["end_notice_gap"] = end_notice_gap;
    j["has_show_start_popup"] = has_show_start_popup;
    j["has_show_remind_popup"] = has_show_remind_popup;
    j["has_buy_pass"] = has_buy_pass;
    j["claim_ids"] = claim_ids;
    j["bonus_claim_ids"] = bonus_claim_ids;
    j["pass_claim_ids"] = pass_claim_ids;
    return j.dump();
}

}  // namespace DrelkGame
