/*
 * Keeps lists of elements by parameter name and passes theme changes on to them. It stores plain
 * pointers and does not own them, so an element must unregister before it is destroyed.
 */
#include "themes/ThemeManager.h"

#include <algorithm>

namespace DrelkGame {

void ThemeManager::Register(const std::string& paramName, ITheme* theme) {
    std::vector<ITheme*>& list = mThemeMap[paramName];
    // Registering twice keeps one entry, so one UnRegister is enough to remove it.
    if (std::find(list.begin(), list.end(), theme) == list.end()) list.push_back(theme);
}

void ThemeManager::UnRegister(const std::string& paramName, ITheme* theme) {
    auto it = mThemeMap.find(paramName);
    if (it == mThemeMap.end()) return;
    auto found = std::find(it->second.begin(), it->second.end(), theme);
    if (found != it->second.end()) it->second.erase(found);
}

void ThemeManager::OnThemeChange(const std::string& paramName, int type) {
    auto it = mThemeMap.find(paramName);
    if (it == mThemeMap.end()) return;
    // A copy: an element may unregister while it re-applies.
    const std::vector<ITheme*> list = it->second;
    for (ITheme* theme : list) theme->OnThemeChange(type);
}

}  // namespace DrelkGame
