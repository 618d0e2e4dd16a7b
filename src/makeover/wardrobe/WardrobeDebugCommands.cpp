/*
 * Runs typed debug commands against the live wardrobe, player and match data. Handle splits the
 * text into words: "charm" takes a character id and an amount, while "wardrobe" takes a verb and
 * one number whose meaning depends on the verb. The work goes through the same managers and
 * proxies the game uses, so the changes act on the player's real progress. The outcome comes back
 * as text in reply.
 */
#include "makeover/wardrobe/WardrobeDebugCommands.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/pictures/HeroPictureManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRWardrobe.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

bool WardrobeDebugCommands::Handle(const std::string& command, std::string& reply) {
    std::istringstream in(command);
    std::string word, verb;
    in >> word;
    WardrobeManager& manager = WardrobeManager::Instance();
    if (word == "charm") {
        // Missing numbers stay 0, so "charm 2003" adds nothing and simply reports that character's
        // total.
        int key = 0, charm = 0;
        in >> key >> charm;
        // AddTempCharm skips ids without a record, so the records must be made first.
        manager.InitCharmData();
        manager.AddTempCharm(key, charm);
        reply = std::to_string(manager.GetCharacterCharm(key));
        return true;
    }
    // False tells the caller that the command belongs to someone else; reply is then untouched.
    if (word != "wardrobe") return false;
    in >> verb;
    // The default survives when the number is left out, for every verb: "wardrobe level" alone
    // sets level 2003. A word that is not a number turns it into 0.
    int id = 2003;
    in >> id;
    if (verb == "open") {
        manager.UnlockCharacters(id);
        // The shown character is set before the dialog is opened, as the manager's background
        // lookups go by this id.
        manager.ShowCharcterId = id;
        manager.OpenDialogAfterLoadAsset(id);
        reply = "opening " + std::to_string(id);
    } else if (verb == "list") {
        manager.UnlockCharacters(id);
        // Items for sale are listed to buy; the rest (task items) as won.
        std::vector<int32_t> sale, won;
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        if (const auto* rows = tables ? tables->GetDataTable<DRWardrobe>() : nullptr)
            for (const DRWardrobe& row : *rows)
                if (row.CharacterID() == id) (row.PriceType() == -1 ? won : sale).push_back(row.Id());
        // The reply counts both groups, so an id without items gives "0 items".
        manager.UnlockPart(sale, UnlockPartState::None);
        manager.UnlockPart(won, UnlockPartState::Own);
        reply = std::to_string(sale.size() + won.size()) + " items";
    } else if (verb == "level") {
        // The player's level without playing up to it (the wardrobe opens from level 46).
        PuzzleMatchManager::SetCurrentLevel(id);
        reply = std::to_string(PuzzleMatchManager::CurrentLevel());
    } else if (verb == "coins") {
        // The number is the balance wanted, so only the difference is added: with 120 coins,
        // "coins 500" adds 380, and with 800 it adds -300.
        if (auto user = ProxyManager::userProxy()) user->AddCoin(id - user->Model().CoinCount, true);
        reply = std::to_string(id);
    } else if (verb == "picture") {
        // What a chapter's last task does: the shown story character is photographed for its
        // wardrobe character's card (next frame), unless that wardrobe is open already.
        auto user = ProxyManager::userProxy();
        // Without a user or a current story character the id passed on is 0.
        const int story =
            user && user->Model().CurrentCharacter ? user->Model().CurrentCharacter->characID : 0;
        HeroPictureManager::Instance().PrepareHeroPicture(story);
        reply = std::to_string(HeroPictureManager::Instance().GetWardrobeCharacterId(story));
    } else if (verb == "state") {
        // Reports on the character shown last and takes no number. The "claimed" entry covers
        // reward level 1 only.
        const CharacterCharmData charm = manager.CharmLevel(manager.ShowCharcterId);
        nlohmann::json owned = nlohmann::json::array();
        if (auto proxy = ProxyManager::WardrobeProxy())
            for (const auto& item : proxy->Model().unlockWardrobeList)
                if (item.State == 1) owned.push_back(item.Id);
        auto user = ProxyManager::userProxy();
        reply = nlohmann::json{{"character", manager.ShowCharcterId},
                               {"coins", user ? user->Model().CoinCount : 0},
                               {"claimed", manager.CheckCharmRewardIsHaveGot(manager.ShowCharcterId, 1)},
                               {"tab", manager.ShowTabId},
                               {"charm", charm.nowValue},
                               {"charmLevel", charm.level},
                               {"owned", owned},
                               {"worn", manager.GetChartacterSkinList(manager.ShowCharcterId)}}
                    .dump();
    } else {
        reply = "unknown wardrobe command";
    }
    // An unknown verb also returns true, since the word "wardrobe" already marks the command as
    // handled here.
    return true;
}

}  // namespace DrelkGame
