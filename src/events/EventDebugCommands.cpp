/*
 * Runs text commands against the season and piggy bank managers and answers with their state as
 * JSON. Handle splits the command into words, picks the manager by the first one, performs the
 * optional action and then falls through to a shared report. A bare "season" or "piggy" therefore
 * initialises the manager and only reports. Errors return early with a text reply instead of JSON.
 */
#include "events/EventDebugCommands.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "events/EventUi.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/season/VelmoraSeasonManager.h"
#include "foundations/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "ui/UIManager.h"

namespace DrelkGame {

bool EventDebugCommands::Handle(const std::string& command, std::string& reply) {
    std::istringstream in(command);
    std::vector<std::string> w;
    // Splits on whitespace, so "season claim free 3" gives four words and repeated blanks add
    // none.
    for (std::string word; in >> word;) w.push_back(word);
    // False means the command belongs to someone else and leaves `reply` untouched; past this
    // point the result is true even for errors.
    if (w.empty() || (w[0] != "season" && w[0] != "piggy")) return false;
    if (w[0] == "season") {
        VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
        season.Init();
        if (w.size() == 3 && w[1] == "crowns") {
            // atoi yields 0 for text that is not a number, so "crowns abc" sets 0.
            season.DirectSetCrownNum(std::atoi(w[2].c_str()));
            ProgressSave::Now();
        } else if (w.size() == 2 && w[1] == "check") {
            season.CheckActivityEndAndStart();
        } else if (w.size() == 4 && w[1] == "claim") {
            auto row = season.RowOf(std::atoi(w[3].c_str()));
            // The row is tested before it is dereferenced. An unknown grade, an unknown kind and a
            // refused claim all end in the same error reply.
            const bool done = row && (w[2] == "free"    ? season.ClaimFreeAndGrant(*row)
                                      : w[2] == "bonus" ? season.ClaimBonusAndGrant(*row)
                                      : w[2] == "pass"  ? season.ClaimPassAndGrant(*row)
                                                        : false);
            if (!done) {
                reply = "error: nothing to claim";
                return true;
            }
        } else if (w.size() >= 3 && w[1] == "rewards") {
            // Shows a grade row's rewards in the reward display, the pass's in its offer area.
            auto row = season.RowOf(std::atoi(w[2].c_str()));
            if (!row) {
                reply = "error: no such grade";
                return true;
            }
            std::vector<OldItemData> free, pass;
            // Free and bonus rewards are optional and share one list; the pass rewards go into
            // their own.
            for (const auto& r : {row->free_reward, row->bonus_reward})
                if (r) free.emplace_back(r->rewardID, r->rewardNum);
            for (const RewardItem& r : row->pass_rewards) pass.emplace_back(r.rewardID, r.rewardNum);
            // No claim method is called for this display. Without a fourth word the options value
            // is 0.
            UIManager::PopFantasyPassRewards(FantasyPassType::V2, EventUi::Localized("30471"),
                                             std::move(free), EventUi::Localized("30262"), std::move(pass),
                                             nullptr, "", w.size() > 3 ? std::atoi(w[3].c_str()) : 0);
        } else if (w.size() != 1) {
            // Reached for an unknown action or a wrong word count, such as "season crowns" without
            // a number.
            reply =
                "error: season [crowns N | check | claim free|bonus|pass GRADE | rewards GRADE [OPTIONS]]";
            return true;
        }
        const PassStateData* s = season.StateData();
        // A missing state becomes an empty object, so the fields below can still be added. parse
        // throws on malformed text, so ToText has to return valid JSON.
        nlohmann::json j = nlohmann::json::parse(s ? s->ToText() : "{}");
        j["remain"] = season.GetRemainTime();
        j["countdown"] = season.CurrentCDFormat();
        j["cycle"] = season.CurrentCycleCount();
        j["look"] = season.CurrentLook();
        j["inProgress"] = season.CurrentCrownInProgress();
        j["segment"] = season.TotalCrownInProgress();
        reply = j.dump();
        return true;
    }
    PiggyBankManager& bank = *PiggyBankManager::Instance();
    bank.Init();
    if (w.size() == 2 && w[1] == "add") {
        bank.LevelSuccessAddProgress();
        ProgressSave::Now();
        // Sent after the progress is added and saved, so listeners that read the bank see the new
        // value.
        EventManager::Instance().NotifyEvent(Constant::Event::MoneyBoxStatusChanged, {});
    } else if (w.size() != 1) {
        reply = "error: piggy [add]";
        return true;
    }
    // Built as for the season: stored state first, then live values; a key of the same name would
    // be overwritten.
    nlohmann::json j = nlohmann::json::parse(bank.Data() ? bank.Data()->ToText() : "{}");
    j["remain"] = bank.GetRemainTime();
    j["shown"] = bank.HasPiggyBank();
    reply = j.dump();
    return true;
}

}  // namespace DrelkGame
