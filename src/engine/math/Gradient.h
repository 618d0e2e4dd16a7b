#pragma once
// A colour along 0..1 made of colour keys and alpha keys, each kept in time order; between keys
// both blend linearly and beyond the ends they hold. No keys read as opaque white.
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    // Both lists are sorted by time as they are set.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> m_ColorKeys;
    std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace Engine
