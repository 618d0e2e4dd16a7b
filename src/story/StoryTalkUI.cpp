/*
 * Runs one story talk from its start to the hand-over of the next. Show resets the state, starts
 * the foreground, timer, voice, pendants and button, and keeps an end action; a tap, a timer, the
 * button or a choice then leads to Hide, which picks the step for the foreground type. m_NextTalk
 * is the shared answer to where the story goes, and a choice or a replay may change it until Hide
 * is called with it.
 */
#include "story/StoryTalkUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/ValueAreaParams.h"
#include "story/StoryAssets.h"
#include "story/StoryButtonUI.h"
#include "story/StoryCharacterUI.h"
#include "story/StoryDialogUI.h"
#include "story/StoryLineManager.h"
#include "story/StoryManager.h"
#include "story/StoryPendantUI.h"
#include "story/StoryPlace.h"
#include "story/StoryPlaySettings.h"
#include "story/StoryProgressContext.h"
#include "story/StoryRegionalLookUI.h"
#include "story/StorySelectionResultUI.h"
#include "story/StorySelectionUI.h"
#include "story/StoryVideoPlayer.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {
// A plain host for sequences that must outlive the talk that started them.
class StorySequenceRunner : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
};

// True just when the key is stored and holds false; with no settings component or no stored key
// the result is false.
bool SettingFalse(const char* key) {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->HasSetting(key) && !settings->GetBool(key, true);
}
}  // namespace

void StoryTalkUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("characterUI", characterUI);
    v.Field("closeUpUIPrefab", closeUpUIPrefab);
    v.Field("dialogUI", dialogUI);
    v.Field("buttonUI", buttonUI);
    v.Field("selectionPrefab", selectionPrefab);
    v.Field("costSelectionPrefab", costSelectionPrefab);
    v.Field("regionalLookUI", regionalLookUI);
    v.Field("videoPlayer", videoPlayer);
    v.Field("selectionResultUI", selectionResultUI);
    v.Field("selectionResultPos", selectionResultPos);
}

void StoryTalkUI::Awake() {
    m_Character = FindChildComponent<StoryCharacterUI>(characterUI);
    m_CloseUpTemplate = FindChild(closeUpUIPrefab);
    m_Dialog = FindChildComponent<StoryDialogUI>(dialogUI);
    m_Button = FindChildComponent<StoryButtonUI>(buttonUI);
    m_SelectionTemplate = FindChild(selectionPrefab);
    m_CostSelectionTemplate = FindChild(costSelectionPrefab);
    m_RegionalLook = FindChildComponent<StoryRegionalLookUI>(regionalLookUI);
    m_Video = FindChildComponent<StoryVideoPlayer>(videoPlayer);
    m_SelectionResult = FindChildComponent<StorySelectionResultUI>(selectionResultUI);
    if (Engine::GameObject* go = FindChild(selectionResultPos))
        m_SelectionResultPos = dynamic_cast<Engine::RectTransform*>(go->transform());
    m_Voice = GetComponent<Engine::AudioSource>();
    if (!m_Voice) m_Voice = gameObject()->AddComponent<Engine::AudioSource>();
    // A component of its own, because Show calls StopAllCoroutines on this one and would cut off a
    // hide step that is still running.
    m_AfterRunner = gameObject()->AddComponent<StorySequenceRunner>();
    gameObject()->SetActive(false);
    AddChild(m_Character);
    AddChild(m_Dialog);
    AddChild(m_Button);
    Engine::Ref<StoryTalkUI> self(this);
    auto listen = [&](int id, const char* key, void (StoryTalkUI::*method)(const EventArgs&)) {
        EventManager::Instance().AddEventListener(
            id, EventDelegate(this, key, [self, method](const EventArgs& a) {
                if (self) (self.get()->*method)(a);
            }));
    };
    listen(Constant::Event::StorySkipButtonClick, "OnSkipButtonClick", &StoryTalkUI::OnSkipButtonClick);
    listen(Constant::Event::StoryInteractionModeChanged, "OnInteractionModeChanged",
           &StoryTalkUI::OnInteractionModeChanged);
    listen(Constant::Event::StoryReplayTalk, "OnReplayTalk", &StoryTalkUI::OnReplayTalk);
}

