#pragma once
// Shader values set on one renderer without touching its material: a renderer draws with a copy
// of its material that carries them, so renderers sharing the material stay as they are.
#include <map>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace Engine {

class MaterialPropertyBlock {
  public:
    void SetFloat(const std::string& k, float v) { m_Floats[k] = v; }
    void SetColor(const std::string& k, Color c) { m_Colors[k] = c; }
    void SetVector(const std::string& k, Vector4 v) { m_Vectors[k] = v; }
    float GetFloat(const std::string& k, float def = 0) const { return Find(m_Floats, k, def); }
    Color GetColor(const std::string& k, Color def = {}) const { return Find(m_Colors, k, def); }
    Vector4 GetVector(const std::string& k, Vector4 def = {}) const { return Find(m_Vectors, k, def); }
    bool HasProperty(const std::string& k) const {
        return m_Floats.count(k) || m_Colors.count(k) || m_Vectors.count(k);
    }
    bool isEmpty() const { return m_Floats.empty() && m_Colors.empty() && m_Vectors.empty(); }
    void Clear() { *this = {}; }
    // Writes every value into `m`.
    void ApplyTo(Material& m) const {
        for (const auto& [k, v] : m_Floats) m.SetFloat(k, v);
        for (const auto& [k, v] : m_Colors) m.SetColor(k, v);
        for (const auto& [k, v] : m_Vectors) m.SetVector(k, v);
    }
    bool operator==(const MaterialPropertyBlock&) const = default;

  private:
    template <class M, class V>
    static V Find(const M& map, const std::string& k, V def) {
        auto it = map.find(k);
        return it == map.end() ? def : it->second;
    }
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, Vector4> m_Vectors;
};

}  // namespace Engine
