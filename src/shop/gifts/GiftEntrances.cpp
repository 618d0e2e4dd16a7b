/*
 * Shows and hides the three gift buttons of the home page and keeps their remaining time written.
 * Each component binds its tap in Awake, subscribes in OnEnable and at once brings itself up to
 * date, then undoes the subscription in OnDisable. The new player gift is driven by its manager's
 * countdown alone; the special and story gifts refresh on a global event and run a one-second
 * repeating timer for the text while on show. The managers own the offers' state; the components
 * read it again at every refresh.
 */
#include "shop/gifts/GiftEntrances.h"

#include <any>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "player/proxy/StoryGiftProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/gifts/CustomGiftData.h"
#include "shop/gifts/GiftCountdownText.h"
#include "shop/gifts/GiftPanelContent.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "shop/gifts/NewPlayerGiftParams.h"
#include "shop/gifts/SpecialGiftManager.h"
#include "shop/gifts/StoryGiftManager.h"

namespace DrelkGame {

namespace {

// Null for an empty path as well as for a path that is not there; Show, SetText and BindClick all
// accept that null, so a template may lack a part.
Engine::GameObject* Child(Engine::Component* c, const std::string& path) {
    Engine::Transform* t = path.empty() ? nullptr : c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T, class F>
void BindClick(T* self, const std::string& path, F action) {
    Engine::GameObject* go = Child(self, path);
    auto* button = go ? go->template GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    // The button keeps the callback, so it holds a Ref that is tested at the tap and not a bare
    // pointer to the component.
    Engine::Ref<T> ref(self);
    button->onClick().Add([ref, action] {
        if (ref) action(ref.get());
    });
}

// Does nothing when the object already has the wanted state, so the countdown can call this at
// each tick without activating the object again.
void Show(Engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

}  // namespace

// --- new player gift ---

void NewPlayerGiftEntrance::Reflect(Engine::FieldVisitor& v) {
    v.Field("entrance", entrance);
    v.Field("timeText", timeText);
}

void NewPlayerGiftEntrance::Awake() {
    BindClick(this, entrance, [](NewPlayerGiftEntrance*) {
        if (NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance())
            gift->ShowPopup(NewPlayerGiftParams::FromEntrance);
    });
}

void NewPlayerGiftEntrance::OnEnable() {
    NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance();
    if (!gift) return;
    m_Gift = gift;
    Engine::Ref<NewPlayerGiftEntrance> self(this);
    m_Listener = gift->OnCountDown.Add([self](float cd) {
        if (self) self->OnCountDown(cd);
    });
    // The listener hears later ticks, so the current value is applied here; otherwise the entrance
    // would keep its old state until the next tick.
    OnCountDown(gift->CurrentCd());
}

void NewPlayerGiftEntrance::OnDisable() {
    // The manager may be gone first at the end of the run; a new one is not made for this.
    if (m_Gift) m_Gift->OnCountDown.Remove(m_Listener);
    // With the reference cleared, another OnDisable without an OnEnable between finds no manager
    // and removes nothing.
    m_Gift.reset();
    m_Listener = 0;
}

// The entrance follows the float, the text its whole seconds: 90061.9 is cut to 90061 and reads
// 25:01:01, while 0.4 still shows the entrance although 0 seconds go to the formatter.
void NewPlayerGiftEntrance::OnCountDown(float cd) {
    Show(Child(this, entrance), cd > 0);
    // Hours past a day stay hours: the offer reads 48:00:00 when it starts.
    if (cd > 0)
        GiftPanelContent::SetText(Child(this, timeText), TimeUtility::FormatCountdown(
                                                             static_cast<int64_t>(cd),
                                                             TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true));
}

// --- special gift ---

void SpecialGiftEntry::Reflect(Engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("m_CoundDown", m_CoundDown);
}

void SpecialGiftEntry::Awake() {
    BindClick(this, button, [](SpecialGiftEntry* self) { self->OnClick(); });
}

// A new configuration is announced by the boot data event.
void SpecialGiftEntry::OnEnable() {
    EventManager::Instance().AddEventListener(
        Constant::Event::GetCommonBootServerData,
        EventDelegate(this, "SpecialGiftEntry.Refresh", [this](const EventArgs&) { Refresh(); }));
    Refresh();
}

void SpecialGiftEntry::OnDisable() {
    // Lambdas cannot be compared, so the owner and the name have to identify the listener: both
    // must stay the same as in OnEnable. The empty body is a mere filler.
    EventManager::Instance().RemoveEventListener(
        Constant::Event::GetCommonBootServerData,
        EventDelegate(this, "SpecialGiftEntry.Refresh", [](const EventArgs&) {}));
    m_Timer.Cancel();
}

void SpecialGiftEntry::Refresh() {
    SpecialGiftManager* special = SpecialGiftManager::Instance();
    const bool open = special && special->CanShowEntrance();
    Show(Child(this, button), open);
    // Cancelled before the open check: a closed offer is left without a timer, and repeated events
    // do not stack several of them.
    m_Timer.Cancel();
    if (!open) return;
    m_Timer = Engine::Timer::Start(
        1.0f, [] {},
        {.looped = true, .realTime = true, .owner = this, .onUpdate = [this](float) { UpdateTime(); }});
    // Writes the time now and does not leave the label to the timer's first update.
    UpdateTime();
}

// Asks the manager again at each update, since the offer can run out with no event to tell of it.
// Once closed, the button is hidden and the timer stopped; it takes a Refresh, from the event or
// the next OnEnable, to bring both back.
void SpecialGiftEntry::UpdateTime() {
    SpecialGiftManager* special = SpecialGiftManager::Instance();
    const bool open = special && special->CanShowEntrance();
    if (special) GiftPanelContent::SetText(Child(this, m_CoundDown), special->CurrentCDFormat());
    if (!open) {
        Show(Child(this, button), false);
        m_Timer.Cancel();
    }
}

// --- story gift ---

void StoryGfitEntry::Reflect(Engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("m_RedPoint", m_RedPoint);
    v.Field("m_CoundDown", m_CoundDown);
}

void StoryGfitEntry::Awake() {
    BindClick(this, button, [](StoryGfitEntry* self) { self->OnClickStoryGift(); });
}

void StoryGfitEntry::OnEnable() {
    EventManager::Instance().AddEventListener(
        Constant::Event::UIMainButtonRefresh,
        EventDelegate(this, "StoryGfitEntry.Refresh", [this](const EventArgs&) { Refresh(); }));
    Refresh();
}

void StoryGfitEntry::OnDisable() {
    EventManager::Instance().RemoveEventListener(
        Constant::Event::UIMainButtonRefresh,
        EventDelegate(this, "StoryGfitEntry.Refresh", [](const EventArgs&) {}));
    m_timer.Cancel();
}

// Runs on enabling and on each main button refresh event, including the one sent by this entry's
// own tap.
void StoryGfitEntry::Refresh() {
    StoryGiftManager* story = StoryGiftManager::Instance();
    const bool shown = story && story->HasEntry();
    Show(Child(this, button), shown);
    m_timer.Cancel();
    if (!shown) return;
    m_timer = Engine::Timer::Start(
        1.0f, [] {},
        {.looped = true, .realTime = true, .owner = this, .onUpdate = [this](float e) { RefreshBtn(e); }});
    RefreshBtn();
    auto proxy = StoryGiftManager::Proxy();
    // Without a proxy the dot is hidden, as the tap could not be remembered.
    Show(Child(this, m_RedPoint), proxy && !proxy->EntryIsClicked());
}

// Writes the text and leaves showing and hiding to Refresh. The elapsed time is not used: the
// manager's formatted countdown is the one source.
void StoryGfitEntry::RefreshBtn(float) {
    if (StoryGiftManager* story = StoryGiftManager::Instance())
        GiftPanelContent::SetText(Child(this, m_CoundDown), story->CurrentCDFormat());
}

void StoryGfitEntry::OnClickStoryGift() {
    // The flag is set before the event below goes out, because the Refresh which that event causes
    // reads it; set afterwards, the red dot would be shown again.
    if (auto proxy = StoryGiftManager::Proxy()) proxy->SetEntryIsClicked(true);
    Show(Child(this, m_RedPoint), false);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CustomGiftDialog, std::any(CustomGiftData{}), true,
                            false);
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
}

}  // namespace DrelkGame
