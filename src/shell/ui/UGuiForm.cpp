/*
 * Carries a form from OnInit, which prepares its canvas, canvas group and raycaster, through
 * repeated opens and closes. Close either starts a fade coroutine or goes straight on; both routes
 * end in CloseNow, which asks the UI component to close the form. OnClose then does the clean-up:
 * queue record, tracker, event handlers, close event, and last the next waiting dialog. Handlers
 * live in a table on the form and are mirrored in the EventManager, so both must change together.
 * Overrides of the lifecycle methods need to call these versions.
 */
#include "shell/ui/UGuiForm.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "foundations/time/TimeUtility.h"
#include "framework/ui/UIForm.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/DialogQueue.h"
#include "shell/ui/IFormDepthRefresh.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"

namespace DrelkGame {

namespace {

// Keeps a component the template already brought, with its settings, and adds one only when there
// is none.
template <class T>
T* GetOrAdd(Engine::GameObject* go) {
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
}

// Id 300 with key "a" gives "300_a". RemoveAllEventListeners reads the id back from before the
// first underscore, so the key itself may contain underscores.
std::string EventKey(int eventId, const std::string& key) {
    return std::to_string(eventId) + "_" + key;
}

}  // namespace

UGuiForm::UGuiForm() {
    m_CachedCanvasContainer.reserve(4);
}

Engine::RectTransform* UGuiForm::rectTransform() const {
    return gameObject()->rectTransform();
}

int UGuiForm::Depth() const {
    return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0;
}

int UGuiForm::UIFormId() const {
    return Form() ? Form()->FormId() : 0;
}

void UGuiForm::OnInit(const std::any& userData) {
    Framework::UIFormLogic::OnInit(userData);
    m_CachedCanvas = GetOrAdd<Engine::Canvas>(gameObject());
    m_CachedCanvas->SetOverrideSorting(true);
    // The template's own order, taken before any depth change has shifted it; OnDepthChanged adds
    // it back each time.
    m_OriginalDepth = m_CachedCanvas->sortingOrder();
    m_CanvasGroup = GetOrAdd<Engine::CanvasGroup>(gameObject());
    if (auto* rect = rectTransform()) {
        // Anchors at opposite corners with no size delta make the form fill its parent at whatever
        // size that has.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    GetOrAdd<Engine::GraphicRaycaster>(gameObject());
}

void UGuiForm::OnRecycle() {
    Framework::UIFormLogic::OnRecycle();
}

void UGuiForm::OnOpen(const std::any& userData) {
    Framework::UIFormLogic::OnOpen(userData);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
    // Also cancels a close fade still under way.
    StopAllCoroutines();
    EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormOpen, {std::any(UIFormId())});
    showTimeStamp = TimeUtility::GetUnixNow(false);
}

void UGuiForm::OnClose(bool isShutdown, const std::any& userData) {
    // Read up front, since the close event and the queue step still need the id after the base
    // close has run.
    const int formId = UIFormId();
    // However the form was closed, it is no longer showing: take it off the record before
    // anything can look at the queue.
    DialogQueue* queue = DialogQueue::Find(UIExtension::UI());
    if (queue) queue->OnUIFormClosing(formId, Form() ? Form()->SerialId() : 0);
    Framework::UIFormLogic::OnClose(isShutdown, userData);
    if (s_CloseTracker) s_CloseTracker(this);
    RemoveAllEventListeners();
    EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose, {std::any(formId)});
    // No dialog opens while the UI itself is shutting down.
    if (queue && !isShutdown) queue->OpenNextCachedUI(formId);
}

void UGuiForm::OnPause() {
    Framework::UIFormLogic::OnPause();
}

void UGuiForm::OnResume() {
    Framework::UIFormLogic::OnResume();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
}

void UGuiForm::OnCover() {
    Framework::UIFormLogic::OnCover();
}

void UGuiForm::OnReveal() {
    Framework::UIFormLogic::OnReveal();
}

void UGuiForm::OnRefocus(const std::any& userData) {
    Framework::UIFormLogic::OnRefocus(userData);
}

void UGuiForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Framework::UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int oldDepth = Depth();
    Framework::UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // A shift, not an absolute order, keeps child canvases at their offsets. With original order
    // 5, group depth 1 and depth 2 in the group, the target is 10000 + 200 + 5 = 10205; from 5 the
    // delta is 10200, and a child at 8 goes to 10208. Moving on to depth 3 gives 10300 - 10205 + 5
    // = 100.
    const int deltaDepth = uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor -
                           oldDepth + m_OriginalDepth;
    // Inactive canvases are included, or one shown later would still sort at its old depth. The
    // form's own canvas is in the list too and so lands on the target.
    m_CachedCanvasContainer = GetComponentsInChildren<Engine::Canvas>(true);
    for (Engine::Canvas* canvas : m_CachedCanvasContainer)
        canvas->SetSortingOrder(canvas->sortingOrder() + deltaDepth);
    // Effects and particles sort against the canvases they sit in.
    for (IFormDepthRefresh* depth : GetComponentsInChildren<IFormDepthRefresh>(false)) {
        // The interface is not itself a component, so a cross-cast is needed to ask whether it is
        // active and enabled.
        auto* component = dynamic_cast<Engine::Component*>(depth);
        if (component && component->isActiveAndEnabled()) depth->Refresh();
    }
    m_CachedCanvasContainer.clear();
}

