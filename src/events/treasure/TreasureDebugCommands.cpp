/*
 * Matches two exact command strings and answers from the event manager's singleton with a JSON
 * snapshot; a collect falls through to the same report, so its reply shows the state after the
 * purchase call.
 */
#include "events/treasure/TreasureDebugCommands.h"

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "events/treasure/EndlessTreasureManager.h"

namespace DrelkGame {

bool TreasureDebugCommands::Handle(const std::string& command, std::string& reply) {
    if (command != "treasure" && command != "treasure collect") return false;
    EndlessTreasureManager& m = *EndlessTreasureManager::Instance();
    if (command == "treasure collect") {
        if (!m.IsActive() || !m.HasFreeReward()) {
            // A refused collect still returns true, because the command was recognised; only the
            // reply tells of the error.
            reply = "error: no free pack to collect";
            return true;
        }
        m.Purchase(m.Data.GetChainIndex(0), {});
    }
    reply =
        nlohmann::json{{"active", m.IsActive()},
                       {"left", m.GetLeftTime()},
                       {"collected", m.Data.collectedCount},
                       {"position", m.Data.chainPosition},
                       {"started", m.Data.cycleStartTicks},
                       {"dayOpen", Engine::Preferences::GetString(EndlessTreasureManager::DayOpenFirstKey)}}
            .dump();
    return true;
}

}  // namespace DrelkGame
