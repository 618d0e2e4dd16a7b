#pragma once
// The tile theme dialog (form 10173): the player's tile sets and backgrounds on two tabs. Entries
// are copies of a template entry, made at a list's first fill and updated in place after; the
// lists redraw on UpdateTileTheme (1011) and UpdateTileThemeBg (1015).
#include <any>
#include <string>
#include <vector>

#include "shell/ui/BaseDialog.h"
#include "themes/TileThemeDialogParams.h"

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace DrelkGame {

class TileThemeItem;
class TileThemeBgItem;

class TileThemeDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10173;

    // design names
    TileThemeItem* tileThemeItem = nullptr;
    std::vector<TileThemeItem*> themeItems;
    TileThemeBgItem* tileThemeBgItem = nullptr;
    std::vector<TileThemeBgItem*> bgItems;
    Engine::GameObject* tileSelectObj = nullptr;
    Engine::GameObject* bgSelectObj = nullptr;
    Engine::GameObject* tileContent = nullptr;
    Engine::GameObject* bgContent = nullptr;
    Engine::ScrollRect* scrollRect = nullptr;
    TileThemeDialogParams openParams;

    // The scroll position that brings the background of `bgPos` into view.
    static float ScrollPositionFor(int bgPos);

    void Awake() override;
    void SelectTileTab();
    void SelectBgTab();
    void OnCloseClick();
    void ShowTileTab(bool show);
    void RefreshTileThemes(const EventArgs& args = {});
    void RefreshTileThemeBgs(const EventArgs& args = {});
    // Moves the scroll view 0.2 s from now.
    void ScrollToBgPos();
    bool ShowsTileTab() const;

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
