#pragma once
// Theme-aware elements: an image or a text whose look is one entry of lists set on it, picked by a
// zero-based index, with a default outside the lists. Elements register under a parameter name;
// ThemeManager::OnThemeChange passes a theme number (index + 1) to every element of a name.
#include <map>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class ITheme {
  public:
    virtual ~ITheme() = default;
    virtual void OnThemeChange(int themeId) = 0;
    virtual void CheckAndApply() = 0;
};

class ThemeName {
  public:
    static constexpr const char* Scene = "Scene";
};

class ThemeManager : public Singleton<ThemeManager> {
  public:
    void Register(const std::string& paramName, ITheme* theme);
    void UnRegister(const std::string& paramName, ITheme* theme);  // design name
    void OnThemeChange(const std::string& paramName, int type);

    std::map<std::string, std::vector<ITheme*>> mThemeMap;  // design name
};

}  // namespace DrelkGame
