/*
 * Runs the tab bar that switches between the game's pages. OnInit collects the tab buttons,
 * attaches the panel to their events and adds handlers for single forms. A tap, a direct call or
 * the return to the default page ends in a button's ShowPage; the button's show event leads to
 * OnButtonShowOrHide, which hides the other pages and moves curPageButton. Records put in
 * tempUserData go along with the next page change and are then dropped. OnFormClosed brings back
 * the default page when a form of the current page closes by itself.
 */
#include "home/frame/BottomPageSwitchPanel.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"
#include "home/frame/PageFormHost.h"
#include "home/tasks/HomeText.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/reddot/RedDotManager.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shell/ui/UISound.h"
#include "story/directory/StoryDirOpenParams.h"
#include "ui/UIManager.h"

namespace DrelkGame {

// Static, so it outlives a single panel: OnInit of the next one marks this page as shown, unless
// it is still Undefine.
BottomPageSwitchPanel::PageType BottomPageSwitchPanel::curPageType =
    BottomPageSwitchPanel::PageType::Undefine;

namespace {

// The Story page's default record carries this value and OnStoryDirShow tests for it, so both must
// use the same one or the tab would not open the directory.
constexpr int kStorySource = 3;
constexpr const char* kShowCharacterKey = "ShowCharcterId";
constexpr int32_t kDefaultWardrobeCharacter = 2003;

// False when the form has no asset path, when there is no resource component, or when the asset is
// reported as NotExist. Every other result counts as present.
bool WardrobeFormShips() {
    auto path = UIExtension::GetAssetPath(ToFormId(UIFormType::WardrobeOneForm));
    auto* resource = Framework::Components::Get<Framework::ResourceComponent>();
    return path && resource && resource->HasAsset(*path) != Framework::HasAssetResult::NotExist;
}

// The picker starts on the character the player chose last.
void OpenWardrobePicker() {
    WardrobeManager::Instance().ShowCharcterId =
        Engine::Preferences::GetInt(kShowCharacterKey, kDefaultWardrobeCharacter);
    UIExtension::OpenUIForm(UIExtension::UI(), ToFormId(UIFormType::WardrobeOneForm), {}, true, false);
}

}  // namespace

// These three hooks can be replaced. MayShow treats an empty IsWardrobeActive as locked, but an
// empty WardrobeShips as present.
std::function<bool()> BottomPageSwitchPanel::IsWardrobeActive = [] {
    return WardrobeNewPlayerManager::IsWardrobeActive();
};
std::function<bool()> BottomPageSwitchPanel::WardrobeShips = WardrobeFormShips;
std::function<void()> BottomPageSwitchPanel::OpenWardrobe = OpenWardrobePicker;

PageSwitchButton::PageType PageButtonAccessor::CurPageType() const {
    return BottomPageSwitchPanel::CurPageType();
}

// Null when there is no panel or no button of that type, so callers have to test the result.
std::unique_ptr<PageButtonHandle> PageButtonAccessor::GetHandle(PageSwitchButton::PageType type) const {
    PageSwitchButton* button = m_Panel ? m_Panel->FirstOfType(type) : nullptr;
    return button ? std::make_unique<PageButtonHandle>(button) : nullptr;
}

void BottomPageSwitchPanel::Reflect(Engine::FieldVisitor& v) {
    UGuiForm::Reflect(v);
    v.Field("Panel", Panel);
    v.Field("PageBtnsParent", PageBtnsParent);
    v.Field("WardrobeLockImgObj", WardrobeLockImgObj);
    v.Field("FollowForm", FollowForm);
    v.Field("FollowBar", FollowBar);
}

Engine::GameObject* BottomPageSwitchPanel::Obj(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The first match in child order wins; with two buttons of one type, the second is not reachable
// through this.
PageSwitchButton* BottomPageSwitchPanel::FirstOfType(PageType type) const {
    for (PageSwitchButton* b : pageButtons)
        if (b->Type() == type) return b;
    return nullptr;
}

// Returns a joined copy with the waiting records at the end. It does not clear tempUserData; that
// happens once a page has been shown or the current one hidden.
PageUserDatas BottomPageSwitchPanel::WithTemp(const PageUserDatas& userData) const {
    PageUserDatas data = userData;
    data.insert(data.end(), tempUserData.begin(), tempUserData.end());
    return data;
}

void BottomPageSwitchPanel::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    pageButtons.clear();
    defaultPageButton = curPageButton = nullptr;
    if (Engine::GameObject* parent = Obj(PageBtnsParent))
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (auto* b = parent->child(i)->GetComponent<PageSwitchButton>()) {
                pageButtons.push_back(b);
                // Only the first button flagged as default counts; it is also the current page
                // until another one is shown.
                if (!defaultPageButton && b->DefaultPage()) defaultPageButton = curPageButton = b;
            }
    // Has to come before the ShowPage below, so that the first show event already reaches
    // OnButtonShowOrHide.
    RegistButtonEvent();
    if (defaultPageButton && !defaultPageButton->IsShow()) defaultPageButton->ShowPage({});
    buttonAccessor = std::make_unique<PageButtonAccessor>(this);
    InitSetEvent();
    // Only marks the tab as shown and makes it current; ShowPage is not called for it.
    if (curPageType != PageType::Undefine) ChangePageToShowStatusWithoutEvent(curPageType);
    // The panel's own resting height, to which FollowHomeBar adds the movement of the other bar.
    if (Engine::GameObject* panel = Obj(Panel))
        if (auto* rect = panel->rectTransform()) m_PanelY = rect->anchoredPosition().y;
}

void BottomPageSwitchPanel::RegistButtonEvent() {
    for (PageSwitchButton* b : pageButtons) {
        // Clears the old handlers first, so a second OnInit does not leave a button with two of
        // each.
        b->RemoveAllEvent();
        if (Engine::Action<>* click = b->ButtonEvent()) click->Add([this, b] { OnButtonClick(b); });
        b->ShowOrHideEvent.Add([this, b](bool show) { OnButtonShowOrHide(b, show); });
        // Keeps at most one default: the button that gains the flag takes it from the others.
        // Their own events then carry false and return at once, so this does not go round in
        // circles.
        b->ChangeDefaultPageEvent.Add([this, b](bool isDefault) {
            if (!isDefault) return;
            for (PageSwitchButton* other : pageButtons)
                if (other != b) other->SetDefaultPage(false);
        });
    }
}

// Only the wardrobe can be refused. The lock is tested before the asset, so a locked wardrobe
// gives the lock message even when its form is absent too. ChangeAndShowPage and ShowCurPage do
// not ask this method.
bool BottomPageSwitchPanel::MayShow(PageSwitchButton* button) {
    if (button->Type() != PageType::Wardrobe) return true;
    // The lock is more than a picture: a locked wardrobe does not open, and the player learns when
    // it will.
    UpdateWardrobeLockState();
    if (!IsWardrobeActive || !IsWardrobeActive()) {
        PlayUISound(kUISound);
        UIManager::Toast(HomeText::Localized(kWardrobeLockKey));
        return false;
    }
    if (WardrobeShips && !WardrobeShips()) {
        UIManager::Toast(HomeText::Localized(kNotOpenKey));
        return false;
    }
    return true;
}

void BottomPageSwitchPanel::OnButtonClick(PageSwitchButton* button) {
    if (button->IsShow() || !MayShow(button)) return;
    // Passes a copy, because the show event clears tempUserData and the page may still be reading
    // its records then.
    button->ShowPage(PageUserDatas(tempUserData));
}

void BottomPageSwitchPanel::OnButtonShowOrHide(PageSwitchButton* button, bool show) {
    // The HidePage calls below can raise this event for the other buttons; those calls end here.
    if (!show) return;
    // The old page's forms close during the switch; their close is not a page closing by itself.
    m_Switching = true;
    // Goes over a copy of the list, so a handler that changes pageButtons during a hide does not
    // break the loop.
    for (PageSwitchButton* other : std::vector<PageSwitchButton*>(pageButtons))
        if (other != button) other->HidePage(PageUserDatas(tempUserData));
    m_Switching = false;
    for (PageSwitchButton* b : pageButtons) b->DoSelectedEffect();
    // Set after the others are hidden, so while their handlers run curPageButton can still be the
    // old page.
    curPageButton = button;
    tempUserData.clear();
}

// Adds the handlers to the buttons collected so far, so it must run after OnInit has filled
// pageButtons. They are tied to form ids rather than tabs, and the last argument, false, keeps
// them in place after a call.
void BottomPageSwitchPanel::InitSetEvent() {
    const int mainPage = ToFormId(UIFormType::MainPageUI), dressMain = ToFormId(UIFormType::UIDressMain);
    const int storyDir = ToFormId(UIFormType::StoryDirSystemUI),
              wardrobe = ToFormId(UIFormType::WardrobeOneForm);
    auto handler = [this](const char* name, std::function<void(int, const PageUserDatas&)> call) {
        return CustomDisplayPageHandler{this, name, std::move(call)};
    };
    AddCustomDisplayPageEvent(
        mainPage, true, handler("MainPageShow", [this](int, const PageUserDatas&) { OnMainPageShow(); }),
        false);
    AddCustomDisplayPageEvent(
        mainPage, false,
        handler("MainPageHide", [](int, const PageUserDatas&) { Engine::Log::Info("MainPageUI关闭"); }),
        false);
    AddCustomDisplayPageEvent(dressMain, true, handler("DressMainShow", [](int, const PageUserDatas&) {}),
                              false);
    AddCustomDisplayPageEvent(dressMain, false, handler("DressMainHide", [](int, const PageUserDatas&) {}),
                              false);
    // This record is what lets a plain tap on the Story tab open the directory: OnStoryDirShow
    // looks for its id and its value.
    SetDefaultUserDataToPage(PageType::Story, {PageUserData{PageUserData::StorySourceUserDataId,
                                                            std::any(kStorySource), true, 1}});
    AddCustomDisplayPageEvent(
        storyDir, true,
        handler("StoryDirShow", [this](int, const PageUserDatas& datas) { OnStoryDirShow(datas); }), false);
    // StoryOpenSequence opens the directory through PageFormHost, so it is closed through the same
    // host.
    AddCustomDisplayPageEvent(
        storyDir, false,
        handler("StoryDirHide",
                [](int formId, const PageUserDatas&) { PageFormHost::Get().CloseNow(formId); }),
        false);
    AddCustomDisplayPageEvent(wardrobe, true,
                              handler("WardrobeShow",
                                      [this](int, const PageUserDatas&) {
                                          if (OpenWardrobe) OpenWardrobe();
                                          PlayUISound(kUISound);
                                          Engine::Preferences::SetInt(RedDotManager::kStoriesRedPoint, 1);
                                      }),
                              false);
}

void BottomPageSwitchPanel::OnMainPageShow() {
    Engine::Log::Info("UIMainForm打开");
    auto proxy = ProxyManager::WardrobeOneProxy();
    // Without a proxy the status is 0 and the guide counts as unfinished, but the test below needs
    // the proxy and does nothing.
    const int32_t status = proxy ? proxy->Model().GuideStatus : 0;
    const bool finished = proxy && proxy->Model().IsGuideFinish;
    Engine::Log::Info(Engine::Str("guideStatus: ", status));
    Engine::Log::Info(Engine::Str("IsGuideFinish: ", finished ? "True" : "False"));
    PlayUISound(kUISound);
    // A wardrobe guide left at its last step is closed out (the guide overlay does not exist yet).
    if (proxy && status == WardrobeOneProxy::kWardro5 && !finished) {
        Engine::Log::Info("??????????????");
        proxy->GuideFinish();
    }
}

// Takes the story source record with the highest priority above 0; on a tie the earlier one stays.
// With priorities 1 and 2 the second decides alone: if its value is not kStorySource, the
// directory stays closed even though the first would have opened it.
void BottomPageSwitchPanel::OnStoryDirShow(const PageUserDatas& datas) {
    const PageUserData* chosen = nullptr;
    for (const PageUserData& d : datas)
        if (d.Id == PageUserData::StorySourceUserDataId && d.Priority > 0 &&
            (!chosen || d.Priority > chosen->Priority))
            chosen = &d;
    // Gives null for any type other than int, so a record holding a long, for example, only leads
    // to the warning.
    const int* source = chosen ? std::any_cast<int>(&chosen->Data) : nullptr;
    if (chosen && !source) Engine::Log::Warning("BottomPageSwitchPanel: story source record without an int");
    if (source && *source == kStorySource) StartCoroutine(StoryOpenSequence());
}

// Opens the story directory and then waits, frame by frame, until its canvas exists, because the
// sorting order can only be set on a real canvas. After kFindStoryDirSeconds it logs an error and
// gives up, which leaves the order untouched.
Engine::Coroutine BottomPageSwitchPanel::StoryOpenSequence() {
    Engine::Preferences::SetInt(RedDotManager::kStoriesRedPoint, 1);
    StoryDirOpenParams params;
    params.sourceType = kStorySource;
    const int storyDir = ToFormId(UIFormType::StoryDirSystemUI);
    PageFormHost& host = PageFormHost::Get();
    host.Open(storyDir, std::any(params));
    const float start = Engine::Time::time();
    Engine::Canvas* canvas = host.FormCanvas(storyDir);
    while (!canvas) {
        if (Engine::Time::time() - start > kFindStoryDirSeconds) {
            Engine::Log::Error("GetUIFormFailed");
            co_return;
        }
        co_await Engine::NextFrame();
        canvas = host.FormCanvas(storyDir);
    }
    // Just under the bar, so the tabs stay on top of the directory. Its own sorting stays on: here
    // a form canvas that stops overriding takes its group's order, which is above the bar again.
    auto* own = gameObject()->GetComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // With the bar's canvas at order 10 the directory gets 9; without a canvas of its own the bar
    // counts as 0 and the directory gets -1.
    canvas->SetSortingOrder((own ? own->sortingOrder() : 0) - 1);
}

// Returns to the default page when a form of the current page is closed from outside a switch.
// Nothing happens when the event carries no int id, when the current page is not shown or is
// already the default, or when the form is not in the page's PageUI list.
void BottomPageSwitchPanel::OnFormClosed(const EventArgs& args) {
    const int* formId = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (m_Switching || !formId || !curPageButton || !curPageButton->IsShow() || IsDefaultPage()) return;
    const std::vector<int>& forms = curPageButton->PageUI;
    if (std::find(forms.begin(), forms.end(), *formId) == forms.end()) return;
    TryShowDefaultPage({});
}

void BottomPageSwitchPanel::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    AddEventListener(Constant::Event::UGUIFormClose,
                     EventDelegate(this, &BottomPageSwitchPanel::OnFormClosed), "");
    SetHidePagePanel(false);
    // A form used again keeps its tabs: the home scene always comes back on its home page, so a
    // page left shown when the scene went (the story directory's play button) is not marked shown.
    if (defaultPageButton && curPageButton != defaultPageButton)
        ChangePageToShowStatusWithoutEvent(defaultPageButton->Type());
    for (PageSwitchButton* b : pageButtons) b->UpdateText();
    // The lock may have changed since the form was last open, so its picture is set again here.
    UpdateWardrobeLockState();
}

void BottomPageSwitchPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    FollowHomeBar();
}

// The home page slides its own bar away for its dress-up mode and back; this bar goes with it.
void BottomPageSwitchPanel::FollowHomeBar() {
    Engine::GameObject* panel = Obj(Panel);
    UGuiForm* form = FollowBar.empty() ? nullptr : UIExtension::GetUIForm(UIExtension::UI(), FollowForm);
    Engine::Transform* bar = form ? form->transform()->Find(FollowBar) : nullptr;
    // While the other form or its bar is missing, this panel keeps its last place and visibility.
    if (!panel || !bar) return;
    auto* barRect = bar->gameObject()->rectTransform();
    auto* rect = panel->rectTransform();
    if (barRect && rect) {
        // The first height seen becomes the zero point, so only movement after it counts. If the
        // panel rests at 40 and the bar goes from 20 to -130, the panel moves to 40 - 130 - 20 =
        // -110.
        if (!m_HasFollowY) m_FollowY = barRect->anchoredPosition().y;
        m_HasFollowY = true;
        Engine::Vector2 p = rect->anchoredPosition();
        p.y = m_PanelY + barRect->anchoredPosition().y - m_FollowY;
        rect->SetAnchoredPosition(p);
    }
    // Runs on every update, so hidePagePanel has to be part of the test; otherwise a panel hidden
    // by SetHidePagePanel would come back on the next update.
    panel->SetActive(!hidePagePanel && bar->gameObject()->activeInHierarchy());
}

