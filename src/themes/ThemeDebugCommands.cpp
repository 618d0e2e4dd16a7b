/*
 * Parses a text command, acts on the theme and vibe managers and answers with a short word or a
 * JSON object. Handle reads the command word by word from a stream; the two JSON helpers build the
 * state replies. The return value tells whether the command belongs here, not whether it worked: a
 * refused selection still returns true, with the outcome in `reply`.
 */
#include "themes/ThemeDebugCommands.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Preferences.h"
#include "shell/ui/UIExtension.h"
#include "themes/ThemeHomeEntries.h"
#include "themes/TileThemeDialogParams.h"
#include "themes/TileThemeManager.h"
#include "themes/vibe/VibeThemeManager.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

namespace {

// The ordered JSON type keeps the keys in the order written here, and each record's state is given
// as the enum's number.
std::string ThemesJson() {
    TileThemeManager& m = TileThemeManager::Instance();
    nlohmann::ordered_json j = {{"selectId", m.SelectId},
                                {"selectBgId", m.SelectBgId},
                                {"redDot", m.TileThemeRedState()},
                                {"full", m.FullTile()},
                                {"themes", nlohmann::ordered_json::array()},
                                {"bgs", nlohmann::ordered_json::array()}};
    for (const auto& r : m.TileThemeDatas)
        j["themes"].push_back(
            {{"id", r.id}, {"state", static_cast<int>(r.tileThemeType)}, {"collectNum", r.collectNum}});
    for (const auto& r : m.TileThemeBgDatas)
        j["bgs"].push_back({{"id", r.id}, {"state", static_cast<int>(r.tileThemeType)}, {"pos", r.pos}});
    return j.dump();
}

std::string VibeJson() {
    VibeThemeManager& v = VibeThemeManager::Instance();
    // Read before the list below, whose entries are then evaluated from left to right, leftTime
    // last.
    const bool open = v.IsEnable();
    nlohmann::ordered_json j = {{"day", v.activationDays},
                                {"phase", v.VibeThemePhase()},
                                {"pos", v.GetPos()},
                                {"id", v.GetId()},
                                {"open", open},
                                {"leftTime", v.leftTime()}};
    return j.dump();
}

}  // namespace

bool ThemeDebugCommands::OpenThemeDialog(int tab, int bgPos) {
    // The red dot goes off before the dialog is opened, so it stays off even when the open fails.
    TileThemeManager::Instance().SetTileThemeRedState(false);
    TileThemeDialogParams params;
    params.tab = tab;
    params.bgPos = bgPos;
    return UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, params, true, false)
        .has_value();
}

bool ThemeDebugCommands::Handle(const std::string& command, std::string& reply) {
    std::istringstream in(command);
    std::string word, sub;
    in >> word;
    if (word == "themes") {
        reply = ThemesJson();
        return true;
    }
    if (word == "theme") {
        in >> sub;
        // Missing numbers stay 0: "theme dialog 1 4" opens tab 1 at position 4, while "theme
        // dialog" opens tab 0 at position 0.
        int a = 0, b = 0;
        in >> a >> b;
        bool ok = false;
        if (sub == "select")
            ok = TileThemeManager::Instance().SelectItem(a);
        else if (sub == "bg")
            ok = TileThemeManager::Instance().SelectItemBg(a);
        else if (sub == "dialog")
            ok = OpenThemeDialog(a, b);
        else {
            reply = "theme: select N, bg N or dialog [TAB [POS]]";
            return true;
        }
        reply = ok ? "ok" : "refused";
        return true;
    }
    // After "day" and "level" control falls through to the JSON reply, which so shows the state
    // after the change. A bare "vibe" or an unknown second word changes nothing and gets the same
    // reply; only "open" answers on its own.
    if (word == "vibe") {
        in >> sub;
        if (sub == "day") {
            int d = 0;
            in >> d;
            VibeThemeManager::Instance().GmInfo(d);
        } else if (sub == "level") {
            int level = 1;
            in >> level;
            Engine::Preferences::SetInt(ILevelProgress::kNextLevel, level);
        } else if (sub == "open") {
            reply = ThemeHomeEntries::OpenVibePack() ? "ok" : "closed";
            return true;
        }
        reply = VibeJson();
        return true;
    }
    return false;
}

}  // namespace DrelkGame