void UGuiForm::OnApplicationPause(bool paused) {
    if (paused) {
        Engine::Log::Debug("OnApplicationPauseTrue");
        if (s_CloseTracker) s_CloseTracker(this);
    } else {
        // The stamp restarts on return, so time measured from it leaves out the stay in the
        // background.
        showTimeStamp = TimeUtility::GetUnixNow(false);
        Engine::Log::Debug("OnApplicationPauseFalse");
    }
}

void UGuiForm::Close(bool ignoreFade) {
    // Stops a fade already running, so a second call does not lead to two closes, and also drops
    // the form's pending delayed steps.
    StopAllCoroutines();
    // A form that is hidden (paused under another, or closed) cannot run the fade; it closes at
    // once rather than never.
    if (!ignoreFade && gameObject()->activeInHierarchy()) {
        StartCoroutine(CloseCo(FadeTime));
        return;
    }
    try {
        CloseNow();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("UGUIForm Close  ") + e.what());
    }
}

// The close happens only if the fade runs to its end; reopening the form in between stops this
// coroutine and the form stays.
Engine::Coroutine UGuiForm::CloseCo(float duration) {
    co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0.0f, duration);
    CloseNow();
}

void UGuiForm::CloseNow() {
    Framework::UIComponent* ui = UIExtension::UI();
    DialogQueue* queue = DialogQueue::Find(ui);
    // The form may have been closed some other way during the fade. Once it is dead or off the
    // queue's record, this does nothing.
    if (!(Form() && Form()->IsAlive()) || !queue || !queue->IsExist(UIFormId())) return;
    UIExtension::CloseUIForm(ui, this);
}

void UGuiForm::AddEventListener(int eventId, const EventDelegate& func, const std::string& key) {
    if (!eventHash) eventHash = std::make_unique<std::unordered_map<std::string, EventDelegate>>();
    std::string keyText = EventKey(eventId, key);
    // The old delegate must leave the EventManager before its table entry is overwritten, because
    // that entry is what the removal passes on.
    if (eventHash->count(keyText)) RemoveEventListener(eventId, key);
    (*eventHash)[keyText] = func;
    EventManager::Instance().AddUIEventListener(this, eventId, func);
}

void UGuiForm::RemoveEventListener(int eventId, const std::string& key) {
    if (!eventHash) return;
    auto it = eventHash->find(EventKey(eventId, key));
    if (it == eventHash->end()) return;
    EventManager::Instance().RemoveUIEventListener(this, eventId, it->second);
    eventHash->erase(it);
}

// Goes to the EventManager directly, since RemoveEventListener erases from the table that this
// loop is walking. The table is emptied once at the end.
void UGuiForm::RemoveAllEventListeners() {
    if (!eventHash) return;
    for (const auto& [keyText, func] : *eventHash) {
        size_t sep = keyText.find('_');
        if (sep == std::string::npos || sep == 0) continue;
        int eventId = 0;
        try {
            size_t used = 0;
            // For "300_a" the separator is at 3 and stoi must use exactly those 3 characters; text
            // that is only partly a number counts as id 0.
            eventId = std::stoi(keyText.substr(0, sep), &used);
            if (used != sep) eventId = 0;
        } catch (const std::exception&) {
            eventId = 0;
        }
        EventManager::Instance().RemoveUIEventListener(this, eventId, func);
    }
    eventHash->clear();
}

void UGuiForm::PlayUISound(int uiSoundId) {
    UISound::Play(uiSoundId);
}

void UGuiForm::OpenUIForm(int formType) {
    UIExtension::OpenUIForm(UIExtension::UI(), formType, {}, true, false);
}

void UGuiForm::SetMainFont(std::shared_ptr<Engine::Font> mainFont) {
    // A null font leaves the one set earlier in use.
    if (!mainFont) {
        Engine::Log::Error("Main font is invalid.");
        return;
    }
    s_MainFont = mainFont;
    // Laying a text out once with the font gets its glyph atlas ready before the first form needs it.
    Engine::GameObject* warm = Engine::GameObject::CreateUI("MainFontWarmUp");
    auto* text = warm->AddComponent<Engine::Text>();
    text->SetFont(mainFont);
    text->SetText("0");
    text->EnsureLayout();
    Engine::Object::Destroy(warm);
}

}  // namespace DrelkGame