void BottomPageSwitchPanel::ChangeAndShowPage(PageType type, const PageUserDatas& userData) {
    if (type == PageType::Undefine) return;
    if (PageSwitchButton* b = FirstOfType(type)) b->ShowPage(WithTemp(userData));
}

void BottomPageSwitchPanel::ShowCurPage(const PageUserDatas& userData) {
    if (curPageButton) curPageButton->ShowPage(WithTemp(userData));
}

void BottomPageSwitchPanel::HideCurPage(const PageUserDatas& userData) {
    if (curPageButton) curPageButton->HidePage(WithTemp(userData));
    // Cleared even when there is no current page, so the records do not reach a later one.
    tempUserData.clear();
}

// True means that there is a default page, also when it was already shown and nothing had to be
// done. False means that no button carries the flag.
bool BottomPageSwitchPanel::TryShowDefaultPage(const PageUserDatas& userData) {
    // Joined before anything is shown, because the show event empties tempUserData.
    const PageUserDatas data = WithTemp(userData);
    if (defaultPageButton) {
        if (defaultPageButton != curPageButton) {
            curPageButton = defaultPageButton;
            curPageType = defaultPageButton->Type();
        }
        if (!defaultPageButton->IsShow()) defaultPageButton->ShowPage(data);
        return true;
    }
    // Reached only when OnInit found no default button; a flag set since then is picked up and
    // remembered here.
    for (PageSwitchButton* b : pageButtons)
        if (b->DefaultPage()) {
            curPageButton = defaultPageButton = b;
            curPageType = b->Type();
            b->ShowPage(data);
            return true;
        }
    return false;
}

