/*
 * Runs the part of a chapter reward form that does not depend on the reward, as a chain of timed
 * steps. OnOpen takes the open data and resets the flags, PlayGiftBoxEntrance flies the box in and
 * unlocks taps near the end of its chain, and LeaveForStory switches the chapter and closes the
 * form. Steps follow each other through tween completions and DelayDo coroutines, whose callbacks
 * test a reference to the form before using it. Children are looked up by path at each use and a
 * missing one is skipped. The background button calls OnTapToContinue without testing
 * m_ClickDisable, so an override has to test it.
 */
#include "home/rewards/ChapterRewardDialogBase.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "framework/setting/SaveScope.h"
#include "home/page/MainPageUI.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/FormDelay.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

namespace {

// The cast gives null both for a form that is not there and for one of another type, so callers
// need a single test.
MainPageUI* HomePage() {
    return dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
}

}  // namespace

void ChapterRewardDialogBase::Reflect(Engine::FieldVisitor& v) {
    UGuiForm::Reflect(v);
}

Engine::GameObject* ChapterRewardDialogBase::HomeChild(std::initializer_list<const char*> paths) {
    UGuiForm* home = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI);
    if (!home) return nullptr;
    // The order of the paths is a preference: with kHomeLife before kHomeLifeIcon, a LiveImg that
    // is hidden is passed over and an active LiveIcon is returned.
    for (const char* path : paths)
        if (Engine::Transform* t = home->transform()->Find(path))
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
}

Engine::GameObject* ChapterRewardDialogBase::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void ChapterRewardDialogBase::Show(const std::string& path, bool on) const {
    if (Engine::GameObject* go = Obj(path)) go->SetActive(on);
}

void ChapterRewardDialogBase::SetText(const std::string& path, const std::string& text) const {
    if (Engine::GameObject* go = Obj(path))
        if (auto* label = go->GetComponent<Engine::Text>()) label->SetText(text);
}

void ChapterRewardDialogBase::SetAlpha(const std::string& path, float alpha) const {
    if (Engine::GameObject* go = Obj(path))
        if (auto* graphic = go->GetComponent<Engine::Graphic>()) {
            // The colour is read, changed in its alpha and written back, so the tint set in the
            // layout stays.
            Engine::Color c = graphic->color();
            c.a = alpha;
            graphic->SetColor(c);
        }
}

void ChapterRewardDialogBase::DelayDo(float delay, std::function<void()> action) {
    StartCoroutine(FormDelay::DelaySeconds(this, delay, std::move(action)));
}

// The continue hint shows in Continue and is hidden in the other two states. Assigning `status`
// directly, as OnOpen does, leaves the hint as it was.
void ChapterRewardDialogBase::SwitchStatus(Status s) {
    status = s;
    if (s == Status::Continue) Show(TxtTapToContinue, true);
    if (s == Status::Empty || s == Status::Spin) Show(TxtTapToContinue, false);
}

void ChapterRewardDialogBase::OpenAt(UIFormType type, Engine::Vector3 position) {
    ChapterRewardOpenData open;
    open.GiftBoxFromPos = position;
    open.CloseAction = [] {};
    // The any has to hold a ChapterRewardOpenData by value: OnOpen casts to exactly that type, and
    // anything else ends in its error branch.
    UIExtension::OpenUIForm(UIExtension::UI(), type, std::any(open), true, false);
}

bool ChapterRewardDialogBase::BindOnce() {
    if (m_Bound) return false;
    // Set before the button is looked for, so a layout without one is not searched again on a
    // later call.
    m_Bound = true;
    if (Engine::GameObject* bg = Obj(Background))
        if (auto* button = bg->GetComponent<Engine::Button>())
            button->onClick().Add([this] { OnTapToContinue(); });
    return true;
}

void ChapterRewardDialogBase::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast returns null on a wrong or empty payload instead of throwing,
    // which lets the form open with a fallback.
    if (const auto* given = std::any_cast<ChapterRewardOpenData>(&userData))
        data = *given;
    else {
        Engine::Log::Error("ChapterRewardDialog: opened without its data; the box starts in the middle");
        // Replacing the whole struct also drops the CloseAction of an earlier opening; the box
        // then starts from the spot where it is meant to end.
        data = {};
        if (Engine::GameObject* end = Obj(GiftBoxFinalPos))
            data.GiftBoxFromPos = end->transform()->position();
    }
    // Reset at each opening, so a form opened again does not carry over its last step. Taps stay
    // locked until the landing step of the entrance clears m_ClickDisable.
    m_State = 0;
    m_ClickDisable = true;
    status = Status::Empty;
}