void StoryTalkUI::OnDestroy() {
    auto drop = [this](int id, const char* key) {
        EventManager::Instance().RemoveEventListener(id, EventDelegate(this, key, [](const EventArgs&) {}));
    };
    drop(Constant::Event::StorySkipButtonClick, "OnSkipButtonClick");
    drop(Constant::Event::StoryInteractionModeChanged, "OnInteractionModeChanged");
    drop(Constant::Event::StoryReplayTalk, "OnReplayTalk");
}

void StoryTalkUI::StartTalkSequence(Engine::Coroutine co) {
    m_TalkSequences.push_back(StartCoroutine(std::move(co)));
}

void StoryTalkUI::StopTalkSequences() {
    for (Engine::CoroutineHandle h : m_TalkSequences) StopCoroutine(h);
    m_TalkSequences.clear();
}

// With no next talk the pair keeps the current scene beside a null talk. Otherwise the scene is
// read from the next talk's TheScene, which has to be set by then.
StorySceneAndTalk StoryTalkUI::ToSceneAndTalk(const StoryTalk* talk) const {
    if (talk) return {talk->TheScene, talk};
    return {m_CurrentTalk ? m_CurrentTalk->TheScene : nullptr, nullptr};
}

void StoryTalkUI::RunEnd(const StoryTalk* next) {
    if (m_EndAction) {
        // A copy is called because the action may lead straight into Show, which replaces
        // m_EndAction; a function must not be destroyed while it runs.
        EndAction action = m_EndAction;
        action(ToSceneAndTalk(next));
    }
}

void StoryTalkUI::Show(const StoryTalk* currentTalk, const StoryTalk* lastTalk, const StoryTalk* nextTalk,
                       const StoryScene* nextScene, EndAction endAction, std::function<void()> moveBgAction) {
    if (StoryManager* manager = StoryManager::Instance()) manager->CurrentTalk = currentTalk;
    m_CurrentTalk = currentTalk;
    m_WaitingForClick = false;
    m_SelectionMade = false;
    m_SelectionTaken = false;
    // The talk's own link wins over the successor passed in, and a choice with a link overrides
    // both later, in OnSelection.
    m_NextTalk = currentTalk && currentTalk->nextTalk ? currentTalk->nextTalk : nextTalk;
    m_NextScene = nextScene;
    m_MoveBgAction = std::move(moveBgAction);
    Engine::Ref<StoryTalkUI> self(this);
    // The ending talk is closed down before the scene's action runs, since that action may show
    // the next talk at once and the new talk's sequences would then be stopped here.
    m_EndAction = [self, sceneEnd = std::move(endAction)](const StorySceneAndTalk& pair) {
        if (!self) return;
        if (self->m_RegionalLook) self->m_RegionalLook->OnEndAction();
        self->NotifyPendants(false);
        self->StopTalkSequences();
        if (sceneEnd) sceneEnd(pair);
    };
    gameObject()->SetActive(true);
    StopAllCoroutines();
    m_TalkSequences.clear();
    // Starting the foreground can end this talk and call Show again before returning. If this call
    // took serial 7 and the nested one raised m_ShowSerial to 8, the check below returns and the
    // old talk's timer, voice and pendants are not started.
    const unsigned serial = ++m_ShowSerial;
    if (!currentTalk) return;

    if (currentTalk->foreground)
        StartCoroutine(ShowForegroundSequence(currentTalk, lastTalk));
    else if (m_MoveBgAction)
        m_MoveBgAction();
    // A screen that ended its talk while it started has already shown the next talk.
    if (serial != m_ShowSerial) return;
    if (currentTalk->isAutoEnd) StartTalkSequence(AutoWait(currentTalk->autoEndTime));
    if (IsVoiceOn() && currentTalk->voice != 0)
        if (auto clip = StoryAssets::Clip(currentTalk->voice)) {
            m_Voice->SetClip(clip);
            StartCoroutine(PlayVoice(currentTalk->voiceDelayTime));
        }
    if (m_RegionalLook) m_RegionalLook->Show(currentTalk, lastTalk, nextTalk, nextScene);
    // Comes before the new pendants are started: this reaches those left from earlier talks, and
    // ShowPendantSequence tells a new one itself. In the other order a pendant without delay could
    // be told twice.
    NotifyPendants(true);
    for (const StoryPendant* pendant : currentTalk->pendantList) StartCoroutine(ShowPendantSequence(pendant));
    if (currentTalk->button && currentTalk->button->show) StartTalkSequence(ShowButtonDelay(currentTalk));
    ++StoryProgressContext::Order;
    if (!m_TestMode) StoryPlace::Reached(StoryProgressContext::Scene - 1, *currentTalk);
    GameEventTracker::TrackChapterStep();
    UpdateSkipButton();
}

