/*
 * Runs one bottom-bar tab: it turns a page show or hide into form openings and closings, or into
 * calls of the handlers registered for those forms. ShowPage and HidePage add the default records
 * to the caller's, walk the page's own forms and then the extra ones, and record the result in
 * isShow before listeners hear of it. The look of the tab is separate: showing or hiding a page
 * does not touch it, so DoSelectedEffect has to be called as well.
 */
#include "home/frame/PageSwitchButton.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/frame/PageFormHost.h"
#include "home/tasks/HomeText.h"
#include "player/reddot/RedDotManager.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

// Only the layout fields are bound here. Handlers, extra forms, default records and the show flags
// are running state and start out empty or false.
void PageSwitchButton::Reflect(Engine::FieldVisitor& v) {
    v.Field("PageUI", PageUI);
    v.Enum("m_PageType", m_PageType);
    v.Field("Icon", Icon);
    v.Field("DefaultImagePosition", DefaultImagePosition);
    v.Field("SelectedImagePosition", SelectedImagePosition);
    v.Field("SelectedImage", SelectedImage);
    v.Field("SelectedText", SelectedText);
    v.Field("TextID", TextID);
    v.Field("StartDefaultPage", StartDefaultPage);
}

// An empty path and a path that matches nothing both give null, so a layout may leave out parts
// and callers skip them.
Engine::GameObject* PageSwitchButton::Child(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Taken at creation rather than at the first frame, so that the panel, which collects its tabs when
// it is made, already finds its default page.
void PageSwitchButton::Awake() {
    isShow = defaultPage = StartDefaultPage;
    button = gameObject()->GetComponent<Engine::Button>();
}

// Uses isShow rather than StartDefaultPage, so a page shown or hidden between Awake and Start gets
// the look of its present state.
void PageSwitchButton::Start() {
    DoSelectedEffect(isShow);
}

void PageSwitchButton::OnEnable() {
    UpdateText();
}

// The default records go behind the caller's, so a handler walking the list in order meets the
// caller's first. Records with the same Id are not merged; the choice by Priority is left to the
// reader.
PageUserDatas PageSwitchButton::WithDefault(const PageUserDatas& userDatas) const {
    PageUserDatas data = userDatas;
    if (defaultUserData) data.insert(data.end(), defaultUserData->begin(), defaultUserData->end());
    return data;
}

// The result has three meanings: -1 when the form has no entry, 0 when it has handlers of the
// other kind only, and above 0 when handlers stood in. For example, a form with one hide handler
// gives 0 on show: ShowPage still opens it as a page form, but not as an extra form.
int PageSwitchButton::CallHandlers(int formId, bool onShow, const PageUserDatas& data) {
    auto it = customDisplayPageEvents.find(formId);
    if (it == customDisplayPageEvents.end()) return -1;
    // A handler may change the table (add, remove, switch the page): walk a copy.
    const std::vector<CustomDisplayPageEvent> entries = it->second;
    int called = 0;
    for (const CustomDisplayPageEvent& e : entries) {
        if (e.CallOnShow != onShow) continue;
        if (e.Action.call) e.Action.call(formId, data);
        ++called;
    }
    // Looked up again because a handler may have erased the form's entry, which would leave the
    // first iterator dangling.
    auto again = customDisplayPageEvents.find(formId);
    if (again != customDisplayPageEvents.end()) {
        std::erase_if(again->second, [onShow](const CustomDisplayPageEvent& e) {
            return e.CallOnShow == onShow && e.RemoveOnCall;
        });
        // An empty list must not stay behind: it would give 0 instead of -1, and an extra form
        // would then no longer open or close.
        if (again->second.empty()) customDisplayPageEvents.erase(again);
    }
    return called;
}

// Returns isShow. A tab without page forms and extra forms opens nothing, fires no event and
// returns the state it already had.
bool PageSwitchButton::ShowPage(const PageUserDatas& userDatas) {
    if (m_PageType == PageType::Story) {
        // Stored before the refresh event goes out, so that a listener reading the preference
        // finds the new value.
        Engine::Preferences::SetInt(RedDotManager::kStoriesRedPoint, 1);
        EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot, {});
    }
    const PageUserDatas data = WithDefault(userDatas);
    PageFormHost& host = PageFormHost::Get();
    // Walks a copy, as do the other form loops, because a handler may change the lists while they
    // are being walked.
    for (int formId : std::vector<int>(PageUI))
        if (CallHandlers(formId, true, data) <= 0) host.Open(formId, {});
    // An extra form with handlers of either kind is never opened here.
    for (const auto& [formId, removeOnHide] : std::vector<std::pair<int, bool>>(extraUI))
        if (CallHandlers(formId, true, data) < 0) host.Open(formId, {});
    if (!PageUI.empty() || !extraUI.empty()) {
        isShow = true;
        if (delayShowEvent)
            StartCoroutine(DelayedShowEvent());
        else
            ShowOrHideEvent.Invoke(true);
    }
    return isShow;
}

void PageSwitchButton::HidePage(const PageUserDatas& userDatas) {
    const PageUserDatas data = WithDefault(userDatas);
    PageFormHost& host = PageFormHost::Get();
    for (int formId : std::vector<int>(PageUI))
        if (CallHandlers(formId, false, data) <= 0) host.Close(formId);
    for (const auto& [formId, removeOnHide] : std::vector<std::pair<int, bool>>(extraUI))
        if (CallHandlers(formId, false, data) < 0) host.Close(formId);
    // Cleared before the event, so listeners that ask IsShow() already see the page as hidden.
    // Unlike a show, this happens even when the tab has no forms.
    isShow = false;
    ShowOrHideEvent.Invoke(false);
}

