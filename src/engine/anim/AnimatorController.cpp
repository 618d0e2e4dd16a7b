/*
 * Turns animator controller JSON into an object whose transitions refer to states by index, and
 * caches what it loads. Parse works in a fixed order: parameters, states, the default state, then
 * transitions, which are checked against the first two. A faulty entry is dropped or given a
 * default and parsing goes on; text that is no JSON object, or that yields no state, gives null.
 * FindState and FindParameter are already used during parsing, so they must work on a half-filled
 * controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimFiles.h"
#include "engine/anim/Animator.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"

namespace Engine {

using Json = nlohmann::json;

namespace {
// Built on the first call and shared by Load and ClearCache, so both work on the same set of
// controllers.
AnimFileCache<AnimatorController>& C() {
    static AnimFileCache<AnimatorController> c;
    return c;
}
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Booleans count as 1 or 0, so a bool parameter may write "default": true and get 1. Other
// non-numbers, such as the string "2", give def.
float Num(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    return it->is_number() ? it->get<float>() : def;
}
bool Flag(const Json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text,
                                                              const std::string& where) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // turns into null.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(Str("animator controller ", where, ": not a JSON object"));
        return nullptr;
    }
    auto warn = [&](const std::string& m) { Log::Warning(Str("animator controller ", where, ": ", m)); };
    auto c = std::make_shared<AnimatorController>();
    c->m_Name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : where;

    if (doc.contains("parameters") && doc["parameters"].is_array())
        for (const Json& p : doc["parameters"]) {
            if (!p.is_object() || Text(p, "name").empty()) {
                warn("a parameter without a name is skipped");
                continue;
            }
            AnimatorParameter param;
            param.name = Text(p, "name");
            std::string type = Text(p, "type");
            if (type == "int")
                param.type = AnimatorParameterType::Int;
            else if (type == "bool")
                param.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                param.type = AnimatorParameterType::Trigger;
            else if (type == "float" || type.empty())
                param.type = AnimatorParameterType::Float;
            else {
                warn("parameter '" + param.name + "' has the unknown type '" + type + "'; float is used");
            }
            param.defaultValue = Num(p, "default", 0);
            if (c->FindParameter(param.name)) {
                warn("parameter '" + param.name + "' is listed twice; the first is kept");
                continue;
            }
            c->m_Parameters.push_back(param);
        }

    if (doc.contains("states") && doc["states"].is_array())
        for (const Json& s : doc["states"]) {
            if (!s.is_object() || Text(s, "name").empty()) {
                warn("a state without a name is skipped");
                continue;
            }
            AnimatorState st;
            st.name = Text(s, "name");
            st.nameHash = Animator::StringToHash(st.name);
            st.length = std::max(0.0f, Num(s, "length", 1));
            st.loop = Flag(s, "loop", false);
            st.speed = Num(s, "speed", 1);
            if (s.contains("events") && s["events"].is_array())
                for (const Json& e : s["events"])
                    if (e.is_object() && !Text(e, "name").empty())
                        st.events.push_back({std::max(0.0f, Num(e, "time", 0)), Text(e, "name")});
            // Events end up ordered by time whatever their order in the file; the stable sort lets
            // events at the same time keep file order.
            std::stable_sort(st.events.begin(), st.events.end(),
                             [](auto& a, auto& b) { return a.time < b.time; });
            // Only kept states are appended, so an index returned by FindState stays right for the
            // default state and the transitions below.
            if (c->FindState(st.name) >= 0) {
                warn("state '" + st.name + "' is listed twice; the first is kept");
                continue;
            }
            c->m_States.push_back(st);
        }
    if (c->m_States.empty()) {
        Log::Error(Str("animator controller ", where, ": no states"));
        return nullptr;
    }
    std::string def = Text(doc, "defaultState");
    // Without a defaultState text the index keeps its initial 0, the first state, which exists
    // because an empty list has already returned.
    if (!def.empty()) {
        c->m_Default = c->FindState(def);
        if (c->m_Default < 0) {
            warn("the default state '" + def + "' is not a state; the first state is used");
            c->m_Default = 0;
        }
    }

    if (doc.contains("transitions") && doc["transitions"].is_array())
        for (const Json& t : doc["transitions"]) {
            if (!t.is_object()) continue;
            AnimatorTransition tr;
            std::string from = Text(t, "from"), to = Text(t, "to");
            // -1 has two meanings here: a wanted any-state source, or a name FindState did not
            // find. The test below tells them apart by the text: a misspelt "Rnu" is skipped,
            // where otherwise it would pass as an any-state transition.
            tr.from = (from == "any" || from.empty()) ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            if ((tr.from < 0 && from != "any" && !from.empty()) || tr.to < 0) {
                warn("transition '" + from + "' -> '" + to + "' names an unknown state; skipped");
                continue;
            }
            bool bad = false;
            if (t.contains("conditions") && t["conditions"].is_array())
                for (const Json& cj : t["conditions"]) {
                    AnimatorCondition cond;
                    cond.parameter = cj.is_object() ? Text(cj, "parameter") : std::string();
                    std::string mode = cj.is_object() ? Text(cj, "mode") : std::string();
                    static const std::map<std::string, AnimatorConditionMode> modes = {
                        {"if", AnimatorConditionMode::If},
                        {"ifNot", AnimatorConditionMode::IfNot},
                        {"greater", AnimatorConditionMode::Greater},
                        {"less", AnimatorConditionMode::Less},
                        {"equals", AnimatorConditionMode::Equals},
                        {"notEqual", AnimatorConditionMode::NotEqual}};
                    auto m = modes.find(mode.empty() ? "if" : mode);
                    if (!c->FindParameter(cond.parameter) || m == modes.end()) {
                        warn("transition '" + from + "' -> '" + to + "' has a bad condition on '" +
                             cond.parameter + "'; skipped");
                        // One bad condition drops the whole transition. Leaving out just the
                        // condition would let the transition fire more easily than the file asks.
                        bad = true;
                        break;
                    }
                    cond.mode = m->second;
                    cond.threshold = Num(cj, "value", 0);
                    tr.conditions.push_back(cond);
                }
            if (bad) continue;
            // A transition without conditions gets an exit time even if the file gives none, by
            // default 1, one full play of the source state; otherwise nothing would hold it back.
            // With no conditions and exitTime 0.5 it waits for half a play.
            tr.hasExitTime = t.contains("exitTime") || tr.conditions.empty();
            tr.exitTime = Num(t, "exitTime", 1);
            tr.duration = std::max(0.0f, Num(t, "duration", 0));
            tr.canTransitionToSelf = Flag(t, "canTransitionToSelf", false);
            c->m_Transitions.push_back(tr);
        }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    // The path is set only after a successful parse; a controller made by calling Parse directly
    // keeps an empty path.
    return C().Load(path, "animator controller", [](const std::string& text, const std::string& where) {
        auto ctl = Parse(text, where);
        if (ctl) ctl->m_Path = where;
        return ctl;
    });
}

void AnimatorController::ClearCache() {
    C().Clear();
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == name) return static_cast<int>(i);
    return -1;
}

// If two state names share a hash, the one listed first is returned.
int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// The pointer goes into m_Parameters, so it is good only while the controller lives and, during
// Parse, until the next push_back; Parse just tests it for null.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : m_Parameters)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace Engine
