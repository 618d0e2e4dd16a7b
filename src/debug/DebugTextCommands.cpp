// The order input's text commands: "name:first:second", names compared exactly.
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "debug/DebugDialog.h"
#include "debug/DebugDialogHooks.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/TileGameScene.h"
#include "match/levels/LevelConfigManager.h"
#include "player/model/WardrobePart.h"
#include "player/tables/DRWardrobe.h"
#include "settings/NotificationManager.h"
#include "themes/vibe/VibeThemeManager.h"

namespace DrelkGame {
namespace {

// The ids that the character and charm commands go through. A typed 0 stands for all of them, and
// an id that is not listed here matches none.
constexpr int32_t kCharacters[] = {2001, 2002, 2003, 2004, 2005, 2006};

// A parameter that does not read ends the command where it is read.
struct UnreadParameter {
    // The text as typed, quoted in the error that RunCommand logs.
    std::string text;
};

// Keeps empty pieces and returns at least one, so that RunCommand may read pieces[0] even for an
// empty order. "fish:3:20" gives "fish", "3" and "20"; "exp:" gives "exp" and an empty piece.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        pieces.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return pieces;
        start = colon + 1;
    }
}

}  // namespace

// Goes through a row of separate tests, of which a name meets at most one. Missing parameters
// become empty strings, and pieces after the third are ignored. What a command did before it
// reached an unreadable number stays done.
bool DebugDialog::RunCommand(const std::string& order) {
    const std::vector<std::string> pieces = Split(order);
    const std::string& name = pieces[0];
    const std::string first = pieces.size() > 1 ? pieces[1] : std::string();
    const std::string second = pieces.size() > 2 ? pieces[2] : std::string();
    // Throws instead of returning a default, so that a mistyped number is never taken for 0, which
    // several commands read as "all" or "off".
    auto number = [](const std::string& text) {
        std::optional<int32_t> n = ReadNumber(text);
        if (!n) throw UnreadParameter{text};
        return *n;
    };
    try {
        if (name == "autochapter") ChapterAutoTest();
        if (name == "addebug") {
            // The ad service starts again and shows its debugger once it has started.
            addebug = true;
            // Both flags are set and the started mark is cleared before InitAdManager is called,
            // so the new start finds them in place.
            AdManager::addebug = true;
            AdManager::Instance().isInitAdManager = false;
            AdManager::Instance().InitAdManager();
        }
        if (name == "autolevel") {
            (void)number(first);
            CloseForm();
        }
        if (name == "airtestautolevel") {
            ChapterAutoTest();
            AirTestBoom(number(first));
        }
        if (name == "addcoin") AddCoinByInput(number(first));
        if (name == "adddiamond") AddDiamondByInput(number(first));
        if (name == "livetime") SetNoConsume(number(first));
        if (name == "booster") AddBoosterbyInput();
        if (name == "limitstep5") AddMovesBooster();
        if (name == "eggnum") (void)number(first);
        // The reward text is passed on unread, but Split has already cut it at the next colon, so
        // it cannot contain one.
        if (name == "CommonReward") OpenCommonReward(first);
        if (name == "clearlivetime") SetNoConsume(-999999);
        if (name == "clearcoin") AddCoinByInput(-999999);
        if (name == "cleardiamond") AddDiamondByInput(-999999);
        if (name == "clearbooster") ClearBooster();
        // Has the same effect as clearlivetime, clearcoin, cleardiamond and clearbooster together;
        // a change to one of them belongs here too.
        if (name == "clearall") {
            SetNoConsume(-999999);
            AddCoinByInput(-999999);
            AddDiamondByInput(-999999);
            ClearBooster();
        }
        if (name == "leaveApp") NotificationManager::Instance()->SnedEnterOrLeaveConfig(true);
        // Takes whole factors only: "speed:3" runs time three times as fast, and "speed:0" stops
        // scaled time.
        if (name == "speed") Engine::Time::SetTimeScale(static_cast<float>(number(first)));
        if (name == "exp") {
            const int32_t n = number(first);
            LevelConfigManager* levels = LevelConfigManager::Instance();
            if (levels && levels->localConfig) {
                levels->localConfig->exp = n;
                // The version flag follows the group: "exp:0" clears it and resets the big UI
                // preference, while any other number sets the flag and leaves that preference
                // alone.
                levels->localConfig->is_new_version = n != 0;
                if (n == 0) Engine::Preferences::SetInt("IsThreeMatchBigUI", 0);
            } else {
                Engine::Log::Warning("DebugDialog: no local level configuration; exp unchanged");
            }
        }
        // Stores 1 for any number but 0, so "real:7" and "real:1" come to the same.
        if (name == "real") Engine::Preferences::SetInt("levelStrateygToggle", number(first) != 0 ? 1 : 0);
        if (name == "fish") {
            // Both numbers are read before the hook is tested, so "fish:3" is reported as
            // unreadable even when no hook is set.
            const int32_t level = number(first);
            const int32_t num = number(second);
            if (DebugDialogHooks::setCollectInfo)
                DebugDialogHooks::setCollectInfo(level, num);
            else
                Engine::Log::Warning("DebugDialog: no tile collection event to set");
        }
        if (name == "fail") {
            const int32_t n = number(first);
            if (TileGameScene* scene = TileGameScene::Instance()) scene->SetGameCount(n);
        }
        if (name == "wardrobe") {
            const int32_t a = number(first);
            const int32_t state = number(second);
            if (a == 0) {
                auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
                std::vector<int32_t> ids;
                // Without the table the list stays empty. Otherwise it takes the ids of the rows
                // whose Show() is 1, and the typed state goes to all of them in one call.
                if (const auto* rows = tables ? tables->GetDataTable<DRWardrobe>() : nullptr)
                    for (const DRWardrobe& row : *rows)
                        if (row.Show() == 1) ids.push_back(row.Id());
                WardrobeManager::Instance().UnlockPart(ids, static_cast<UnlockPartState>(state));
            }
        }
        if (name == "character") {
            const int32_t id = number(first);
            // "character:0" unlocks all six, "character:2003" just that one, and "character:9"
            // none, without a message.
            for (int32_t c : kCharacters)
                if (id == 0 || id == c) WardrobeManager::Instance().UnlockCharacters(c);
        }
        if (name == "charm") {
            const int32_t id = number(first);
            const int32_t charm = number(second);
            for (int32_t c : kCharacters)
                if (id == 0 || id == c) WardrobeManager::Instance().AddTempCharm(c, charm);
        }
        if (name == "delwardrobe") WardrobeManager::Instance().LockPart(number(first));
        if (name == "oldWardrobeExp") Engine::Preferences::SetInt("div_pageswitch_1103", number(first));
        if (name == "aday") VibeThemeManager::Instance().GmInfo(number(first));
        if (name == "win") PuzzleMatchManager::SetWinStreakCount(number(first));
    } catch (const UnreadParameter& bad) {
        Engine::Log::Error("DebugDialog: the parameter \"" + bad.text + "\" of " + name + " is not a number");
        return false;
    }
    // An unknown name gets here as well, so true says that the parameters read, not that a command
    // was found.
    Engine::Log::Info("输入指令==方法名" + name + "==参数" + first);
    return true;
}

}  // namespace DrelkGame
