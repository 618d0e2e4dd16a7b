#pragma once
// One tab of the home scene's bottom bar. A tab stands for a page: an ordered list of forms that
// showing the page opens and hiding it closes, unless a handler registered for a form stands in
// for that opening or closing. Forms added while the game runs ride along as extra forms.
//
// Template fields: PageUI, m_PageType, TextID, StartDefaultPage and the paths (below the button) of
// its icon, the icon's two places, the selected picture and the selected label.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "home/frame/PageUserData.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

// Stands in for a page form's opening (or closing). Handlers compare equal by owner and name, so the
// same handler added twice is kept once.
struct CustomDisplayPageHandler {
    const void* owner = nullptr;
    std::string name;
    std::function<void(int formId, const PageUserDatas& datas)> call;

    bool operator==(const CustomDisplayPageHandler& o) const { return owner == o.owner && name == o.name; }
};

struct CustomDisplayPageEvent {
    bool CallOnShow = true;  // false: called when the page hides
    CustomDisplayPageHandler Action;
    bool RemoveOnCall = false;
};

class PageSwitchButton : public Engine::MonoBehaviour {
  public:
    enum class PageType { Undefine = 0, Story = 1, Home = 2, Wardrobe = 3 };

    // design names; set with the layout
    std::vector<int> PageUI;
    PageType m_PageType = PageType::Undefine;
    std::string Icon, DefaultImagePosition, SelectedImagePosition, SelectedImage, SelectedText;
    std::string TextID;
    bool StartDefaultPage = false;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

    bool ShowPage(const PageUserDatas& userDatas);
    void HidePage(const PageUserDatas& userDatas);

    void AddCustomDisplayPageEvent(int type, bool callOnShow, CustomDisplayPageHandler action,
                                   bool removeOnCall);
    void RemoveCustomDisplayPageEvent(int type, bool callOnShow, const CustomDisplayPageHandler& action);
    void RemoveAllCustomDisplayPageEvent();
    void RemoveAllEvent();

    void AddExtraUI(int type, bool removeFromPageOnHide, bool showUIImmediately);
    std::vector<int> RemoveExtraUI(int type, bool removeAllSameTypeUI, bool closeUIImmediately);

    void DoSelectedEffect(bool isShow);
    void DoSelectedEffect() { DoSelectedEffect(isShow); }
    void SetShowStatusWithoutAnyEvent(bool show);
    void UpdateText();

    PageType Type() const { return m_PageType; }
    bool IsShow() const { return isShow; }
    bool DefaultPage() const { return defaultPage; }
    void SetDefaultPage(bool value);
    const PageUserDatas* DefaultUserData() const { return defaultUserData ? &*defaultUserData : nullptr; }
    void SetDefaultUserData(PageUserDatas datas) { defaultUserData = std::move(datas); }
    bool DelayShowEvent() const { return delayShowEvent; }
    void SetDelayShowEvent(bool value) { delayShowEvent = value; }
    // The button's click event; none without a button component.
    Engine::Action<>* ButtonEvent();
    bool ButtonEnable() const;
    void SetButtonEnable(bool on);
    bool ButtongInteractable() const;  // design name
    void SetButtongInteractable(bool on);
    std::vector<int> PageUIGroup() const { return PageUI; }
    std::vector<std::pair<int, bool>> ExtraUIGroup() const { return extraUI; }

    Engine::Action<bool> ShowOrHideEvent;
    Engine::Action<bool> ChangeDefaultPageEvent;

  private:
    // Calls the form's handlers of that kind; how many were called, -1 when the form has none.
    int CallHandlers(int formId, bool onShow, const PageUserDatas& data);
    PageUserDatas WithDefault(const PageUserDatas& userDatas) const;
    Engine::GameObject* Child(const std::string& path) const;
    Engine::Coroutine DelayedShowEvent();

    Engine::Button* button = nullptr;
    std::optional<PageUserDatas> defaultUserData;
    std::map<int, std::vector<CustomDisplayPageEvent>> customDisplayPageEvents;
    std::vector<std::pair<int, bool>> extraUI;
    bool isShow = false, defaultPage = false, delayShowEvent = false;
};

}  // namespace DrelkGame
