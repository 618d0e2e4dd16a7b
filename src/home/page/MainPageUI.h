#pragma once
// The home page (form 10000): the top bar (lives with their countdown, diamonds, coins), the
// settings button, the entrances of the shop, the events and the VIP club on both sides, the task
// button with the chapter's progress, the play button showing the next level, and the bottom tab
// bar. The scene's character stands behind it. Opened by the home scene procedure with itself as
// the open data.
//
// Entrances of areas that are not open yet show a toast saying so.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "shell/event/EventDelegate.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/UGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class ClickMatchButton;

enum class MainPageViewMode { Home = 0, DressUp = 1 };

class MainPageUI : public UGuiForm, public ILiveAndDiamondBar {
  public:
    // Top-bar items that other forms lift above their overlays.
    static constexpr int kLifeItem = 0;
    static constexpr int kDiamondItem = 1;
    static constexpr int kCoinItem = 2;
    // Paths below the form.
    static constexpr const char* kValueArea = "ValueArea";
    static constexpr const char* kLifeCell = "ValueArea/LiveCurrentCell";
    static constexpr const char* kDiamondCell = "ValueArea/DiamondCurrentCell";
    static constexpr const char* kCoinCell = "ValueArea/CoinCurrentCell";
    static constexpr const char* kTaskButton = "BottomMainPanel/TaskBtn";
    static constexpr const char* kPlayButton = "BottomMainPanel/ThreeMatchBtn";
    static constexpr const char* kTaskProgressText = "BottomMainPanel/TaskBtn/ProgressBg/txtTaskProgress";
    static constexpr const char* kTaskProgressFill = "BottomMainPanel/TaskBtn/ProgressBg/imgTaskProgress";
    // Shown by entrances whose area is not open yet.
    static constexpr const char* kNotOpenKey = "10269";

    Engine::Ref<PoolPrefabBase> CurrentMixSkinManager;   // design name
    MainPageViewMode viewMode = MainPageViewMode::Home;  // design name
    // The scene the player came from; -1 until a procedure opened the page.
    int32_t lastSceneId = -1;  // design name
    int32_t LastSceneId() const { return lastSceneId; }

    // Top-bar lift: item 0 life, 1 diamond, 2 coin; other items do nothing.
    void HighlightTopBarItem(int sortingOrder, int itemIndex);
    void RemoveHighlightTopBarItem(int index);
    void HighlightLiveAndDiamondBar(int sortingOrder) override;
    void RemoveHighlightOfLiveAndDiamondBar() override;
    // The order a lifted cell is drawn at; 0 while it is in place.
    int LiftedTo(int itemIndex) const;

    void ShowTaskDialog();
    void ClickTaskBtn();
    void ClickThreeMatchBtn();
    // Into the next level with the page's source, through the lives dialog when no life is left.
    void StartPlayFlow();
    static void StartLevel(const std::string& source);
    void RefreshPlayButton();
    // Percent text and fill of the chapter's progress; animated fills tween over 0.6 s.
    void RefreshTaskProgress();
    void RefreshCurrencies();
    std::string GetPageSource() const;
    void HideTaskArrow();

    // "24:00:00" up to a day, "1d 0h" above it.
    static std::string FormatGiftCountdown(double cd);
    // The stand-in of an area that is not open yet.
    static void ShowNotOpenYet();

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void BindButtons();
    void LocalizeLabels();
    void OnCurrencyChanged(const EventArgs& args);
    void OnTaskProgressChanged(const EventArgs& args);
    void OnLevelChanged(const EventArgs& args);
    Engine::GameObject* TopBarCell(int itemIndex) const;
    Engine::Text* TextAt(const std::string& path) const;

    std::map<int, int> m_Lifted;
};

}  // namespace DrelkGame
