#pragma once
// Templates: trees of objects stored as JSON (the game's prefab files). A loaded template is
// immutable and shared; Instantiate builds live copies of it. The file format is described in
// data/templates/README.md. Load on the main thread: checking a template reads its fields into
// scratch components.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class GameObject;

class Template {
  public:
    ~Template();

    // Loading fails (empty result) for unreadable files, text that is not JSON, unknown component
    // types and malformed nodes, with one error line naming the file and the reason. Wrong-typed
    // or unknown fields only warn (once, here): the field keeps its default in every copy.
    static std::shared_ptr<const Template> LoadFile(const std::string& path);
    static std::shared_ptr<const Template> Parse(std::string_view text, const std::string& nameForMessages);
    // A parsed document: {"version": 1, "root": {...}} or a bare root node.
    static std::shared_ptr<const Template> FromJson(const nlohmann::json& document,
                                                    const std::string& nameForMessages);

    // A live tree in its current state, as a template (no checks: the writer's output is well
    // formed). Components of unregistered types cannot be written: each is skipped with a warning.
    // `forText` stores floats as their shortest decimals; in-memory copies leave it off.
    static std::shared_ptr<const Template> Capture(const GameObject* root, bool forText = true);
    // The same as a JSON document, for saving and for the level editor.
    static nlohmann::json FromObject(const GameObject* root);

    // The file or name the template came from (used in messages).
    const std::string& source() const { return m_Source; }
    const nlohmann::json& root() const { return *m_Root; }
    std::string rootName() const;
    // {"version": 1, "root": {...}}
    nlohmann::json ToJson() const;

    // The tree, built outside any scene: inactive in the hierarchy, so no Awake has run. Attaching it
    // to a parent or a scene wakes it. Instantiate is the usual way in; scene loaders use this.
    std::unique_ptr<GameObject> BuildDetached() const;

  private:
    Template(std::string source, std::unique_ptr<nlohmann::json> root);
    std::string m_Source;
    std::unique_ptr<nlohmann::json> m_Root;
};

// Templates by path, each loaded once. A path that failed to load is remembered as failed, so a
// broken file is reported once rather than on every request.
class TemplateCache {
  public:
    std::shared_ptr<const Template> Load(const std::string& path);
    // Forgets one path (the editor reloads a changed file this way) or all of them.
    void Remove(const std::string& path);
    void Clear();
    size_t size() const;

  private:
    static std::string Key(const std::string& path);
    mutable std::mutex m_Mutex;
    std::unordered_map<std::string, std::shared_ptr<const Template>> m_Entries;
};

}  // namespace Engine
