#pragma once
// The home scene's tab bar (Story, Home, Wardrobe): exactly one page shows at a time. Showing a
// page opens its forms, then every other page is hidden. The Home page keeps the home page and the
// dress-up base form open underneath; the Story page opens the story directory, the Wardrobe page
// the wardrobe's character picker.
//
// The Wardrobe tab refuses its tap while the wardrobe is locked (the lock shows and its text pops
// up) or while its form does not ship, so the bar never marks a page that did not open. A page
// form that closes by itself (its own back button) brings the bar back to the default page.
//
// Template fields are paths below the form's root: Panel (the visible bar), PageBtnsParent (whose
// children carry the tabs), WardrobeLockImgObj; FollowForm/FollowBar name a bar of another form
// whose place and shown state the visible bar takes (the home page's own bar, under this one).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/frame/PageSwitchButton.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

// A handle on the first tab of one page type: its type and whether it shows, and its selected look
// for a given state without changing that state.
class PageButtonHandle {
  public:
    explicit PageButtonHandle(PageSwitchButton* button) : m_Button(button) {}
    PageSwitchButton::PageType Type() const { return m_Button->Type(); }
    bool IsShow() const { return m_Button->IsShow(); }
    void DoSelectedEffect(bool isShow) { m_Button->DoSelectedEffect(isShow); }

  private:
    PageSwitchButton* m_Button;
};

class BottomPageSwitchPanel;

class PageButtonAccessor {
  public:
    explicit PageButtonAccessor(BottomPageSwitchPanel* panel) : m_Panel(panel) {}
    PageSwitchButton::PageType CurPageType() const;
    std::unique_ptr<PageButtonHandle> GetHandle(PageSwitchButton::PageType type) const;

  private:
    BottomPageSwitchPanel* m_Panel;
};

class BottomPageSwitchPanel : public UGuiForm {
  public:
    using PageType = PageSwitchButton::PageType;
    static constexpr int kUISound = 2003;
    static constexpr const char* kWardrobeLockKey = "10290";
    static constexpr const char* kNotOpenKey = "10269";
    static constexpr float kFindStoryDirSeconds = 4.0f;

    // design names; paths below the form
    std::string Panel = "Panel";
    std::string PageBtnsParent = "Panel/Tabs";
    std::string WardrobeLockImgObj = "Panel/Tabs/WardrobeTab/Lock";
    int FollowForm = 10000;
    std::string FollowBar = "BottomBar";

    // Whether the wardrobe may open (the game asks the wardrobe's new-player rules) and whether its
    // form ships; tests set their own.
    static std::function<bool()> IsWardrobeActive;
    static std::function<bool()> WardrobeShips;
    // Opens the wardrobe's character picker.
    static std::function<void()> OpenWardrobe;

    void Reflect(Engine::FieldVisitor& v) override;

    void ChangeAndShowPage(PageType type, const PageUserDatas& userData);
    void ShowCurPage(const PageUserDatas& userData);
    void HideCurPage(const PageUserDatas& userData);
    bool TryShowDefaultPage(const PageUserDatas& userData);
    void ChangePageToShowStatusWithoutEvent(PageType type);
    bool AddExtralUIToCurPage(int type, bool removeFromPageOnHide, bool showUIImmediately);
    void RemoveExtralUIFromCurPage(int type, bool removeAllSameTypeUI, bool closeUIImmediately);
    void AddTempUserData(const PageUserDatas& userdata);
    void ClearTempUserData() { tempUserData.clear(); }
    void SetDefaultUserDataToPage(PageType type, const PageUserDatas& userData);
    void AddCustomDisplayPageEvent(int type, bool callOnShow, const CustomDisplayPageHandler& action,
                                   bool removeOnCall);
    void AddCustomDisplayPageEvent(PageType pageType, int type, bool callOnShow,
                                   const CustomDisplayPageHandler& action, bool removeOnCall);
    void RemoveCustomDisplayPageEvent(int type, bool callOnShow, const CustomDisplayPageHandler& action);
    void RemoveCustomDisplayPageEvent(PageType pageType, int type, bool callOnShow,
                                      const CustomDisplayPageHandler& action);
    void UpdateWardrobeLockState();
    bool HidePagePanel() const { return hidePagePanel; }
    void SetHidePagePanel(bool hide);
    bool IsDefaultPage() const { return curPageButton && curPageButton == defaultPageButton; }
    PageButtonAccessor* ButtonAccessor() const { return buttonAccessor.get(); }

    const std::vector<PageSwitchButton*>& PageButtons() const { return pageButtons; }
    PageSwitchButton* CurPageButton() const { return curPageButton; }
    static PageType CurPageType() { return curPageType; }
    // Forgets the page remembered for the run (tests start over with it).
    static void ResetCurPageType() { curPageType = PageType::Undefine; }

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    friend class PageButtonAccessor;
    void RegistButtonEvent();
    void InitSetEvent();
    void OnButtonClick(PageSwitchButton* button);
    void OnButtonShowOrHide(PageSwitchButton* button, bool show);
    // Whether the tab may show its page now; a refused tap tells the player why.
    bool MayShow(PageSwitchButton* button);
    void OnMainPageShow();
    void OnStoryDirShow(const PageUserDatas& datas);
    Engine::Coroutine StoryOpenSequence();
    void OnFormClosed(const EventArgs& args);
    PageSwitchButton* FirstOfType(PageType type) const;
    PageUserDatas WithTemp(const PageUserDatas& userData) const;
    Engine::GameObject* Obj(const std::string& path) const;
    void FollowHomeBar();

    std::vector<PageSwitchButton*> pageButtons;
    PageSwitchButton* defaultPageButton = nullptr;
    PageSwitchButton* curPageButton = nullptr;
    PageUserDatas tempUserData;
    std::unique_ptr<PageButtonAccessor> buttonAccessor;
    bool hidePagePanel = false;
    bool m_Switching = false;
    float m_PanelY = 0, m_FollowY = 0;
    bool m_HasFollowY = false;
    static PageType curPageType;
};

}  // namespace DrelkGame
