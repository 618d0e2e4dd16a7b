/*
 * Flips the story's play mode on a click and draws the result. The mode lives in StoryPlaySettings
 * and not here, so Refresh reads it anew each time, whether it is called from the first enable, a
 * click or the StoryAutoPlayButtonShow event. Awake looks the parts up once by path and sets the
 * notice to alpha 0.
 */
#include "story/StoryAutoPlayButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "story/StoryLocalization.h"
#include "story/StoryPlaySettings.h"
#include "story/StoryTweens.h"

namespace DrelkGame {

void StoryAutoPlayButton::Reflect(Engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("AutoPlayToastText", AutoPlayToastText);
    v.Field("AutoPlayToastBg", AutoPlayToastBg);
    v.Field("Circle", Circle);
    v.Field("Pause", Pause);
    v.Field("Play", Play);
}

// An empty path means the object this component sits on.
Engine::GameObject* StoryAutoPlayButton::Child(const std::string& path) const {
    if (path.empty()) return gameObject();
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void StoryAutoPlayButton::Awake() {
    if (Engine::GameObject* go = Child(AutoPlayToastText)) m_ToastText = go->GetComponent<Engine::Text>();
    if (Engine::GameObject* go = Child(AutoPlayToastBg)) m_ToastBg = go->GetComponent<Engine::Image>();
    if (Engine::GameObject* go = Child(Circle)) m_Circle = go->transform();
    StoryTweens::SetAlpha(m_ToastText, 0);
    StoryTweens::SetAlpha(m_ToastBg, 0);
    // The handlers hold a Ref and test it, since they may be called after this object is gone.
    Engine::Ref<StoryAutoPlayButton> self(this);
    if (Engine::GameObject* go = Child(button))
        if (auto* b = go->GetComponent<Engine::Button>())
            b->onClick().Add([self] {
                if (self) self->OnClickButton();
            });
    EventManager::Instance().AddEventListener(Constant::Event::StoryAutoPlayButtonShow,
                                              EventDelegate(this, "OnShow", [self](const EventArgs& a) {
                                                  if (self) self->OnShow(a);
                                              }));
}

void StoryAutoPlayButton::OnEnable() {
    // Only the first enable refreshes; a mode changed elsewhere while the button is disabled is
    // drawn on the next event or click.
    if (!m_Refreshed) {
        m_Refreshed = true;
        Refresh();
    }
}

void StoryAutoPlayButton::OnDestroy() {
    // Repeats the owner and name given in Awake. The empty lambda is not the one added there, so
    // the two names must stay equal.
    EventManager::Instance().RemoveEventListener(Constant::Event::StoryAutoPlayButtonShow,
                                                 EventDelegate(this, "OnShow", [](const EventArgs&) {}));
    // The spin loops without end, so it has to be stopped by hand.
    m_Spin.Kill();
}

void StoryAutoPlayButton::OnShow(const EventArgs& /*args*/) {
    Refresh();
}

void StoryAutoPlayButton::Refresh() {
    const bool autoPlay = StoryPlaySettings::PlayMode == StoryPlayMode::Auto;
    if (Engine::GameObject* go = Child(Play)) go->SetActive(!autoPlay);
    if (Engine::GameObject* go = Child(Pause)) go->SetActive(autoPlay);
    if (!m_Circle) return;
    m_Circle->gameObject()->SetActive(autoPlay);
    if (autoPlay) {
        // Without the check, another Refresh in auto mode would start a second spin on the same
        // ring. Incremental loops go on from where the last one ended, 0 to -359 and then to -718,
        // and the linear ease keeps the speed even across the joins.
        if (!m_Spin.IsActive())
            m_Spin =
                Engine::Tweens::LocalRotate(m_Circle, {0, 0, -359}, 4.0f, Engine::RotateMode::FastBeyond360)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Incremental);
    } else {
        m_Spin.Kill();
        Engine::Tween::KillTarget(m_Circle);
    }
}

void StoryAutoPlayButton::OnClickButton() {
    const bool toAuto = StoryPlaySettings::PlayMode == StoryPlayMode::Manual;
    // Any mode but Manual turns to Manual. The mode is stored before Refresh, which reads it, and
    // before the event, so that listeners find the new one.
    StoryPlaySettings::PlayMode = toAuto ? StoryPlayMode::Auto : StoryPlayMode::Manual;
    ShowToast(toAuto);
    Refresh();
    EventManager::Instance().NotifyEvent(Constant::Event::StoryInteractionModeChanged, {});
}

void StoryAutoPlayButton::ShowToast(bool on) {
    if (m_ToastText)
        m_ToastText->SetText(
            StoryLocalization::Text(on ? "Auto play on" : "Auto play off", on ? 30666 : 30667));
    if (m_ToastBg) m_ToastBg->gameObject()->SetActive(true);
    // A quick second press would otherwise leave two sequences fading the same notice.
    m_ToastSequence.Kill();
    m_ToastSequence = Engine::Sequence::Create();
    // The notice takes 1.6 s: 0.3 in, 1.0 held, 0.3 out, with each Join running beside the Append
    // before it. It ends at alpha 0 with its object still active.
    m_ToastSequence.Append(StoryTweens::Fade(m_ToastBg, 1, 0.3f))
        .Join(StoryTweens::Fade(m_ToastText, 1, 0.3f))
        .AppendInterval(1.0f)
        .Append(StoryTweens::Fade(m_ToastBg, 0, 0.3f))
        .Join(StoryTweens::Fade(m_ToastText, 0, 0.3f))
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

}  // namespace DrelkGame
