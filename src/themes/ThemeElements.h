#pragma once
// The theme-aware image and text components (see ThemeManager.h); both register under
// ThemeName::Scene when they start and leave when destroyed. Lists and defaults come from the
// template.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "themes/ThemeManager.h"

namespace Engine {
class Image;
class Outline;
class Text;
}  // namespace Engine

namespace DrelkGame {

class ThemeImage : public Engine::MonoBehaviour, public ITheme {
  public:
    // design names
    std::vector<std::string> themes;  // sprite keys, index 0 first
    std::string defaultSprite;
    int index = 0;
    Engine::Image* mainImage = nullptr;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
    void OnThemeChange(int themeId) override;
    void CheckAndApply() override;

  private:
    bool m_Registered = false;
};

class ThemeText : public Engine::MonoBehaviour, public ITheme {
  public:
    // design names
    std::vector<Engine::Color> colors;
    std::vector<Engine::Color> outlineColors;
    Engine::Color defaultColor{1, 1, 1, 1};
    Engine::Color defaultOutlineColor{0, 0, 0, 1};
    int index = 0;
    Engine::Text* mainText = nullptr;
    Engine::Outline* outline = nullptr;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
    void OnThemeChange(int themeId) override;
    void CheckAndApply() override;

  private:
    bool m_Registered = false;
};

}  // namespace DrelkGame
