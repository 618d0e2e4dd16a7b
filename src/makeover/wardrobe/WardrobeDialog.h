#pragma once
// The wardrobe (form 10142): the shown character on the home scene behind it, three top tabs
// (clothing, make-up, room), a bottom panel with the part tabs and the grid of item cells, the
// owned-only switch, the charm level and the choice of background. Trying an item puts it on at
// once; an owned one is also saved as worn, one not owned shows its buy button.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRWardrobe;
class DressItem;

class WardrobeDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10142;
    static constexpr int MainPageUI = 10000;
    static constexpr int CharacterCharmDialog = 10145;
    static constexpr float SwipeMinSquared = 2000.0f;

    // Layout paths (design names).
    std::vector<std::string> tapImgList = {"TopTabs/Cloth/Highlight", "TopTabs/Makeup/Highlight",
                                           "TopTabs/Room/Highlight"};
    std::vector<std::string> tapTextList = {"TopTabs/Cloth/Label", "TopTabs/Makeup/Label",
                                            "TopTabs/Room/Label"};
    Engine::Color unselectedColor{0.55f, 0.27f, 0.42f, 1};
    Engine::Color selectedColor{0.93f, 0.33f, 0.52f, 1};
    std::string Content = "Bottom/Scroll/Viewport/Content";
    std::string DressItem = "Templates/DressItem";
    std::string LockDressItem = "Bottom/Scroll/Viewport/Content/LockDressItem";
    std::string Bottom = "Bottom";
    std::string target1 = "BottomShown";
    std::string target2 = "BottomHidden";
    std::string CharmLevelText = "Charm/Level";
    std::string CharmImg = "Charm/Bar/Fill";
    std::string toggle = "Bottom/Owned/Toggle";
    bool ClosetShow = false;
    std::string clothBtn = "TopTabs/Cloth";
    std::string makeupBtn = "TopTabs/Makeup";
    std::string roomBtn = "TopTabs/Room";
    std::string charmDotDot = "Charm/RedDot";
    std::string rcct = "Bottom/Scroll";
    std::string charmResult = "CharmResult";
    std::string backButton = "TopBar/BtnBack";
    std::vector<std::string> currencyIcons = {
        "TopBar/CoinCurrentCell/Coin", "TopBar/DiamondCurrentCell/Diamond", "TopBar/MoneyCurrentCell/Money"};

    // State (design names).
    int tabpos = 0;
    std::vector<Engine::Ref<DrelkGame::DressItem>> tempList;
    bool openPanel = false;
    bool show_Bottom = true;
    Engine::Vector2 lastPos, currPos, offset;
    bool isOpen() const { return m_IsOpen; }
    int CurCharacterId() const;

    void OpenClothTab(bool show);
    void OpenMakeUTab(bool show);
    void OpenRoomTab(bool show);
    void UpdateTab(int pos);
    void ShowBottom(bool show, std::function<void()> completion);
    void CloseBottom() { ShowBottom(false, nullptr); }
    void DoMatch(Engine::Vector2 swipe);
    void ShowCurTypeOwned(bool owned);
    void OpenCharmDialog(int source);
    void ClickItem(DrelkGame::DressItem* cell);
    void ClickBgItem(DrelkGame::DressItem* cell);
    void UpdateCharmInfo();
    void OnUpdateWardrobeData();
    // Negative when x goes first: stars, then (two-star) later unlock, then higher id.
    static int Compare(const DRWardrobe& x, const DRWardrobe& y);
    static void PlayButtonClickSound();
    // Whether the bottom panel sits at its shown place.
    bool BottomShown() const { return m_BottomShown; }

    Engine::GameObject* Find(const std::string& path) const;
    void Reflect(Engine::FieldVisitor& v) override;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void BeforeScaleAnimation(const std::any& userData) override;

    // The wardrobe guide's steps (WardrobeDialogGuide.cpp).
    void GuideOnOpen();
    void GuideOnClothTab();
    void GuideOnItemClick();
    void GuideOnOwnedShown();
    void GuideOnClose();

  private:
    void OpenTab(int pos, int firstPart, int lastPart, int fallback, bool show);
    static void Camera(int viewType, float duration);
    // After the close: the home scene's character in place of the wardrobe's.
    static void RecreateCharacter();
    void SetActive(const std::string& path, bool on) const;
    DrelkGame::DressItem* CellAt(size_t i);
    void WireCell(DrelkGame::DressItem* cell);
    void PutOn(DrelkGame::DressItem* cell, const DRWardrobe& row);
    void EmptyPart(int section, int part);

    bool m_IsOpen = false;
    bool m_BottomShown = false;
    bool m_Pressed = false;
};

}  // namespace DrelkGame