void ChapterRewardDialogBase::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // A shutdown skips the callback and the home page below, since both reach beyond this form.
    if (data.CloseAction && !isShutdown) data.CloseAction();
    // Cleared after the call, so a second close does not run the callback again and what it
    // captured is released.
    data.CloseAction = nullptr;
    // The highlights are taken off even when the form closes before the delayed step that sets
    // them has run.
    if (MainPageUI* home = isShutdown ? nullptr : HomePage()) {
        home->RemoveHighlightTopBarItem(MainPageUI::kDiamondItem);
        home->RemoveHighlightTopBarItem(MainPageUI::kCoinItem);
    }
    StopAllCoroutines();
    // The idle loops without end, so it has to be killed here; the kill by target below reaches an
    // entrance still in flight, whose target is the box.
    m_Idle.Kill();
    if (Engine::GameObject* box = Obj(GiftBox)) Engine::Tween::KillTarget(box->transform());
}

void ChapterRewardDialogBase::PopIn(const std::string& path) {
    Engine::GameObject* go = Obj(path);
    if (!go) return;
    Engine::Transform* t = go->transform();
    // Ends a scale still running on the object, so that two tweens do not write the same scale
    // when it pops again.
    Engine::Tween::KillTarget(t);
    t->SetLocalScale(Engine::Vector3::one() * 0.1f);
    Engine::Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(Engine::Ease::InOutQuad);
}

// Call it after OnOpen, which supplies the start position. Counted from the call: the background
// fades from 0 to 0.9 in 0.4 s, the counters are lifted at 0.5 s, the box lands at 0.6 s, taps
// open at 1.43 s (0.6 + 0.83) and the landing effect goes off at 2.93 s (1.43 + 1.5).
void ChapterRewardDialogBase::PlayGiftBoxEntrance() {
    Engine::GameObject* boxObj = Obj(GiftBox);
    auto* box = boxObj ? dynamic_cast<Engine::RectTransform*>(boxObj->transform()) : nullptr;
    Engine::GameObject* endObj = Obj(GiftBoxFinalPos);
    auto* end = endObj ? dynamic_cast<Engine::RectTransform*>(endObj->transform()) : nullptr;
    Show(Background, true);
    Show(GiftBox, true);
    Engine::Ref<ChapterRewardDialogBase> self(this);
    // Runs when the flight completes, or at once when there is none. After a flight the idle
    // swings between 0.55 and 0.572 (0.55 * 1.04); m_Idle keeps it so that OnClose can kill it.
    auto landed = [self] {
        if (!self) return;
        // The box's idle: a slow breath while it waits for the tap.
        if (Engine::GameObject* b = self->Obj(self->GiftBox))
            self->m_Idle = Engine::Tweens::Scale(b->transform(), kBoxEndScale * 1.04f, 0.7f)
                               .SetEase(Engine::Ease::InOutQuad)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
        self->Show(self->GiftBoxBgLight, true);
        self->Show(self->TitleImg, true);
        self->DelayDo(kLandSeconds, [self] {
            if (!self) return;
            self->Show(self->GiftBoxLand, true);
            self->Show(self->TxtTapToOpen, true);
            // The fade starts from the label's current alpha, so it has to be 0 before the tween
            // is made.
            self->SetAlpha(self->TxtTapToOpen, 0.0f);
            if (Engine::GameObject* text = self->Obj(self->TxtTapToOpen))
                if (auto* g = text->GetComponent<Engine::Graphic>()) {
                    Engine::Ref<Engine::Graphic> label(g);
                    // Without the label the getter returns 1, the end value, and the setter does
                    // nothing, so the tween runs out harmlessly.
                    Engine::Tween::To([label] { return label ? label->color().a : 1.0f; },
                                      [label](float a) {
                                          if (!label) return;
                                          Engine::Color c = label->color();
                                          c.a = a;
                                          label->SetColor(c);
                                      },
                                      1.0f, kTapTextFadeSeconds)
                        .SetEase(Engine::Ease::InOutQuad)
                        .SetTarget(label);
                }
            // Taps open as the hint begins to fade in, not 0.3 s later when it is fully visible.
            self->m_ClickDisable = false;
            self->DelayDo(kLandEffectSeconds, [self] {
                if (self) self->Show(self->GiftBoxLand, false);
            });
        });
    };
    // One missing transform is enough to skip the flight. The background goes straight to its
    // final alpha, and the return also skips the lift of the home page's counters.
    if (!box || !end) {
        Engine::Log::Warning("ChapterRewardDialog: the layout has no gift box; it stands landed");
        SetAlpha(Background, kBackgroundAlpha);
        landed();
        return;
    }
    Engine::Tween::KillTarget(box);
    // Where the chapter box stands, in the space of the gift box's parent.
    const Engine::Vector3 from =
        box->parent() ? box->parent()->InverseTransformPoint(data.GiftBoxFromPos) : data.GiftBoxFromPos;
    // The world position was turned into the parent's space above; its z is dropped because an
    // anchored position has two axes.
    box->SetAnchoredPosition({from.x, from.y});
    box->SetLocalScale(Engine::Vector3::one() * kBoxStartScale);
    SetAlpha(Background, 0.0f);
    Engine::Ref<ChapterRewardDialogBase> fade(this);
    const Engine::Vector2 target = end->anchoredPosition();
    Engine::Sequence entrance = Engine::Sequence::Create();
    // A missing background reads as already at kBackgroundAlpha, so this part of the sequence has
    // nothing to change.
    entrance.Join(Engine::Tween::To(
                      [fade] {
                          Engine::GameObject* bg = fade ? fade->Obj(fade->Background) : nullptr;
                          auto* g = bg ? bg->GetComponent<Engine::Graphic>() : nullptr;
                          return g ? g->color().a : kBackgroundAlpha;
                      },
                      [fade](float a) {
                          if (fade) fade->SetAlpha(fade->Background, a);
                      },
                      kBackgroundAlpha, kBackgroundFadeSeconds)
                      .SetEase(Engine::Ease::InOutQuad));
    entrance.Join(Engine::Tweens::Scale(box, kBoxEndScale, kBoxFlightSeconds).SetEase(Engine::Ease::Linear));
    // X moves linearly while Y eases out, which bends the path: at half time X has covered 50% of
    // its way and Y 75%.
    entrance.Join(Engine::Tweens::AnchorPosX(box, target.x, kBoxFlightSeconds).SetEase(Engine::Ease::Linear));
    entrance.Join(
        Engine::Tweens::AnchorPosY(box, target.y, kBoxFlightSeconds).SetEase(Engine::Ease::OutQuad));
    // The joined tweens start together, so completion comes with the longest of them, 0.6 s.
    // Making the box the target lets KillTarget on the box end the entire sequence.
    entrance.SetTarget(Engine::Ref<Engine::Object>(box)).OnComplete(landed);
    // The counters show above the dark background.
    DelayDo(kHighlightSeconds, [self] {
        if (!self) return;
        MainPageUI* home = HomePage();
        auto* canvas = self->gameObject()->GetComponent<Engine::Canvas>();
        if (!home || !canvas) return;
        // One above this form's own canvas: a sorting order of 20 puts the counters at 21. OnClose
        // undoes it.
        home->HighlightTopBarItem(canvas->sortingOrder() + 1, MainPageUI::kDiamondItem);
        home->HighlightTopBarItem(canvas->sortingOrder() + 1, MainPageUI::kCoinItem);
    });
}

