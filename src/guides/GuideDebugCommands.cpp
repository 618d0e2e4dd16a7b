/*
 * Parses a text command and drives the guide overlay or its switches from it. Handle checks the
 * prefix, splits the rest into a name and an argument, and tries the built-in words before looking
 * the name up in the Entries table. Each table entry forwards to a static show method of
 * NewPlayerGuideUI, with FormArg turning the argument into a form id where one is needed. Status
 * describes the resulting state as JSON and is the reply both to a status request and to a show
 * entry.
 */
#include "guides/GuideDebugCommands.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "guides/GuideSwitches.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "ui/effects/MultiRect.h"

namespace DrelkGame {
namespace {

using G = NewPlayerGuideUI;

// Reads a form id, falling back when the argument is empty, not a number or out of int range.
// std::stoi stops at the first non-digit, so "12abc" counts as 12, while "abc" throws and gives
// the fallback.
UIFormType FormArg(const std::string& arg, UIFormType fallback) {
    try {
        return arg.empty() ? fallback : static_cast<UIFormType>(std::stoi(arg));
    } catch (...) {
        return fallback;
    }
}

// Built on the first call and kept for the rest of the run, so iterators into it stay valid. Names
// match exactly, including case. Entries that take no argument ignore whatever was typed after the
// name.
const std::map<std::string, std::function<void(const std::string&)>>& Entries() {
    static const std::map<std::string, std::function<void(const std::string&)>> entries{
        {"ShowTaskGuide1", [](const std::string&) { G::ShowTaskGuide1(); }},
        {"ShowTaskItemGuide1", [](const std::string&) { G::ShowTaskItemGuide1(); }},
        {"ShowThreeMatchGuide1", [](const std::string&) { G::ShowThreeMatchGuide1(); }},
        {"ShowThreeMatchGuide2", [](const std::string&) { G::ShowThreeMatchGuide2(); }},
        {"ShowTaskGuide2", [](const std::string&) { G::ShowTaskGuide2(); }},
        {"ShowTaskItemGuide2", [](const std::string&) { G::ShowTaskItemGuide2(); }},
        {"ShowWileyOfficeTaskGuide1", [](const std::string&) { G::ShowWileyOfficeTaskGuide1(); }},
        {"ShowWileyOfficeTaskItemGuide1", [](const std::string&) { G::ShowWileyOfficeTaskItemGuide1(); }},
        {"ShowOutsideBoosterGuide", [](const std::string&) { G::ShowOutsideBoosterGuide(); }},
        {"ShowWinStreakStartGuide", [](const std::string&) { G::ShowWinStreakStartGuide(); }},
        {"ShowWinStreakBoxTipGuide", [](const std::string&) { G::ShowWinStreakBoxTipGuide(); }},
        {"ShowWinStreakMoveToBoxGuide", [](const std::string&) { G::ShowWinStreakMoveToBoxGuide(); }},
        {"ShowFantasyPassStartGuide",
         [](const std::string& a) {
             // The start step defaults to a different form than the three later season steps,
             // which default to VelmoraSeasonUI.
             G::ShowFantasyPassStartGuide(FormArg(a, UIFormType::VelmoraSeasonOpenOverDialog));
         }},
        {"ShowFantasyPassFirstRewardGuide",
         [](const std::string& a) {
             G::ShowFantasyPassFirstRewardGuide(FormArg(a, UIFormType::VelmoraSeasonUI));
         }},
        {"ShowFantasyPassBeatLevelGuide",
         [](const std::string& a) {
             G::ShowFantasyPassBeatLevelGuide(FormArg(a, UIFormType::VelmoraSeasonUI));
         }},
        {"ShowFantasyPassClickVipGuide",
         [](const std::string& a) {
             G::ShowFantasyPassClickVipGuide(FormArg(a, UIFormType::VelmoraSeasonUI));
         }},
        {"ShowDailyTask", [](const std::string&) { G::ShowDailyTask(); }},
        {"ShowThirtyDaySignInFirstRewardGuide",
         [](const std::string& a) {
             G::ShowThirtyDaySignInFirstRewardGuide(FormArg(a, UIFormType::ThirtyDaySignsDialog));
         }},
        {"ShowThirtyDaySignInCloseGuide",
         [](const std::string& a) {
             G::ShowThirtyDaySignInCloseGuide(FormArg(a, UIFormType::ThirtyDaySignsDialog));
         }},
        {"ShowSignInGuide", [](const std::string&) { G::ShowSignInGuide(); }},
        {"ShowWardrobeGuide1", [](const std::string&) { G::ShowWardrobeGuide1(); }},
        {"ShowWardrobeGuide2", [](const std::string& a) { G::ShowWardrobeGuide2(a); }},
        {"ShowWardrobeGuide3", [](const std::string&) { G::ShowWardrobeGuide3(); }},
        {"ShowWardrobeGuide4", [](const std::string&) { G::ShowWardrobeGuide4(); }},
        {"ShowWardrobeGuide5", [](const std::string&) { G::ShowWardrobeGuide5(); }},
        {"ShowCollectGuide", [](const std::string&) { G::ShowCollectGuide(); }},
    };
    return entries;
}

// Builds the JSON reply. The first three keys are present in every reply, while step, dimen,
// source and holes appear only with the overlay open, so a reader must test "open" first. A status
// of -1 means there is no user proxy.
std::string Status() {
    nlohmann::json j;
    auto user = ProxyManager::userProxy();
    j["status"] = user ? static_cast<int32_t>(user->Model().newUserGuideStatus) : -1;
    j["showing"] = G::IsShowing;
    auto* form = dynamic_cast<G*>(UIExtension::GetUIForm(UIExtension::UI(), G::FormId));
    j["open"] = form != nullptr;
    if (form) {
        j["step"] = static_cast<int32_t>(form->status());
        j["dimen"] = static_cast<int32_t>(form->currentDimen());
        j["source"] = form->source();
        // Stays an empty array when the MultiRect object or component is not found. Rectangles
        // come first with four numbers each, then circles with three, so the length of an inner
        // array tells them apart.
        nlohmann::json holes = nlohmann::json::array();
        if (Engine::Transform* t = form->transform()->Find(G::multiRectPath))
            if (auto* rect = t->gameObject()->GetComponent<MultiRect>()) {
                for (const Engine::Rect& r : rect->rects()) holes.push_back({r.x, r.y, r.width, r.height});
                for (const Engine::Vector3& c : rect->circles()) holes.push_back({c.x, c.y, c.z});
            }
        j["holes"] = holes;
    }
    return j.dump();
}

}  // namespace

bool GuideDebugCommands::Handle(const std::string& command, std::string& reply) {
    static const std::string prefix = "guide";
    // The prefix must be the whole first word: "guides on" has an 's' at index 5 and is left to
    // other handlers, while "guide" alone passes and ends as a status request.
    if (command.rfind(prefix, 0) != 0 || (command.size() > prefix.size() && command[prefix.size()] != ' '))
        return false;
    std::string rest = command.size() > prefix.size() ? command.substr(prefix.size() + 1) : "";
    const size_t space = rest.find(' ');
    const std::string name = rest.substr(0, space);
    // Only the first space splits, so "ShowWardrobeGuide2 red hat" gives the argument "red hat".
    // Without a space, find returns npos, the name is the whole rest and the argument is empty.
    const std::string arg = space == std::string::npos ? "" : rest.substr(space + 1);
    if (name == "on" || name == "off") {
        GuideSwitches::SetEnabled(name == "on");
        reply = "guides " + name;
    } else if (name == "block") {
        // Any argument but exactly "1", including none, clears the block. The reply reads the
        // stored value back.
        GuideSwitches::SetGuideBlock(arg == "1" ? 1 : 0);
        reply = "guide block " + std::to_string(GuideSwitches::GuideBlock());
    } else if (name == "close") {
        UIExtension::CloseUIForm(UIExtension::UI(), G::FormId);
        reply = "guide closed";
    } else if (name == "status" || name.empty()) {
        reply = Status();
    } else if (auto it = Entries().find(name); it != Entries().end()) {
        // Show entries do not open while the guides are off, so calling one by name turns them on
        // first, and they stay on afterwards.
        GuideSwitches::SetEnabled(true);
        it->second(arg);
        reply = Status();
    } else {
        reply = "error: guide on|off|block N|close|status|ENTRY [ARG]";
    }
    // An unknown name also counts as handled, since the prefix matched; the error text is its only
    // sign.
    return true;
}

}  // namespace DrelkGame
