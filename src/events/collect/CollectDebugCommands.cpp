/*
 * Answers the "collect" debug commands by reading or changing TileCollectManager's data directly.
 * The bare word reports the state, and the longer forms set progress or end the phase. A command
 * that begins with "collect" but fits no form is still claimed, with a usage line as its reply.
 */
#include "events/collect/CollectDebugCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/time/WallClock.h"
#include "events/EventDebugWords.h"
#include "events/collect/TileCollectManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using EventDebugWords::Count;

bool CollectDebugCommands::Handle(const std::string& command, std::string& reply) {
    const std::vector<std::string> w = EventDebugWords::Split(command);
    // False leaves the reply untouched, which tells the caller that the command belongs elsewhere.
    if (w.empty() || w[0] != "collect") return false;
    TileCollectManager& c = TileCollectManager::Instance();
    if (w.size() == 1) {
        const TileCollectManager::TileCollectData& d = c.tileCollectData;
        nlohmann::json j{{"phase", d.phase},
                         {"step", d.step},
                         {"stepNum", d.stepNum},
                         {"collectNum", d.collectNum},
                         {"openTime", d.openTime},
                         {"need", c.LevelNeedFish(0)},
                         {"enabled", c.IsCollectEnable()},
                         {"hasCollect", c.HasCollect(true)},
                         {"over", c.TileCollectOver()},
                         {"overStep", c.TileCollectOverStep()},
                         {"newGuide", c.TileCollectNewGuide()},
                         {"leftTime", c.GetLeftTime()},
                         {"level", PuzzleMatchManager::CurrentLevel()}};
        // The two balances appear in the reply only while a user proxy exists, so a script must
        // allow for their absence.
        if (auto user = ProxyManager::userProxy()) {
            j["coins"] = user->Model().CoinCount;
            j["diamonds"] = user->Model().DiamondCount;
        }
        reply = j.dump();
        return true;
    }
    int step = 0, num = 0;
    // A wrong word count or a word that Count refuses falls through to the usage line, and nothing
    // is changed.
    if (w.size() == 4 && w[1] == "fish" && Count(w[2], step) && Count(w[3], num)) {
        c.GmSetInfo(step, num);
        reply = "fish " + w[2] + " " + w[3];
        return true;
    }
    // Ends the phase now, so that a script about something else plays levels without collect tiles.
    if (w.size() == 2 && w[1] == "end") {
        TileCollectManager::TileCollectData& d = c.tileCollectData;
        // Raises phase 0 to 1 and keeps a higher one.
        d.phase = std::max(d.phase, 1);
        // Moves the opening back until one second more than the phase length has passed. Were the
        // length 100 and the time 1000, openTime would become 899, which is 101 seconds ago.
        d.openTime = Engine::WallClock::UtcNowSeconds() - TileCollectManager::PhaseSeconds - 1;
        c.SaveInfo();
        reply = "collect ended";
        return true;
    }
    reply = "error: collect [fish STEP COUNT|end]";
    return true;
}

}  // namespace DrelkGame