Engine::Coroutine StoryTalkUI::PlayVoice(float delay) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    if (m_Voice) m_Voice->Play();
}

bool StoryTalkUI::IsVoiceOn() const {
    return m_TestMode || SettingFalse(Constant::Setting::SoundMuted);
}

// A chapter index of 5 hides the button and 6 shows it. Without a user the index is -1, which
// hides it as well.
void StoryTalkUI::UpdateSkipButton() {
    auto user = ProxyManager::userProxy();
    int index = user ? StoryLineManager::GetChapterIndex(user->Model().ChapterID) : -1;
    EventManager::Instance().NotifyEvent(
        index <= 5 ? Constant::Event::StorySkipButtonHide : Constant::Event::StorySkipButtonShow, {});
}

// A talk without a foreground has nothing to take down and ends at once. Callers pass m_NextTalk
// as it stands, so changes to it must come before this call.
void StoryTalkUI::Hide(const StoryTalk* talk, const StoryTalk* next) {
    using FT = StoryForeground::StoryForegroundType;
    if (!talk || !talk->foreground) {
        RunEnd(next);
        return;
    }
    switch (talk->foreground->type) {
        case FT::Character:
            HideByCharacter(talk, next);
            break;
        case FT::Prefab:
            // Before the hide step, which may start the next talk (and its dialog) at once.
            if (talk->foreground->hasDialogue && m_Dialog) m_Dialog->HideContent(nullptr);
            HideByPrefab(talk, next);
            break;
        case FT::CloseUp:
            HideByCloseUp(talk, next);
            break;
        case FT::Video:
            m_AfterRunner->StartCoroutine(HideByVideoSequence(next));
            break;
    }
}

bool StoryTalkUI::HandleSelfClick(const ClickArgs* /*args*/) {
    if (!m_WaitingForClick || !m_EndAction || !m_CurrentTalk) return false;
    // Cleared before Hide, because Hide may show the next talk at once and that talk sets the flag
    // for itself; a second tap during a slow hide step also does nothing.
    m_WaitingForClick = false;
    Hide(m_CurrentTalk, m_NextTalk);
    return true;
}

void StoryTalkUI::SetTestMode(bool testMode) {
    m_TestMode = testMode;
    if (m_EndAction) RunEnd(m_NextTalk);
}

