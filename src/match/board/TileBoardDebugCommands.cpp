/*
 * Turns one line of debug text into an action on the player or the running tile game and writes an
 * answer into reply. Handle splits the line into words and tries one branch after another, each
 * matching the first word and the number of words. A recognised command with a refused argument
 * still returns true, with an error text as its reply; false means that no branch matched, and
 * reply is then untouched.
 */
#include "match/board/TileBoardDebugCommands.h"

#include <charconv>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "match/BoosterStore.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/BoosterBtn.h"
#include "match/board/TileGameScene.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "match/ui/TileGameUi.h"
#include "player/lives/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"

namespace DrelkGame {

bool TileBoardDebugCommands::Handle(const std::string& command, std::string& reply) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A blank line yields no words and has to leave here, before words[0] is read.
    if (words.empty()) return false;
    // The word count is part of the match, so "board now" falls through to the final false.
    if (words[0] == "board" && words.size() == 1) {
        TileGameScene* scene = TileGameScene::Instance();
        reply = scene ? scene->BoardReport() : nlohmann::json{{"state", "none"}}.dump();
        return true;
    }
    // The clips played so far, oldest first, to tell what a level was heard to do.
    if (words[0] == "sounds" && words.size() == 1) {
        nlohmann::json clips = nlohmann::json::array();
        for (const Engine::AudioPlayRecord& r : Engine::AudioSystem::history()) clips.push_back(r.clip);
        reply = clips.dump();
        return true;
    }
    if (words[0] == "booster" && words.size() == 3) {
        // from_chars leaves its target alone when it fails, so a refused number also keeps the -1.
        // Type 6, as in "booster 6 1", is past the last accepted type.
        int type = -1, count = -1;
        auto a = std::from_chars(words[1].data(), words[1].data() + words[1].size(), type);
        auto b = std::from_chars(words[2].data(), words[2].data() + words[2].size(), count);
        if (a.ec != std::errc() || b.ec != std::errc() || type < 0 || type > 5 || count < 0) {
            reply = "error: booster TYPE COUNT, a type from 0 to 5 and a count from 0";
            return true;
        }
        // The stock is written before the buttons refresh, so they can show the new count; without
        // a scene the stock still changes.
        BoosterStore::SetStock(static_cast<BoosterType>(type), count);
        if (TileGameScene* scene = TileGameScene::Instance())
            for (BoosterBtn* button : scene->bottomBtns)
                if (button) button->RefreshAmount();
        reply = "booster " + words[1] + " " + words[2];
        return true;
    }
    // The player's diamonds, to try the board's diamond offers.
    if (words[0] == "diamonds" && words.size() == 2) {
        int count = -1;
        auto r = std::from_chars(words[1].data(), words[1].data() + words[1].size(), count);
        auto user = ProxyManager::userProxy();
        // Without a user proxy the command ends here, as the code below reads its Model().
        if (r.ec != std::errc() || count < 0 || !user) {
            reply = "error: diamonds COUNT, a count from 0, once the player exists";
            return true;
        }
        // AddDiamond takes a difference: with 120 diamonds, "diamonds 50" adds -70.
        user->AddDiamond(count - user->Model().DiamondCount, true);
        reply = "diamonds " + words[1];
        return true;
    }
    // The player's lives ("lives N"), or unlimited lives for S seconds ("lives unlimited S"), to
    // reach the get-life dialog's states.
    if (words[0] == "lives" && (words.size() == 2 || (words.size() == 3 && words[1] == "unlimited"))) {
        // The last word is the number in both forms. "lives unlimited" without seconds has two
        // words, so "unlimited" itself is parsed and refused.
        const std::string& arg = words.back();
        int count = -1;
        auto r = std::from_chars(arg.data(), arg.data() + arg.size(), count);
        auto user = ProxyManager::userProxy();
        // Comparing r.ptr with the end refuses trailing characters: "5x" parses as 5 but stops
        // before the x.
        if (r.ec != std::errc() || r.ptr != arg.data() + arg.size() || count < 0 || !user) {
            reply = "error: lives COUNT or lives unlimited SECONDS, from 0, once the player exists";
            return true;
        }
        if (words.size() == 3)
            EnergyCDManager::Instance().StartLifeNotConsumeCountDown(static_cast<float>(count));
        else
            user->AddLive(count - user->Model().LiveCount);
        reply = command;
        return true;
    }
    if (words[0] == "level" && words.size() == 2) {
        int level = 0;
        auto r = std::from_chars(words[1].data(), words[1].data() + words[1].size(), level);
        if (r.ec != std::errc() || r.ptr != words[1].data() + words[1].size() || level < 1) {
            reply = "error: the level is a number from 1";
            return true;
        }
        PuzzleMatchManager::SetCurrentLevel(level);
        if (PuzzleMatchManager* m = PuzzleMatchManager::instance()) m->lastSelectedLevel = level;
        LevelGoalDialogData data;
        data.levelNum = level;
        data.source = "debug";
        // Looks the switcher up when it runs, not when the data is built, so it uses the one
        // current at that moment; with none it logs a warning and requests no scene change.
        data.playAction = [] {
            if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
                switcher->SwitchScene(Constant::Config::DozevScene, true, false, false,
                                      Constant::Config::DressUpScene, -1);
            else
                Engine::Log::Warning("debug level: no procedure can change the scene now");
        };
        LevelFlow::StartLevelWithGoalData(level, data);
        reply = "level " + std::to_string(level);
        return true;
    }
    // The screen's pop-ups, which the later areas start: the balloon gift and the silver coins
    // of an ad reward.
    if ((words[0] == "balloon" || words[0] == "silver") && words.size() == 1) {
        // ShowBallon and ShowAddSliverAnim belong to the scene's ui, so a scene without one is
        // refused too.
        TileGameScene* scene = TileGameScene::Instance();
        if (!scene || !scene->ui) {
            reply = "error: no tile game is running";
            return true;
        }
        if (words[0] == "balloon")
            scene->ui->ShowBallon();
        else
            scene->ui->ShowAddSliverAnim();
        reply = words[0];
        return true;
    }
    return false;
}

}  // namespace DrelkGame
