/*
 * Splits a driver command into words, runs the matching event action and answers with JSON read
 * from the managers afterwards. The first word picks the event and the second the action; without
 * a second word the state is only reported.
 */
#include "events/StreakRushDebugCommands.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "events/coinrush/CoinRushManager.h"
#include "events/consecutive/ConsecutiveWinManager.h"
#include "events/consecutive/SuccessProgress.h"
#include "events/streakwin/StreakWinManager.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "player/lives/LiveCurrentCell.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

// The record's own JSON text is parsed again so that it nests as an object and not as a quoted
// string; with no state it is null. The ordered type keeps the keys in the order written here.
std::string StreakJson() {
    StreakWinManager& m = *StreakWinManager::Instance();
    const StreakWinState* s = m.State();
    nlohmann::ordered_json j = {{"record", s ? nlohmann::ordered_json::parse(s->ToJson()) : nullptr},
                                {"leftSeconds", m.LeftSeconds()},
                                {"enable", m.Enable()},
                                {"showEntrance", m.ShowEntrance()},
                                {"canClaim", m.CheckHasRewardCanGet()},
                                {"maxCount", m.GetStreakWinMaxCount()}};
    return j.dump();
}

// Built like the streak's reply, with a null record when the rush has none.
std::string RushJson() {
    CoinRushManager& m = *CoinRushManager::Instance();
    const CoinRushStateRecord* r = m.Record();
    nlohmann::ordered_json j = {{"record", r ? nlohmann::ordered_json::parse(r->ToJson()) : nullptr},
                                {"enable", m.Enable()},
                                {"todayLeftTime", m.GetTodayLeftTime()}};
    return j.dump();
}

// The detail dialog's play button: the current level, as the home page starts it.
void StartCurrentLevel() {
    // Read once, so the goal data and the started level carry the same number.
    const int level = PuzzleMatchManager::CurrentLevel();
    LevelGoalDialogData request;
    request.levelNum = level;
    request.source = "ConsecutiveGift";
    request.playAction = &LiveCurrentCell::OnGoalDialogPlayClick;
    request.closeAction = [] {};
    LevelFlow::StartLevelWithGoalData(level, request);
}

}  // namespace

// Missing words stay empty and words after the third are ignored. An error in a known command
// still returns true, because the command was recognised; only an unknown first word returns
// false, and then the reply is left untouched.
bool StreakRushDebugCommands::Handle(const std::string& command, std::string& reply) {
    std::istringstream in(command);
    std::string word, sub, arg;
    in >> word >> sub >> arg;
    if (word == "streak") {
        if (sub == "add") {
            int count = 0;
            const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), count);
            // The whole word must be used up: "3" passes, while "3x" and "2.5" stop early and a
            // number too large for int sets the error code. The count is not applied in these
            // cases.
            if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size()) {
                reply = "error: streak add takes a whole number, not \"" + arg + "\"";
                return true;
            }
            StreakWinManager::Instance()->AddStreakWinCount(count);
        } else if (sub == "dialog") {
            // Opened through the form queue, without jumping ahead in it.
            UIExtension::OpenUIForm(UIExtension::UI(), StreakWinManager::FormDialog, {}, true, false);
        } else if (!sub.empty()) {
            reply = "error: streak takes add N or dialog";
            return true;
        }
        // Built after the action, so the reply to "streak add 2" already reflects the call.
        reply = StreakJson();
        return true;
    }
    if (word == "rush") {
        if (sub == "add")
            CoinRushManager::Instance()->AddLevel();
        else if (sub == "start")
            CoinRushManager::Instance()->StartCoinRush();
        else if (sub == "race")
            CoinRushManager::Instance()->CheckShowDialog(true);
        else if (!sub.empty()) {
            // Returns before the JSON is built, so an unknown action changes nothing.
            reply = "error: rush takes add, start or race";
            return true;
        }
        reply = RushJson();
        return true;
    }
    if (word == "consecutive") {
        if (sub == "detail") {
            // The function is handed over, not called; the level starts when the dialog runs it.
            SuccessProgress::OpenDetail(StartCurrentLevel);
        } else if (!sub.empty()) {
            reply = "error: consecutive takes detail";
            return true;
        }
        // Count and last shown value are reported separately, so a script can compare them.
        nlohmann::ordered_json j = {
            {"count", ConsecutiveWinManager::Instance().GetSuccessCount()},
            {"lastShown", SuccessProgress::LastShownProgress()},
            {"open", ConsecutiveWinManager::IsOpenAtLevel(PuzzleMatchManager::CurrentLevel())}};
        reply = j.dump();
        return true;
    }
    return false;
}

}  // namespace DrelkGame