// Gives the forms a few frames to open before listeners hear of the show. Each form found not open
// costs one frame and is not checked again, so the wait is bounded: with three such forms it is 1
// + 3 + 1 = 5 frames, and with all forms open it is 2.
Engine::Coroutine PageSwitchButton::DelayedShowEvent() {
    co_await Engine::NextFrame();
    PageFormHost& host = PageFormHost::Get();
    for (int formId : std::vector<int>(PageUI))
        if (!host.IsOpen(formId)) co_await Engine::NextFrame();
    for (const auto& entry : std::vector<std::pair<int, bool>>(extraUI))
        if (!host.IsOpen(entry.first)) co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    ShowOrHideEvent.Invoke(true);
}

// A handler already known for the same form and kind is dropped, and the first entry keeps its own
// RemoveOnCall. The same handler may be registered once for show and once for hide.
void PageSwitchButton::AddCustomDisplayPageEvent(int type, bool callOnShow, CustomDisplayPageHandler action,
                                                 bool removeOnCall) {
    std::vector<CustomDisplayPageEvent>& list = customDisplayPageEvents[type];
    const bool known = std::any_of(list.begin(), list.end(), [&](const CustomDisplayPageEvent& e) {
        return e.CallOnShow == callOnShow && e.Action == action;
    });
    if (!known) list.push_back({callOnShow, std::move(action), removeOnCall});
}

void PageSwitchButton::RemoveCustomDisplayPageEvent(int type, bool callOnShow,
                                                    const CustomDisplayPageHandler& action) {
    auto it = customDisplayPageEvents.find(type);
    if (it == customDisplayPageEvents.end()) return;
    std::erase_if(it->second, [&](const CustomDisplayPageEvent& e) {
        return e.CallOnShow == callOnShow && e.Action == action;
    });
    // Dropped when empty, so that CallHandlers answers -1 for this form again.
    if (it->second.empty()) customDisplayPageEvents.erase(it);
}

void PageSwitchButton::RemoveAllCustomDisplayPageEvent() {
    customDisplayPageEvents.clear();
}

// Also empties the button's click event, including listeners that others put there. Page forms,
// extra forms and default records stay.
void PageSwitchButton::RemoveAllEvent() {
    customDisplayPageEvents.clear();
    if (button) button->onClick().Clear();
    ShowOrHideEvent.Clear();
    ChangeDefaultPageEvent.Clear();
}

// Entries are not checked for duplicates, so a form added twice is listed twice. The immediate
// opening goes straight to the host and passes by the form's handlers.
void PageSwitchButton::AddExtraUI(int type, bool removeFromPageOnHide, bool showUIImmediately) {
    extraUI.emplace_back(type, removeFromPageOnHide);
    if (showUIImmediately) PageFormHost::Get().Open(type, {});
}

// Returns one element per removed entry. With extras 7, 9, 7 and type 7, removing all returns 7, 7
// and leaves 9; otherwise it returns 7 and leaves 9, 7.
std::vector<int> PageSwitchButton::RemoveExtraUI(int type, bool removeAllSameTypeUI,
                                                 bool closeUIImmediately) {
    std::vector<int> removed;
    for (auto it = extraUI.begin(); it != extraUI.end();) {
        if (it->first != type) {
            ++it;
            continue;
        }
        if (closeUIImmediately) PageFormHost::Get().Close(type);
        removed.push_back(type);
        // erase() gives the next valid iterator, so the loop must not advance it as well.
        it = extraUI.erase(it);
        if (!removeAllSameTypeUI) break;
    }
    return removed;
}

// The selected picture is hidden through its alpha and the label through its enabled flag, so both
// objects stay active.
void PageSwitchButton::DoSelectedEffect(bool show) {
    if (Engine::GameObject* go = Child(SelectedImage))
        if (auto* image = go->GetComponent<Engine::Image>()) {
            Engine::Color c = image->color();
            c.a = show ? 1.0f : 0.0f;
            image->SetColor(c);
        }
    Engine::GameObject* icon = Child(Icon);
    Engine::GameObject* place = Child(show ? SelectedImagePosition : DefaultImagePosition);
    // The icon moves only when both places exist, which also guarantees that place is not null
    // here. The position is copied in local space, so icon and places need a common parent to line
    // up.
    if (icon && Child(DefaultImagePosition) && Child(SelectedImagePosition))
        icon->transform()->SetLocalPosition(place->transform()->localPosition());
    if (Engine::GameObject* go = Child(SelectedText))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetEnabled(show);
}

void PageSwitchButton::SetShowStatusWithoutAnyEvent(bool show) {
    isShow = show;
    DoSelectedEffect(show);
}

void PageSwitchButton::UpdateText() {
    if (Engine::GameObject* go = Child(SelectedText))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(HomeText::Localized(TextID));
}

// Listeners are told even when the value is unchanged. Awake sets the flag directly, so the
// starting value raises no event.
void PageSwitchButton::SetDefaultPage(bool value) {
    defaultPage = value;
    if (ChangeDefaultPageEvent) ChangeDefaultPageEvent.Invoke(value);
}

// The pointer leads into the button component, so it must not outlive it. Before Awake it is null
// too.
Engine::Action<>* PageSwitchButton::ButtonEvent() {
    return button ? &button->onClick() : nullptr;
}

bool PageSwitchButton::ButtonEnable() const {
    return button && button->enabled();
}

void PageSwitchButton::SetButtonEnable(bool on) {
    if (button) button->SetEnabled(on);
}

bool PageSwitchButton::ButtongInteractable() const {
    return button && button->interactable();
}

void PageSwitchButton::SetButtongInteractable(bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace DrelkGame