// Brings the marks in line with a page without showing or hiding anything through ShowPage or
// HidePage. When no button has this type, all marks are cleared and curPageButton keeps its old
// value.
void BottomPageSwitchPanel::ChangePageToShowStatusWithoutEvent(PageType type) {
    if (type == PageType::Undefine) {
        Engine::Log::Warning("Can't Change to Undefine type Page");
        return;
    }
    for (PageSwitchButton* b : pageButtons) {
        b->SetShowStatusWithoutAnyEvent(b->Type() == type);
        if (b->Type() == type) curPageButton = b;
    }
}

// False tells the caller that there is no current page and the form was not added.
bool BottomPageSwitchPanel::AddExtralUIToCurPage(int type, bool removeFromPageOnHide,
                                                 bool showUIImmediately) {
    if (!curPageButton) return false;
    curPageButton->AddExtraUI(type, removeFromPageOnHide, showUIImmediately);
    return true;
}

void BottomPageSwitchPanel::RemoveExtralUIFromCurPage(int type, bool removeAllSameTypeUI,
                                                      bool closeUIImmediately) {
    if (curPageButton) curPageButton->RemoveExtraUI(type, removeAllSameTypeUI, closeUIImmediately);
}

// Adds to what is already waiting and does not look for duplicates; OnStoryDirShow settles several
// story records by priority.
void BottomPageSwitchPanel::AddTempUserData(const PageUserDatas& userdata) {
    tempUserData.insert(tempUserData.end(), userdata.begin(), userdata.end());
}