// Decides how the talk waits once its text is out. With choices, m_WaitingForClick stays false so
// a tap cannot pass them by; otherwise a tap ends the talk, or a one-second wait in auto play.
// hasSelection with an empty list counts as no choices.
void StoryTalkUI::AfterDialogContentShowCompleted(const StoryTalk* talk) {
    if (talk->hasSelection && !talk->selections.empty() && m_Dialog) {
        m_SelectionUIs.clear();
        m_ValueAreaOpened = false;
        float y = talk->selectionsOffsetY;
        bool needBar = false;
        for (const StorySelection& selection : talk->selections) {
            // Test mode also treats a diamond price as paid, where normal play looks at coins
            // alone: a choice with diamondCost 5 and coinCost 0 gets the plain cell in play and
            // the cost cell in a test.
            bool cost = m_TestMode ? (selection.diamondCost >= 1 || selection.coinCost >= 1)
                                   : selection.coinCost >= 1;
            Engine::GameObject* tpl = cost ? m_CostSelectionTemplate : m_SelectionTemplate;
            if (cost) needBar = true;
            if (!tpl) {
                Log::Error("StoryTalkUI: the choice template is missing; the choice is left out");
                continue;
            }
            Engine::GameObject* go = Engine::Instantiate(tpl, m_Dialog->transform());
            go->SetActive(true);
            auto* widget = go->GetComponent<StorySelectionUI>();
            if (!widget) {
                Log::Error("StoryTalkUI: the choice template has no StorySelectionUI");
                Engine::Object::Destroy(go);
                continue;
            }
            if (Engine::RectTransform* rt = widget->rect()) {
                // The cells hang from the dialog's bottom edge by their top edge: with offset 0
                // and cells 80 high, the first sits at y 0, the second at -82 and the third at
                // -164. A choice that is left out takes no space, since y moves only after a cell
                // is added.
                rt->SetPivot({0.5f, 1});
                rt->SetAnchorMin({0.5f, 0});
                rt->SetAnchorMax({0.5f, 0});
                rt->SetAnchoredPosition({0, y});
            }
            widget->SetTestMode(m_TestMode);
            widget->SetTalk(talk);
            Engine::Ref<StoryTalkUI> self(this);
            // One choice a talk: the first press that takes one closes the others to taps, even
            // while a paid choice's burst still plays.
            widget->SetChoiceGate([self] {
                if (!self || self->m_SelectionTaken) return false;
                self->m_SelectionTaken = true;
                return true;
            });
            // The cell keeps a pointer into talk->selections, so the talk must outlive it and the
            // list must not change while choices are open.
            widget->SetSelection(&selection, [self](const StorySelection* s, bool isCost) {
                if (self) self->OnSelection(s, isCost);
            });
            m_SelectionUIs.emplace_back(widget);
            y -= (widget->rect() ? widget->rect()->sizeDelta().y : 0) + 2;
        }
        if (needBar && !m_TestMode) {
            m_ValueAreaOpened = true;
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::SimpleValueAreaUI,
                                    ValueAreaParams{ValueAreaKind::Coin});
        }
        return;
    }
    m_WaitingForClick = true;
    if (StoryPlaySettings::PlayMode == StoryPlayMode::Auto) StartTalkSequence(AutoWait(kAutoPlayWait));
}

// Runs when a cell reports its choice, which for a paid one is after the burst. m_SelectionMade
// drops repeats, so a second report cannot change the next talk or start another fade.
void StoryTalkUI::OnSelection(const StorySelection* selection, bool isCostSelection) {
    if (m_SelectionMade || !selection) return;
    m_SelectionMade = true;
    if (isCostSelection && m_SelectionResult) {
        bool left = !m_CurrentTalk || m_CurrentTalk->position == StoryTalk::TalkPosition::Left;
        if (m_SelectionResultPos) m_SelectionResultPos->SetAnchoredPosition({left ? -87.0f : 87.0f, -16});
        m_SelectionResult->ShowText(selection->selectionResultContent,
                                    selection->selectionResultContentLocalizationId);
    }
    if (selection->nextTalk) m_NextTalk = selection->nextTalk;
    HideAllSelections();
}

// Also the way out for a replay while choices are open. HideSelectionsSequence goes on to end the
// talk, so callers set m_NextTalk first and do not call Hide themselves.
void StoryTalkUI::HideAllSelections() {
    if (m_ValueAreaOpened && !m_TestMode)
        UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::SimpleValueAreaUI);
    StartCoroutine(HideSelectionsSequence());
}

Engine::Coroutine StoryTalkUI::HideSelectionsSequence() {
    std::vector<Engine::Ref<StorySelectionUI>> widgets = m_SelectionUIs;
    for (auto& w : widgets)
        if (w) w->Hide();
    co_await Engine::WaitForSeconds(0.2f);
    for (auto& w : widgets)
        if (w) Engine::Object::Destroy(w->gameObject());
    OnSelectionsHidden();
}

void StoryTalkUI::OnSelectionsHidden() {
    // Emptied before Hide: the next talk may be shown within that call and fill the list again,
    // and OnReplayTalk reads an empty list as no open choices.
    m_SelectionUIs.clear();
    if (m_EndAction && m_CurrentTalk) Hide(m_CurrentTalk, m_NextTalk);
}

// Shared by timed talks and auto play. It is started as a talk sequence, so when the talk ends
// some other way the pending wait is stopped and cannot end the next talk.
Engine::Coroutine StoryTalkUI::AutoWait(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    m_WaitingForClick = false;
    Hide(m_CurrentTalk, m_NextTalk);
}

