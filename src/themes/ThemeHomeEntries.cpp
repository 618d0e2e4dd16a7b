/*
 * Answers the home page's questions about the theme button and the vibe offer and opens their
 * dialogs. It keeps no state of its own: each call asks the theme or vibe manager afresh.
 */
#include "themes/ThemeHomeEntries.h"

#include <memory>

#include "shell/ui/UIExtension.h"
#include "themes/TileThemeManager.h"
#include "themes/vibe/VibeThemeManager.h"
#include "themes/vibe/VibeThemePackDialogData.h"

namespace DrelkGame {

namespace {
constexpr int kVibeSourceFromHome = 5;
}

bool ThemeHomeEntries::ThemeRedDot() {
    return TileThemeManager::Instance().TileThemeRedState();
}

bool ThemeHomeEntries::OpenThemeDialog() {
    TileThemeManager::Instance().SetTileThemeRedState(false);
    // The empty std::any passes no tab or position to the dialog.
    return UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, std::any(), true, false)
        .has_value();
}

bool ThemeHomeEntries::VibeEntryShown() {
    return VibeThemeManager::Instance().ShowIconId() >= 0;
}

std::string ThemeHomeEntries::VibeLeftTime() {
    return VibeThemeManager::Instance().leftTime();
}

bool ThemeHomeEntries::OpenVibePack() {
    VibeThemeManager& v = VibeThemeManager::Instance();
    const int id = v.ShowIconId();
    // A negative id means there is no pack to show, the same test VibeEntryShown makes; 0 is a
    // valid id and becomes the shopId below.
    if (id < 0) return false;
    auto data = std::make_shared<VibeThemePackDialogData>();
    data->shopId = id;
    data->sourceType = kVibeSourceFromHome;
    data->themePos = v.GetPos();
    return UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VibeThemePackDialog, data, true, false)
        .has_value();
}

}  // namespace DrelkGame