void BottomPageSwitchPanel::SetDefaultUserDataToPage(PageType type, const PageUserDatas& userData) {
    if (type == PageType::Undefine) return;
    if (PageSwitchButton* b = FirstOfType(type)) b->SetDefaultUserData(userData);
}

void BottomPageSwitchPanel::AddCustomDisplayPageEvent(int type, bool callOnShow,
                                                      const CustomDisplayPageHandler& action,
                                                      bool removeOnCall) {
    for (PageSwitchButton* b : pageButtons)
        b->AddCustomDisplayPageEvent(type, callOnShow, action, removeOnCall);
}

void BottomPageSwitchPanel::AddCustomDisplayPageEvent(PageType pageType, int type, bool callOnShow,
                                                      const CustomDisplayPageHandler& action,
                                                      bool removeOnCall) {
    for (PageSwitchButton* b : pageButtons)
        if (b->Type() == pageType) b->AddCustomDisplayPageEvent(type, callOnShow, action, removeOnCall);
}

void BottomPageSwitchPanel::RemoveCustomDisplayPageEvent(int type, bool callOnShow,
                                                         const CustomDisplayPageHandler& action) {
    for (PageSwitchButton* b : pageButtons) b->RemoveCustomDisplayPageEvent(type, callOnShow, action);
}

void BottomPageSwitchPanel::RemoveCustomDisplayPageEvent(PageType pageType, int type, bool callOnShow,
                                                         const CustomDisplayPageHandler& action) {
    if (PageSwitchButton* b = FirstOfType(pageType))
        b->RemoveCustomDisplayPageEvent(type, callOnShow, action);
}

void BottomPageSwitchPanel::UpdateWardrobeLockState() {
    // An empty hook shows the lock, in line with MayShow, which refuses the wardrobe in that case.
    if (Engine::GameObject* lock = Obj(WardrobeLockImgObj))
        lock->SetActive(!(IsWardrobeActive && IsWardrobeActive()));
}

void BottomPageSwitchPanel::SetHidePagePanel(bool hide) {
    // The flag is kept besides the panel's state because FollowHomeBar sets that state again from
    // it.
    hidePagePanel = hide;
    if (Engine::GameObject* panel = Obj(Panel)) panel->SetActive(!hide);
}

}  // namespace DrelkGame
