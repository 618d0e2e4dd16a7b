/*
 * Turns JSON into object trees and live trees back into JSON. Text passes a nesting test, the
 * parser and FromJson, which copies the document and lets Checker walk the copy: fatal problems
 * refuse the template, while smaller ones are logged and wrongly typed fields removed. A Template
 * holds what remains, so BuildNode can make copy after copy from it with little testing of its
 * own. WriteNode goes the other way and writes the same keys that CheckNode and BuildNode read.
 * TemplateCache keeps loaded results by normalised path under a mutex.
 */
#include "engine/core/Template.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

using json = nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;
constexpr int kMaxDepth = 64;  // deeper than any real layout; stops runaway files early

// JSON nesting allowed in a template: each object level costs a few (node, "children" array,
// components, fields), so this is well above kMaxDepth objects. Checked before anything walks or
// copies the document, which would recurse once per level.
constexpr int kMaxJsonDepth = 4 * kMaxDepth + 32;

// Whether brackets in the text nest deeper than `limit`, counted without building anything (the
// text need not be valid JSON: the parser reports that).
bool TextNestsDeeper(std::string_view text, int limit) {
    // Brackets inside strings do not count: {"a":"[["} has depth 1. The escaped flag skips the
    // character after a backslash, so an escaped quote does not end the string.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return true;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // Stray closing brackets stop at zero; a negative count would let that much extra
            // nesting through later.
            --depth;
        }
    }
    return false;
}

// The same for a built document, walked with an explicit stack.
bool JsonNestsDeeper(const json& document, int limit) {
    // The document itself counts as depth 1, which agrees with the text count: [[]] gives 2 in
    // both.
    std::vector<std::pair<const json*, int>> stack{{&document, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        if (depth > limit) return true;
        for (const json& child : *node) stack.emplace_back(&child, depth + 1);
    }
    return false;
}

// Matches these two names only; a transform registered under another name is caught by a
// dynamic_cast after it is created.
bool IsTransformType(const std::string& type) {
    return type == "Transform" || type == "RectTransform";
}

// The demangler allocates its result with malloc, so it is released with free, which accepts null.
// If demangling fails, the mangled name is used.
std::string ReadableTypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return out;
}

// --- checking a document (load time) ---

struct Checker {
    std::string source;
    std::string error;  // the first fatal problem

    // Returns false so callers can write return Fail(...); the false passes up through the
    // enclosing CheckNode calls and ends the walk at the first fatal problem.
    bool Fail(const std::string& path, const std::string& reason) {
        error = path.empty() ? reason : path + ": " + reason;
        return false;
    }
    void Warn(const std::string& path, const std::string& what) {
        Log::Warning(Str("template ", source, ": ", path, ": ", what));
    }

    // Reads `fields` into `target` to find values of the wrong type (logged by the reader, then
    // dropped so copies keep the default silently) and keys nothing reads.
    void CheckFields(Component& target, json& fields, const std::string& where,
                     std::initializer_list<std::string_view> reserved) {
        JsonReader reader(fields, Str("template ", source, ": ", where));
        target.Reflect(reader);
        for (auto& key : reader.wrongFields()) fields.erase(key);
        // The reserved keys are those the caller handles itself, such as "type", so they are not
        // reported as unread.
        auto unread = reader.UnreadKeys(reserved);
        if (!unread.empty()) {
            std::string list;
            for (auto& k : unread) list += (list.empty() ? "'" : ", '") + k + "'";
            Warn(where, "no such field " + list + "; ignored");
        }
    }