Engine::Coroutine StoryTalkUI::ShowButtonDelay(const StoryTalk* talk) {
    if (talk->button->showDelay > 0) co_await Engine::WaitForSeconds(talk->button->showDelay);
    if (!m_Button) co_return;
    Engine::Ref<StoryTalkUI> self(this);
    // The callback reads m_NextTalk at the press, not when the button appears, so a successor
    // changed in between is followed.
    m_Button->Show(*talk->button, [self, talk] {
        if (!self) return;
        self->NotifyPendants(false);
        self->Hide(talk, self->m_NextTalk);
    });
}

void StoryTalkUI::OnInteractionModeChanged(const EventArgs& /*args*/) {
    if (StoryPlaySettings::PlayMode != StoryPlayMode::Auto) return;
    // Auto play switched on while the talk already waits for a tap needs its timer started here;
    // if the text is still running, AfterDialogContentShowCompleted starts it later.
    if (m_WaitingForClick) StartTalkSequence(AutoWait(kAutoPlayWait));
}

void StoryTalkUI::OnReplayTalk(const EventArgs& args) {
    if (!m_CurrentTalk) return;
    m_WaitingForClick = false;
    m_NextTalk = nullptr;
    // The cast needs the exact type const StoryTalk*; with no argument or another type m_NextTalk
    // stays null and the talk ends without a successor.
    if (!args.empty())
        if (const auto* talk = std::any_cast<const StoryTalk*>(&args[0])) m_NextTalk = *talk;
    if (m_NextTalk) m_NextTalk->Replay = true;
    if (m_SelectionUIs.empty())
        Hide(m_CurrentTalk, m_NextTalk);
    else
        HideAllSelections();
}

void StoryTalkUI::OnSkipButtonClick(const EventArgs& /*args*/) {
    if (!m_CurrentTalk) return;
    m_WaitingForClick = false;
    if (StoryManager::SkipToStoryEnd) StoryManager::SkipToStoryEnd();
}

// The end of a talk does not take its pendants off the list, so they go on getting notices in
// later talks. One still in its delay when the next Show stops the coroutines does not appear.
Engine::Coroutine StoryTalkUI::ShowPendantSequence(const StoryPendant* pendant) {
    if (pendant->delay > 0) co_await Engine::WaitForSeconds(pendant->delay);
    if (pendant->obj.empty()) {
        Log::Error("Story Pendant的obj配置不能为空");
        co_return;
    }
    Engine::GameObject* go = StoryAssets::Instantiate(pendant->obj, transform());
    if (!go) co_return;
    go->SetActive(true);
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(go->transform()))
        rt->SetAnchoredPosition(pendant->pos);
    auto* view = go->GetComponent<StoryPendantUI>();
    if (!view) co_return;
    m_PendantUIs.emplace_back(view);
    view->OnInit(pendant, this);
    view->OnEnterTalk(m_CurrentTalk);
}

void StoryTalkUI::NotifyPendants(bool enter) {
    // A copy: a notice may take a pendant off the list.
    const std::vector<Engine::Ref<StoryPendantUI>> pendants = m_PendantUIs;
    for (const Engine::Ref<StoryPendantUI>& view : pendants) {
        // An empty Ref here is a view destroyed without RemovePendantUI; it is logged and passed
        // over so the others still get the notice.
        if (!view) {
            Log::Error(Str(enter ? "OnEnterTalk" : "OnLeaveTalk",
                           "的时候出现pendant ui为空的情况，chapter=", StoryProgressContext::ChapterId,
                           ", scene=", StoryProgressContext::Scene, ", talk=", StoryProgressContext::Talk));
            continue;
        }
        if (enter)
            view->OnEnterTalk(m_CurrentTalk);
        else
            view->OnLeaveTalk(m_CurrentTalk);
    }
}

void StoryTalkUI::RemovePendantUI(StoryPendantUI* pendant) {
    std::erase_if(m_PendantUIs,
                  [pendant](const Engine::Ref<StoryPendantUI>& r) { return r.raw() == pendant; });
}

}  // namespace DrelkGame
