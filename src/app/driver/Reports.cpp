/*
 * Turns the running game's state into JSON and finds objects by the text they show. The scene,
 * tree and save reports read live engine state, and what the engine does not know comes from
 * optional DriverHooks callbacks, with an empty value standing in for an unset one. Tree output is
 * built by one recursive helper, which shares its notion of a shown text with the text search, so
 * a text printed in a tree can be searched for as printed.
 */
#include "app/driver/Reports.h"

#include "app/driver/DriverHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/ui/TextDisplay.h"

namespace DrelkGame {
using nlohmann::json;

std::string DisplayedText(const Engine::GameObject* go) {
    for (auto& c : go->components())
        if (c->IsAlive() && c->enabled())
            if (auto* t = dynamic_cast<const Engine::ITextDisplay*>(c.get())) return t->displayedText();
    return {};
}

namespace {
// Tells an object with an empty text display from one with none, since DisplayedText gives an
// empty string for both.
bool HasText(const Engine::GameObject* go) {
    for (auto& c : go->components())
        if (c->IsAlive() && c->enabled() && dynamic_cast<const Engine::ITextDisplay*>(c.get())) return true;
    return false;
}

// Recurses depth-first and drops inactive children with everything below them; "children" is left
// out when none remain.
json Node(Engine::GameObject* go) {
    json n = {{"name", go->name()}, {"active", go->activeSelf()}};
    if (HasText(go)) n["text"] = DisplayedText(go);
    json kids = json::array();
    for (auto& ch : go->children())
        if (ch->IsAlive() && ch->activeInHierarchy()) kids.push_back(Node(ch.get()));
    if (!kids.empty()) n["children"] = std::move(kids);
    return n;
}
}  // namespace

json SceneReport() {
    auto& hooks = DriverHooks::Get();
    json scenes = json::array();
    for (Engine::Scene* s : Engine::SceneManager::AllScenes()) scenes.push_back(s->name());
    json r = {{"scenes", scenes}};
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    r["active"] = active ? active->name() : "";
    r["procedure"] = hooks.currentProcedure ? hooks.currentProcedure() : "";
    r["forms"] = hooks.openForms ? hooks.openForms() : json::array();
    return r;
}

json TreeReport(const std::string& path) {
    if (!path.empty()) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        if (!go) return nullptr;
        // An inactive object still yields its path with an empty tree, so null is kept for a path
        // that finds nothing.
        return {{"path", go->Path()}, {"tree", go->activeInHierarchy() ? Node(go) : json::object()}};
    }
    json scenes = json::array();
    for (Engine::Scene* s : Engine::SceneManager::AllScenes()) {
        json roots = json::array();
        for (auto* root : s->GetRootGameObjects())
            if (root->activeInHierarchy()) roots.push_back(Node(root));
        scenes.push_back({{"scene", s->name()}, {"roots", roots}});
    }
    return {{"scenes", scenes}};
}

json SaveReport() {
    auto& hooks = DriverHooks::Get();
    // Parsing with exceptions off gives a discarded value on bad input, which becomes an empty
    // object so the settings are still reported.
    json prefs = json::parse(Engine::Preferences::DumpJson(), nullptr, false);
    if (prefs.is_discarded()) prefs = json::object();
    return {{"settings", hooks.settings ? hooks.settings() : json::object()}, {"preferences", prefs}};
}

Engine::GameObject* FindActiveText(const std::string& text) {
    for (Engine::Scene* s : Engine::SceneManager::AllScenes())
        for (auto* root : s->GetRootGameObjects()) {
            Engine::GameObject* found = nullptr;
            root->ForEachInTree(
                [&](Engine::GameObject* g) {
                    // The walk goes on after a match, so the test of found keeps the first one.
                    if (!found && HasText(g) && DisplayedText(g) == text) found = g;
                },
                false);
            if (found) return found;
        }
    return nullptr;
}

}  // namespace DrelkGame