    // Checks one node and then its children, depth first. The root has depth 0, so 64 further
    // levels pass and a node at depth 65 is refused. Type tests come before the reads further
    // down, because value() and get() throw on a value of the wrong type.
    bool CheckNode(json& node, const std::string& path, int depth) {
        if (depth > kMaxDepth)
            return Fail(path, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
        if (!node.is_object()) return Fail(path, "an object node must be a JSON object, not " + node.dump());
        static const char* known[] = {"name",      "active",     "layer",   "tag",
                                      "transform", "components", "children"};
        // Unknown keys only warn. The capture is written as key = key because a lambda could not
        // capture a structured binding directly before C++20.
        for (auto& [key, value] : node.items())
            if (std::none_of(std::begin(known), std::end(known),
                             [&key = key](const char* k) { return key == k; }))
                Warn(path, "unknown key '" + key + "' ignored");

        auto has = [&](const char* key) { return node.contains(key); };
        if (has("name") && !node["name"].is_string()) return Fail(path, "\"name\" must be text");
        if (has("active") && !node["active"].is_boolean())
            return Fail(path, "\"active\" must be true or false");
        if (has("tag") && !node["tag"].is_string()) return Fail(path, "\"tag\" must be text");
        if (has("layer")) {
            int layer = 0;
            // Read through JsonReader, as component fields are, but here a wrong type refuses the
            // template instead of being dropped.
            JsonReader probe(node, {}, true);
            probe.Field("layer", layer);
            if (!probe.wrongFields().empty()) return Fail(path, "\"layer\" must be an integer");
        }

        bool rect = false;
        if (has("transform")) {
            json& t = node["transform"];
            if (!t.is_object()) return Fail(path, "\"transform\" must be an object");
            if (t.contains("type")) {
                if (!t["type"].is_string() || !IsTransformType(t["type"].get<std::string>()))
                    return Fail(path, "transform type must be \"Transform\" or \"RectTransform\", not " +
                                          t["type"].dump());
                // Without a "type" the node gets a plain Transform, the same default BuildNode
                // uses.
                rect = t["type"] == "RectTransform";
            }
        }
        // Fields are checked on a scratch object of the same shape; it is never attached, so it
        // never wakes.
        auto scratch = GameObject::CreateDetached(node.value("name", std::string("GameObject")), rect);
        if (has("transform"))
            CheckFields(*scratch->transform(), node["transform"], path + " transform", {"type"});

        if (has("components")) {
            json& list = node["components"];
            if (!list.is_array()) return Fail(path, "\"components\" must be a list");
            for (size_t i = 0; i < list.size(); ++i) {
                json& c = list[i];
                std::string at = "component " + std::to_string(i);
                if (!c.is_object()) return Fail(path, at + " must be an object");
                if (!c.contains("type") || !c["type"].is_string())
                    return Fail(path, at + " has no \"type\" text");
                std::string type = c["type"].get<std::string>();
                if (IsTransformType(type))
                    return Fail(path, "'" + type + "' goes in \"transform\", not in \"components\"");
                if (c.contains("enabled") && !c["enabled"].is_boolean())
                    return Fail(path, type + " \"enabled\" must be true or false");
                // A real component is created for the check, since its own Reflect decides which
                // fields exist.
                auto made = ComponentRegistry::Create(type);
                if (!made) return Fail(path, "unknown component type '" + type + "'");
                // Catches registered transform types that IsTransformType does not name.
                if (dynamic_cast<Transform*>(made.get()))
                    return Fail(path, "'" + type + "' is a transform and goes in \"transform\"");
                Component* attached = scratch->AttachComponent(std::move(made));
                CheckFields(*attached, c, path + " " + type, {"type", "enabled"});
            }
        }

        if (has("children")) {
            json& list = node["children"];
            if (!list.is_array()) return Fail(path, "\"children\" must be a list");
            for (size_t i = 0; i < list.size(); ++i) {
                json& ch = list[i];
                // The path shows the place in messages, as in Panel/Button, or Panel/children[2]
                // for a third child without a usable name.
                std::string childName = ch.is_object() && ch.contains("name") && ch["name"].is_string()
                                            ? ch["name"].get<std::string>()
                                            : "children[" + std::to_string(i) + "]";
                if (!CheckNode(ch, path + "/" + childName, depth + 1)) return false;
            }
        }
        return true;
    }
};

// --- building (every copy) ---

std::unique_ptr<GameObject> BuildNode(const json& node) {
    // Relies on CheckNode, or on WriteNode for captured trees, for the types: value() falls back
    // to the default when a key is missing but throws when the type is wrong.
    const json* t = nullptr;
    if (auto it = node.find("transform"); it != node.end()) t = &*it;
    bool rect = t && t->value("type", std::string("Transform")) == "RectTransform";
    auto go = GameObject::CreateDetached(node.value("name", std::string("GameObject")), rect);
    // Detached objects are inactive in the hierarchy whatever their own flag says, so none of this
    // runs a hook.
    if (!node.value("active", true)) go->SetActive(false);
    go->SetLayer(node.value("layer", 0));
    go->SetTag(node.value("tag", std::string("Untagged")));
    if (t) {
        JsonReader reader(*t, {}, true);
        go->transform()->Reflect(reader);
    }
    if (auto it = node.find("components"); it != node.end()) {
        for (auto& c : *it) {
            std::string type = c.value("type", std::string());
            auto made = ComponentRegistry::Create(type);
            if (!made || dynamic_cast<Transform*>(made.get())) {
                // Only when a type was unregistered after the template loaded.
                Log::Warning(Str("component type '", type, "' is not registered; ", go->name(),
                                 " is built without it"));
                continue;
            }
            Component* comp = go->AttachComponent(std::move(made));
            // Attached first so a Reflect that touches its object finds one.
            JsonReader reader(c, {}, true);
            comp->Reflect(reader);
            // Set after Reflect, so anything SetEnabled triggers sees the loaded fields.
            comp->SetEnabled(c.value("enabled", true));
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        for (auto& ch : *it) {
            auto child = BuildNode(ch);
            // The pointer is taken before the move, which empties child.
            GameObject* raw = child.get();
            raw->AttachTo(go.get(), std::move(child));
        }
    }
    return go;
}

// --- writing a live tree ---

json WriteNode(const GameObject& go, bool forText) {
    // Writes name, active, layer and tag even when they hold defaults. The keys must stay in step
    // with CheckNode's known list and with BuildNode, or a captured tree would lose data when
    // built.
    json node = json::object();
    node["name"] = go.name();
    node["active"] = go.activeSelf();
    node["layer"] = go.layer();
    node["tag"] = go.tag();
    json t = json::object();
    t["type"] = go.rectTransform() ? "RectTransform" : "Transform";
    JsonWriter tw(t, forText);
    go.transform()->Reflect(tw);
    node["transform"] = std::move(t);

    json comps = json::array();
    for (auto& c : go.components()) {
        // The transform is among the components but has its own key; a second copy in the list
        // would be refused by CheckNode when the JSON is loaded.
        if (!c->IsAlive() || c.get() == go.transform()) continue;
        std::string type = ComponentRegistry::NameOf(*c);
        // A type without a registered name could not be created again by BuildNode.
        if (type.empty()) {
            Log::Warning(Str("component ", ReadableTypeName(*c), " on ", go.Path(),
                             " is not registered and cannot be copied; skipped"));
            continue;
        }
        json cj = json::object();
        cj["type"] = type;
        cj["enabled"] = c->enabled();
        JsonWriter w(cj, forText);
        c->Reflect(w);
        comps.push_back(std::move(cj));
    }
    // Empty lists are left out; the readers treat a missing key as an empty list.
    if (!comps.empty()) node["components"] = std::move(comps);

    json children = json::array();
    // Dead children are skipped, while inactive ones are written with "active" set to false.
    for (auto& ch : go.children())
        if (ch->IsAlive()) children.push_back(WriteNode(*ch, forText));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

}  // namespace

Template::Template(std::string source, std::unique_ptr<json> root)
    : m_Source(std::move(source)), m_Root(std::move(root)) {}

Template::~Template() = default;

std::shared_ptr<const Template> Template::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("template ", path, ": cannot read the file"));
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::shared_ptr<const Template> Template::Parse(std::string_view text, const std::string& nameForMessages) {
    if (TextNestsDeeper(text, kMaxJsonDepth)) {
        Log::Error(
            Str("template ", nameForMessages, ": nested more than ", kMaxJsonDepth, " levels deep; refused"));
        return nullptr;
    }
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {  // a syntax error, or a number out of range (1e400)
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string what = e.what();
        if (auto close = what.find("] "); what.rfind("[json.", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        Log::Error(Str("template ", nameForMessages, ": not valid JSON (", what, ")"));
        return nullptr;
    }
    return FromJson(doc, nameForMessages);
}

// Accepts a wrapper with "root" and an optional "version", or a bare node. The presence of "root"
// decides, so "version" in a bare node is only reported as an unknown key.
std::shared_ptr<const Template> Template::FromJson(const json& document, const std::string& nameForMessages) {
    Checker check{nameForMessages, {}};
    auto fail = [&]() -> std::shared_ptr<const Template> {
        Log::Error(Str("template ", nameForMessages, ": ", check.error));
        return nullptr;
    };
    // Parse has already tested its text, but a document passed in directly has not been tested.
    // This comes before the copy below, which recurses.
    if (JsonNestsDeeper(document, kMaxJsonDepth)) {
        check.Fail("", Str("nested more than ", kMaxJsonDepth, " levels deep; refused"));
        return fail();
    }
    // A copy, because CheckNode removes wrong values and the caller's document is const.
    auto root = std::make_unique<json>();
    if (document.is_object() && document.contains("root")) {
        if (document.contains("version") && document["version"] != kFormatVersion) {
            check.Fail("", "unsupported format version " + document["version"].dump());
            return fail();
        }
        for (auto& [key, value] : document.items())
            if (key != "version" && key != "root")
                Log::Warning(
                    Str("template ", nameForMessages, ": unknown top-level key '", key, "' ignored"));
        *root = document["root"];
    } else {
        *root = document;
    }
    std::string rootPath = root->is_object() && root->contains("name") && (*root)["name"].is_string()
                               ? (*root)["name"].get<std::string>()
                               : "root";
    if (!check.CheckNode(*root, rootPath, 0)) return fail();
    return std::shared_ptr<const Template>(new Template(nameForMessages, std::move(root)));
}

// Null for a missing or dead root. The result does not go through Checker, as WriteNode itself
// produces the layout BuildNode expects.
std::shared_ptr<const Template> Template::Capture(const GameObject* root, bool forText) {
    if (!(root && root->IsAlive())) return nullptr;
    return std::shared_ptr<const Template>(
        new Template(root->Path(), std::make_unique<json>(WriteNode(*root, forText))));
}

// A failed capture gives a null JSON value; otherwise the result is in the wrapped form FromJson
// accepts.
json Template::FromObject(const GameObject* root) {
    auto captured = Capture(root);
    return captured ? captured->ToJson() : json();
}

std::string Template::rootName() const {
    return m_Root->value("name", std::string("GameObject"));
}

json Template::ToJson() const {
    return json{{"version", kFormatVersion}, {"root", *m_Root}};
}

// Each call builds a new tree from the same JSON; the caller owns it and has to place it in a
// scene.
std::unique_ptr<GameObject> Template::BuildDetached() const {
    return BuildNode(*m_Root);
}

// --- cache ---

std::string TemplateCache::Key(const std::string& path) {
    // ui/./a.json and ui/x/../a.json both become ui/a.json. Only the text is normalised, so a
    // relative and an absolute path to one file stay two entries.
    return std::filesystem::path(path).lexically_normal().generic_string();
}

// The lock is held during the load, so two threads asking for one path load it once. Failures are
// stored as null too: the file is not tried again until Remove or Clear.
std::shared_ptr<const Template> TemplateCache::Load(const std::string& path) {
    std::string key = Key(path);
    std::lock_guard lock(m_Mutex);
    auto it = m_Entries.find(key);
    if (it != m_Entries.end()) return it->second;
    auto loaded = Template::LoadFile(path);
    m_Entries.emplace(key, loaded);
    return loaded;
}

// Holders of the shared pointer keep their template; only the next Load reads the file again.
void TemplateCache::Remove(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    m_Entries.erase(Key(path));
}

void TemplateCache::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

// Counts failed loads as well, since they are stored.
size_t TemplateCache::size() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries.size();
}

}  // namespace Engine
