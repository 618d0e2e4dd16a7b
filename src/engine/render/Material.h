/*
 * Holds a shader name, a label and named values in one map per kind, with ints kept among the
 * floats. Setters change a map and raise one shared change counter; getters look a name up and
 * fall back to the caller's default, or null for textures, without adding an entry. Code that
 * draws with a material can compare version() with the count it last saw.
 */
#pragma once
// A material names one of the renderer's effects ("shaders") and carries its properties.
// Unknown shader names draw plainly.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material {
  public:
    explicit Material(std::string shader = "UI/Default") : m_Shader(std::move(shader)) {}
    static std::shared_ptr<Material> Create(const std::string& shader) {
        return std::make_shared<Material>(shader);
    }

    const std::string& shader() const { return m_Shader; }
    void SetShader(std::string s) {
        m_Shader = std::move(s);
        // Raised even when the new value equals the old one, so setting something every frame
        // makes the material look changed every frame.
        ++m_Version;
    }
    const std::string& name() const { return m_Name; }
    void SetName(std::string n) {
        m_Name = std::move(n);
        ++m_Version;
    }

    void SetFloat(const std::string& k, float v) {
        m_Floats[k] = v;
        ++m_Version;
    }
    float GetFloat(const std::string& k, float def = 0) const {
        auto it = m_Floats.find(k);
        return it == m_Floats.end() ? def : it->second;
    }
    void SetInt(const std::string& k, int v) {
        // Ints share the float map: this replaces a float of the same name, and values beyond 2^24
        // may be rounded, as 16777217 becomes 16777216.
        m_Floats[k] = static_cast<float>(v);
        ++m_Version;
    }
    int GetInt(const std::string& k, int def = 0) const {
        // The cast drops the fraction: a stored 2.7 comes back as 2.
        return static_cast<int>(GetFloat(k, static_cast<float>(def)));
    }
    void SetColor(const std::string& k, Color c) {
        m_Colors[k] = c;
        ++m_Version;
    }
    Color GetColor(const std::string& k, Color def = Color::white()) const {
        auto it = m_Colors.find(k);
        return it == m_Colors.end() ? def : it->second;
    }
    void SetVector(const std::string& k, Vector4 v) {
        m_Vectors[k] = v;
        ++m_Version;
    }
    Vector4 GetVector(const std::string& k, Vector4 def = {}) const {
        auto it = m_Vectors.find(k);
        return it == m_Vectors.end() ? def : it->second;
    }
    void SetTexture(const std::string& k, std::shared_ptr<Texture2D> t) {
        m_Textures[k] = std::move(t);
        ++m_Version;
    }
    // Null stands both for a name never set and for one set to null; HasProperty tells them apart.
    std::shared_ptr<Texture2D> GetTexture(const std::string& k) const {
        auto it = m_Textures.find(k);
        return it == m_Textures.end() ? nullptr : it->second;
    }
    bool HasProperty(const std::string& k) const {
        return m_Floats.count(k) || m_Colors.count(k) || m_Vectors.count(k) || m_Textures.count(k);
    }
    void EnableKeyword(const std::string& k) {
        m_Keywords[k] = true;
        ++m_Version;
    }
    void DisableKeyword(const std::string& k) {
        // Disabling erases the entry, so IsKeywordEnabled need only test for presence.
        m_Keywords.erase(k);
        ++m_Version;
    }
    bool IsKeywordEnabled(const std::string& k) const { return m_Keywords.count(k) > 0; }
    // The copy gets its own maps and carries the version count over, but its texture pointers
    // refer to the same textures.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    // Counts changes, so a frame drawn with this material knows when it is out of date.
    uint64_t version() const { return m_Version; }
    const std::map<std::string, float>& floats() const { return m_Floats; }
    const std::map<std::string, Color>& colors() const { return m_Colors; }

  private:
    std::string m_Shader, m_Name;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, Vector4> m_Vectors;
    std::map<std::string, std::shared_ptr<Texture2D>> m_Textures;
    std::map<std::string, bool> m_Keywords;
    uint64_t m_Version = 0;
};

}  // namespace Engine