// m_ClickDisable is not set here, so the caller has to lock taps first; otherwise a tap during the
// second before closing could start the switch again.
void ChapterRewardDialogBase::LeaveForStory(const std::function<void()>& beforeSwitch) {
    m_State = 3;
    auto user = ProxyManager::userProxy();
    {
        // The chapter moves on together with the form's own record of it.
        Framework::SaveScope scope;
        // Runs ahead of SwitchToNextChapter, so work that concerns the chapter being left is done
        // before the story line moves on.
        if (beforeSwitch) beforeSwitch();
        StoryLineManager::Instance().SwitchToNextChapter();
        if (user) user->SetSceneStatus(UserModel::Status::Story);
        // A failed commit is logged and the transition still goes ahead.
        if (!scope.Commit()) Engine::Log::Error("ChapterRewardDialog: the chapter switch is not saved yet");
    }
    ISceneSwitcher* procedure = ISceneSwitcher::Current();
    // The chapter id passed on is read after the switch above, or is -1 without a player. Without
    // a transition the scene is not switched, yet the form still closes.
    if (SceneTransition* transition = SceneTransition::Instance())
        transition->PerformTransition(
            Constant::Config::StoryScene, 0.0f,
            [procedure](const std::string& key) {
                if (procedure)
                    procedure->SwitchScene(key, true, false, false, Constant::Config::DressUpScene, -1);
            },
            user ? user->Model().ChapterID : -1);
    Engine::Ref<ChapterRewardDialogBase> self(this);
    DelayDo(kLeaveCloseSeconds, [self] {
        if (!self) return;
        self->Close(true);
        self->m_ClickDisable = false;
    });
}

}  // namespace DrelkGame
