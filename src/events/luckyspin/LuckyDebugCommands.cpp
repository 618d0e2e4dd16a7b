/*
 * Answers the "lucky" commands by matching the word count and the second word, acting on the spin
 * manager, the level or the player record. A command with another first word returns false and
 * leaves the reply untouched. Once "lucky" matches, the result is true even for an error, so the
 * error text is in the reply.
 */
#include "events/luckyspin/LuckyDebugCommands.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/log/Log.h"
#include "events/EventDebugWords.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "themes/TileThemeManager.h"

namespace DrelkGame {

using EventDebugWords::Count;

bool LuckyDebugCommands::Handle(const std::string& command, std::string& reply) {
    const std::vector<std::string> w = EventDebugWords::Split(command);
    if (w.empty() || w[0] != "lucky") return false;
    LuckySpinManager& spin = LuckySpinManager::Instance();
    auto user = ProxyManager::userProxy();
    if (w.size() == 1) {
        // "owed" is the reward id of a prize still due, or 0 when there is none. Coins and
        // diamonds are left out without a player record.
        nlohmann::json j{{"spins", spin.PlaySpinCount()},
                         {"level", PuzzleMatchManager::CurrentLevel()},
                         {"enabled", spin.IsSpinEnable()},
                         {"autoShow", spin.AutoShowSpinDialogWhenToHome()},
                         {"tiles", TileThemeManager::Instance().GetRewarId()},
                         {"owed", spin.OwedPrize() ? spin.OwedPrize()->rewardID : 0}};
        if (user) {
            j["coins"] = user->Model().CoinCount;
            j["diamonds"] = user->Model().DiamondCount;
        }
        reply = j.dump();
        return true;
    }
    int n = 0;
    // A number that fails the check, such as level 0, falls through to the usage reply.
    if (w.size() == 3 && w[1] == "level" && Count(w[2], n) && n >= 1) {
        PuzzleMatchManager::SetCurrentLevel(n);
        ProgressSave::Now();
        reply = "level " + w[2];
        return true;
    }
    if (w.size() == 3 && w[1] == "diamonds" && Count(w[2], n) && user) {
        // AddDiamond takes a difference: with 500 held and 200 asked for, it adds -300.
        user->AddDiamond(n - user->Model().DiamondCount, true);
        reply = "diamonds " + w[2];
        return true;
    }
    if (w.size() == 2 && w[1] == "spin-kill") {
        if (!spin.PaySpin({})) {
            reply = "error: too few diamonds";
            return true;
        }
        Engine::Log::Warning("LuckyDebugCommands: killed after the paid spin, as asked");
        // _Exit skips destructors and atexit handlers, so nothing can be saved on the way out.
        std::_Exit(137);
    }
    reply = "error: lucky [level N|diamonds N|spin-kill]";
    return true;
}

}  // namespace DrelkGame
