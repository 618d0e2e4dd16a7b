/*
 * Runs the new-player guide as a queue of asked-for steps that share one overlay form. OpenGuide
 * queues a step and may show it at once; KeepStepInTurn later shows waiting steps, hides one whose
 * form gets covered and drops those no longer due. Opening the form leads through OnOpen to
 * SetHollowPosition, which places the hole, arrow, tip, dimming and click handler from the step's
 * packed arguments. CloseGuide completes a step, whereas OnClose only clears the view and the
 * queue entry. The static queue, the record of the open step and the hiding flag tie these
 * together, so the order in which they change matters.
 */
#include "guides/NewPlayerGuideUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "foundations/tables/DRUIForm.h"
#include "foundations/util/UiHelperExtensions.h"
#include "guides/GuideStaticFlags.h"
#include "guides/GuideStepGate.h"
#include "guides/GuideSwitches.h"
#include "guides/GuideText.h"
#include "guides/NewPlayerGuideLayout.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/MultiRect.h"

namespace DrelkGame {
namespace {

using Step = UserModel::NewPlayerGuideStep;

// Reads one packed argument by position. The pointer form of any_cast yields null on a wrong type
// instead of throwing, and the match is exact, so a slot holding a const char* read as std::string
// would silently give the fallback.
template <class T>
T Value(const std::vector<std::any>& data, size_t i, T fallback) {
    if (i >= data.size()) return fallback;
    if (const T* v = std::any_cast<T>(&data[i])) return *v;
    return fallback;
}

// Used for log texts; a form without a table row is named by its number.
std::string FormName(UIFormType type) {
    if (const DRUIForm* row = UIExtension::GetUIFormRow(ToFormId(type))) return row->AssetName();
    return std::to_string(ToFormId(type));
}

// Gives null both when the path finds nothing and when the object lacks the component, which is
// why the parts are tested before each use.
template <class T>
T* Part(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The two season kinds pass on only the action and the order; their step name is empty.
void Report(const GuideTrackReport& r, const std::string& action) {
    switch (r.kind) {
        case GuideTrackReport::Kind::GuideStep:
            GameEventTracker::TrackGuideStep(r.step, action, r.order);
            break;
        case GuideTrackReport::Kind::SeasonPassStart:
            GameEventTracker::TrackSeasonPassStartGuide(action, r.order);
            break;
        case GuideTrackReport::Kind::SeasonPass:
            GameEventTracker::TrackSeasonPassGuide(action, r.order);
            break;
    }
}

}  // namespace

void NewPlayerGuideUI::OpenGuide(NewPlayerGuideStep status, UIFormType uiForm,
                                 const std::string& focusObjPath, const std::string& arrowPointToObjPath,
                                 const std::string& source, NewPlayerGuideStep currentDimen,
                                 NewPlayerGuideStep nextDimen, bool closeByClickAnyWhere, bool forceClose,
                                 bool showArrow) {
    // Both early returns come before anything is queued, so a step refused here is dropped rather
    // than delayed. The block setting stops the steps of Dimen1 alone.
    if (!GuideSwitches::Enabled()) return;
    if (currentDimen == Step::Dimen1 && GuideSwitches::GuideBlock() == 1) return;
    // SetHollowPosition reads these values back by index and exact type, so a change of order or
    // type here must be made there too.
    std::vector<std::any> data{status,       uiForm,    focusObjPath,         arrowPointToObjPath, source,
                               currentDimen, nextDimen, closeByClickAnyWhere, forceClose,          showArrow};
    // Set before the open: a step that fails to lay out closes inside it and clears the flag.
    IsShowing = true;
    // Asked again: it keeps one place, the newest paths. A step asked while another waits or shows
    // waits its turn behind it.
    std::erase_if(s_Asked,
                  [&](const AskedStep& a) { return a.status == status && a.currentDimen == currentDimen; });
    s_Asked.push_back(AskedStep{std::move(data), uiForm, status, currentDimen, nextDimen});
    Framework::UIComponent* ui = UIExtension::UI();
    GuideStepWatch::Of(ui);
    // Now when its form is clear, else when the watch finds it clear. A form that is not open at
    // all fails the layout at once, as it always did.
    if (!UIExtension::GetUIForm(ui, uiForm) || GuideStepGate::Clear(ui, uiForm))
        OpenAsked(ui, s_Asked.back());
}

// Without a user proxy the answer is false, and KeepStepInTurn then drops the waiting step.
bool NewPlayerGuideUI::StillDue(const AskedStep& step) {
    // The wardrobe and the collect event keep their own records of their steps (the collect one
    // is marked shown before it is asked for); those end only by their own closes.
    if (step.currentDimen == Step::Dimen7 || step.currentDimen == Step::Dimen8) return true;
    auto user = ProxyManager::userProxy();
    return user && user->CheckNewUserGuideStatus(step.status, step.currentDimen, step.nextDimen);
}

bool NewPlayerGuideUI::StepAsked(NewPlayerGuideStep status, NewPlayerGuideStep currentDimen) {
    return std::any_of(s_Asked.begin(), s_Asked.end(), [&](const AskedStep& a) {
        return a.status == status && a.currentDimen == currentDimen;
    });
}

// Matches on status and line together, since the same status can occur on different lines. The
// flag stays up while other steps remain queued.
void NewPlayerGuideUI::Forget(NewPlayerGuideStep status, NewPlayerGuideStep currentDimen) {
    std::erase_if(s_Asked,
                  [&](const AskedStep& a) { return a.status == status && a.currentDimen == currentDimen; });
    IsShowing = !s_Asked.empty();
}

void NewPlayerGuideUI::ForgetStep(NewPlayerGuideStep status, NewPlayerGuideStep currentDimen) {
    // An overlay showing some other step is left alone; the call below still removes this one if
    // it is waiting.
    if (s_Open && s_Open->first == status && s_Open->second == currentDimen)
        UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::NewUserGuideUI);
    Forget(status, currentDimen);
}

void NewPlayerGuideUI::OpenAsked(Framework::UIComponent* ui, const AskedStep& step) {
    // The step is not lost when the overlay is already there: it stays queued, and KeepStepInTurn
    // tries again on a later frame.
    if (UIExtension::HasUIForm(ui, UIFormType::NewUserGuideUI)) return;
    // Recorded before the open because a failed layout closes the form from inside that call, and
    // OnClose needs to know which step to forget.
    s_Open = std::make_pair(step.status, step.currentDimen);
    // The arguments are copied into the any before the call starts. That matters because a failed
    // layout erases the queue entry that `step` refers to, so `step` must not be read after this
    // line.
    UIExtension::OpenUIForm(ui, UIFormType::NewUserGuideUI, std::any(step.data), false, false);
}

void NewPlayerGuideUI::KeepStepInTurn(Framework::UIComponent* ui) {
    // With nothing queued, this leaves the flag and any open overlay as they are.
    if (s_Asked.empty()) return;
    auto* open = dynamic_cast<NewPlayerGuideUI*>(UIExtension::GetUIForm(ui, FormId));
    // Needs both the live form and a matching record: the record outlives a hidden overlay, so on
    // its own it does not prove that the step is on screen.
    auto isOpen = [&](const AskedStep& a) {
        return open && s_Open && s_Open->first == a.status && s_Open->second == a.currentDimen;
    };
    // Done elsewhere while it waited: it never comes back. A dialog's step whose dialog went is
    // asked again by the dialog when it opens; a page's step waits for its page.
    std::erase_if(s_Asked, [&](const AskedStep& a) {
        // The step on screen is exempt, so it is not dropped from the queue under a live overlay;
        // its own close removes it.
        return !isOpen(a) && (!StillDue(a) || !GuideStepGate::ComesBack(ui, a.form));
    });
    IsShowing = !s_Asked.empty() || open;
    if (open) {
        for (const AskedStep& a : s_Asked)
            if (isOpen(a) && !GuideStepGate::Clear(ui, a.form)) {
                Engine::Log::Info(Engine::Str("guide: step ", static_cast<int32_t>(a.status), " of ",
                                              FormName(a.form), " waits until its form is clear again"));
                // Raised only around this call, so that OnClose, running inside it, clears the
                // view but keeps the queue entry. Without it the step would be forgotten and not
                // come back.
                s_Hiding = true;
                UIExtension::CloseUIForm(ui, open);
                s_Hiding = false;
                return;
            }
        return;
    }
    // The first asked whose form is clear shows.
    for (const AskedStep& a : s_Asked)
        if (GuideStepGate::Clear(ui, a.form)) {
            OpenAsked(ui, a);
            // The loop must end here, because a failed layout inside the open can erase from the
            // list being walked.
            return;
        }
}

// Returns false and changes nothing when the user proxy is absent or rejects the step. Otherwise
// progress is recorded first, then the overlay and queue entry go, and the event comes last, so
// its listeners find the step already completed and out of the queue.
bool NewPlayerGuideUI::CloseGuide(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                                  NewPlayerGuideStep nextDimen, bool closeByAnyWhere) {
    auto user = ProxyManager::userProxy();
    if (!user || !user->CheckNewUserGuideStatus(status, currrentDimen, nextDimen)) return false;
    user->CompleteNewUserGuide(status, currrentDimen, nextDimen);
    // The overlay goes when it shows this step (a step that still waits just leaves the line).
    if (s_Open && s_Open->first == status && s_Open->second == currrentDimen)
        UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::NewUserGuideUI);
    Forget(status, currrentDimen);
    // Steps without a report skip this. The action is "click" however the step was closed; only
    // the event's argument below tells a click anywhere from other closes.
    if (auto report = NewPlayerGuideLayout::CloseReport(static_cast<int32_t>(currrentDimen),
                                                        static_cast<int32_t>(status)))
        Report(*report, "click");
    EventManager::Instance().NotifyEvent(
        Constant::Event::NewUserGuideStatusChanged,
        {closeByAnyWhere ? GuideStaticFlags::GuideReasonClick : GuideStaticFlags::GuideReasonNone});
    return true;
}

// Ends a wardrobe step without recording progress in the user proxy, then moves the wardrobe's own
// sequence on: Wardro3 leads to the fourth guide, Wardro4 to the fifth, and Wardro5 finishes the
// guide unless it is already finished. The overlay is closed whatever step it shows.
void NewPlayerGuideUI::CloseGuideForceWithDontSaveData(NewPlayerGuideStep status) {
    // The overlay's close forgets the step it showed; a wardrobe step still waiting goes too.
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::NewUserGuideUI);
    Forget(status, Step::Dimen7);
    WardrobeGuideActive = false;
    auto wardrobe = ProxyManager::WardrobeOneProxy();
    if (!wardrobe || !wardrobe->Model().IsGuiding) return;
    // The follow-up is asked for only after the close and the Forget above, since OpenAsked does
    // nothing while an overlay is still present.
    if (status == Step::Wardro3)
        ShowWardrobeGuide4();
    else if (status == Step::Wardro4)
        ShowWardrobeGuide5();
    else if (status == Step::Wardro5 && !wardrobe->Model().IsGuideFinish)
        wardrobe->GuideFinish();
}

void NewPlayerGuideUI::ChangeOrderLayerBecauseWardrobeOne() {
    auto* guide = dynamic_cast<NewPlayerGuideUI*>(UIExtension::GetUIForm(UIExtension::UI(), FormId));
    UGuiForm* wardrobe = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::WardrobeOneForm);
    if (!guide || !wardrobe || !guide->m_CachedCanvas) return;
    // Lifts the overlay just over the wardrobe and never lowers it: depths of 200 and 300 give a
    // sorting order of 301, while an overlay already higher keeps its own.
    if (guide->Depth() < wardrobe->Depth()) guide->m_CachedCanvas->SetSortingOrder(wardrobe->Depth() + 1);
}

// Looks up the template's parts once. A missing part stays null, and the layout skips what depends
// on it instead of failing.
void NewPlayerGuideUI::Awake() {
    UGuiForm::Awake();
    multiRect = Part<MultiRect>(this, multiRectPath);
    revertMask = Part<Engine::Image>(this, revertMaskPath);
    if (Engine::Transform* t = transform()->Find(closeBtnPath)) closeBtn = t->gameObject();
    arrowOuter = Part<Engine::RectTransform>(this, arrowOuterPath);
    arrowInner = Part<Engine::RectTransform>(this, arrowInnerPath);
    guideTips = Part<Engine::RectTransform>(this, guideTipsPath);
    guideTipsContent = Part<Engine::Text>(this, guideTipsContentPath);
    Icon = Part<Engine::Image>(this, IconPath);
}

void NewPlayerGuideUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Runs before the layout, so the dimming starts from clear and a step that does not darken the
    // screen shows none.
    PrepareView();
    const auto* data = std::any_cast<std::vector<std::any>>(&userData);
    // Arguments of another type turn into an empty list, which the layout rejects. After a failure
    // the form is already closing, so it must not be raised.
    if (!SetHollowPosition(data ? *data : std::vector<std::any>{})) return;
    RaiseAboveWardrobe();
}

void NewPlayerGuideUI::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // Also runs when the overlay is only being hidden, because showing the step again builds the
    // whole view anew.
    ResetView();
    if (s_Hiding) return;  // the step waits for its form and shows again
    // Forgotten here too: a step that failed to lay out, or a screen that closed the overlay
    // itself, would otherwise leave the home page's task arrow frozen.
    if (s_Open) Forget(s_Open->first, s_Open->second);
    s_Open.reset();
    // Recomputed even when no step was recorded as open, a case in which Forget above did not run.
    IsShowing = !s_Asked.empty();
}

void NewPlayerGuideUI::PrepareView() {
    if (revertMask) UiHelperExtensions::SetAlpha(revertMask, 0.0f);
    if (guideTipsContent && GuideLanguage() == Framework::Language::Japanese)
        guideTipsContent->SetResizeTextMinSize(13);
}

// Closing leads to OnClose, which takes the failed step out of the queue so that it is not retried
// every frame. Callers must return straight after this.
void NewPlayerGuideUI::FailLayout(const std::string& message) {
    Engine::Log::Error(message);
    Close(true);
}

// Lays out one step from its packed arguments. Everything that can fail is checked before the
// first visible part is touched, so a rejected step leaves no half-built view.
bool NewPlayerGuideUI::SetHollowPosition(const std::vector<std::any>& data) {
    // The first four slots are required; from slot 4 on, a missing value takes the default given
    // below.
    if (data.size() < 4) {
        FailLayout("number of arguments less than 3");
        return false;
    }
    m_Status = Value(data, 0, Step::TastBtnClick);
    const UIFormType uiForm = Value(data, 1, UIFormType::MainPageUI);
    const std::string focusPath = Value(data, 2, std::string());
    const std::string arrowPath = Value(data, 3, std::string());
    m_Source = Value(data, 4, std::string());
    m_CurrentDimen = Value(data, 5, Step::Dimen1);
    m_NextDimen = Value(data, 6, Step::Dimen2);
    const bool closeByClickAnyWhere = Value(data, 7, false);
    const bool forceClose = Value(data, 8, false);
    const bool showArrow = Value(data, 9, true);

    UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), uiForm);
    if (!form) {
        FailLayout(Engine::Str("cant find form formid =", FormName(uiForm)));
        return false;
    }
    Engine::Transform* focus = UiHelperExtensions::FindActiveChild(form->transform(), focusPath);
    // Looked up only once the focus object is found, so the error below names the first path that
    // failed.
    Engine::Transform* arrowTarget =
        focus ? UiHelperExtensions::FindActiveChild(form->transform(), arrowPath) : nullptr;
    if (!focus || !arrowTarget) {
        FailLayout(Engine::Str("NewPlayerGuideUI: form ", FormName(uiForm), " has no active object at \"",
                               focus ? arrowPath : focusPath, "\""));
        return false;
    }

    const int32_t dimen = static_cast<int32_t>(m_CurrentDimen), status = static_cast<int32_t>(m_Status);
    const GuideStepLayout layout = NewPlayerGuideLayout::For(dimen, status);
    const char* headPath = layout.head == GuideHead::Wiley   ? WileyHeadPath
                           : layout.head == GuideHead::Bryan ? BryanHeadPath
                                                             : VezaHeadPath;
    // The heads in the template serve as sprite sources; if the chosen one is missing, the icon
    // keeps the sprite it had.
    if (auto* head = Part<Engine::Image>(this, headPath); head && Icon) Icon->SetSprite(head->sprite());

    if (multiRect) {
        // The bounds are measured in this overlay's space and the size is its own rect, so the
        // division in Hole yields fractions of the overlay whatever form the object belongs to.
        const Engine::Rect bounds =
            Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(transform(), focus);
        const Engine::Rect hole = NewPlayerGuideLayout::Hole(bounds, rectTransform()->rect().size(),
                                                             layout.scale, dimen == 1000 && status == 0);
        // The circle takes its radius from the width alone: a hole 0.2 wide gives a radius of 0.1,
        // whatever its height.
        if (layout.circle)
            multiRect->AddCircle(hole.center(), hole.width * 0.5f);
        else
            multiRect->AddRect(hole);
        multiRect->Refresh();
    }

    if (arrowOuter) {
        arrowOuter->gameObject()->SetActive(true);
        // Moved onto the target first and shifted afterwards, so offsets do not add up from one
        // step to the next. With dy 80 the arrow ends 80 above the target; with -1 per height and
        // a holder 120 high, 120 below it.
        arrowOuter->SetPosition(arrowTarget->position());
        const Engine::Vector2 size = arrowOuter->rect().size();
        arrowOuter->SetAnchoredPosition(
            arrowOuter->anchoredPosition() +
            Engine::Vector2{layout.dx + layout.dxPerW * size.x, layout.dy + layout.dyPerH * size.y});
        arrowOuter->SetLocalEulerAngles({0, 0, layout.angle});
        // The old bounce must stop first, or two sequences would drive the same object. The height
        // is then reset so that the new one starts from the middle.
        arrowSequence.Kill();
        if (arrowInner) {
            arrowInner->SetAnchoredPosition({arrowInner->anchoredPosition().x, 0});
            arrowSequence = Engine::Sequence::Create();
            // One round takes 0.15 + 0.3 + 0.15 = 0.6 seconds and ends at 0, where it began, so
            // the repeats join without a jump. Covering 5, 10 and 5 units in those times keeps the
            // speed even.
            arrowSequence
                .Append(Engine::Tweens::AnchorPosY(arrowInner, 5, 0.15f).SetEase(Engine::Ease::Linear))
                .Append(Engine::Tweens::AnchorPosY(arrowInner, -5, 0.3f).SetEase(Engine::Ease::Linear))
                .Append(Engine::Tweens::AnchorPosY(arrowInner, 0, 0.15f).SetEase(Engine::Ease::Linear))
                .SetLoops(-1)
                .SetTarget(arrowInner);
        }
    }

    if (guideTips) {
        const bool tip = !layout.tipKey.empty();
        guideTips->gameObject()->SetActive(tip);
        if (tip) {
            if (guideTipsContent) guideTipsContent->SetText(GuideText(layout.tipKey));
            // The panel grows away from the object: above it for a positive offset, else below.
            guideTips->SetPivot({0.5f, layout.tipDy >= 0 ? 0.0f : 1.0f});
            // Only the height follows the object; the x of 0 below keeps the panel at its anchor.
            // With the pivot set above, an offset of 170 puts the panel's lower edge 170 above the
            // object's position, and -135 puts its upper edge 135 below.
            guideTips->SetPosition(focus->position());
            guideTips->SetAnchoredPosition({0, guideTips->anchoredPosition().y + layout.tipDy});
        }
    }
    // Applied last because the arrow was switched on above for placing; a step that wants no arrow
    // hides it here.
    if (arrowOuter) arrowOuter->gameObject()->SetActive(showArrow);

    if (layout.dark && revertMask) {
        Engine::Ref<Engine::Image> img(revertMask);
        // A fade-out left by an earlier close may still be running and would pull the alpha back
        // towards 0 while this one raises it to 0.7.
        m_Fade.Kill();
        m_Fade = Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                                   [img](float a) {
                                       if (img) UiHelperExtensions::SetAlpha(img.get(), a);
                                   },
                                   0.7f, 0.1f)
                     .SetTarget(revertMask);
    }

    if (auto* button = closeBtn ? closeBtn->GetComponent<Engine::Button>() : nullptr) {
        // Handlers from an earlier step would otherwise stay attached and try to close that step
        // as well.
        button->onClick().Clear();
        button->SetEnabled(closeByClickAnyWhere);
        if (closeByClickAnyWhere) {
            // The handler holds copies of the step and not the form, so it does not depend on
            // members that a later layout overwrites.
            const Step s = m_Status, cur = m_CurrentDimen, next = m_NextDimen;
            button->onClick().Add([s, cur, next, forceClose] {
                if (forceClose)
                    CloseGuideForceWithDontSaveData(s);
                else
                    CloseGuide(s, cur, next, true);
            });
        }
    }
    return true;
}

void NewPlayerGuideUI::RaiseAboveWardrobe() {
    if (WardrobeGuideActive) StartCoroutine(RaiseAboveWardrobeCo());
}

// Checks once per frame until the wardrobe dialog exists, since the guide may open before it. It
// then raises the overlay at most once and ends, so later depth changes are not followed.
Engine::Coroutine NewPlayerGuideUI::RaiseAboveWardrobeCo() {
    while (true) {
        if (UGuiForm* wardrobe = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::WardrobeDialog)) {
            if (m_CachedCanvas && Depth() < wardrobe->Depth())
                m_CachedCanvas->SetSortingOrder(wardrobe->Depth() + 1);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void NewPlayerGuideUI::ResetView() {
    if (revertMask) {
        // This fade lasts 0.2 seconds and can outlive the close, so the callbacks test the image
        // on each run instead of relying on the form.
        Engine::Ref<Engine::Image> img(revertMask);
        m_Fade.Kill();
        m_Fade = Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                                   [img](float a) {
                                       if (img) UiHelperExtensions::SetAlpha(img.get(), a);
                                   },
                                   0.0f, 0.2f)
                     .SetTarget(revertMask);
    }
    arrowSequence.Kill();
    if (multiRect) {
        // SetHollowPosition only adds a hole, so the old one has to go here or the next step would
        // show both.
        multiRect->Clear();
        multiRect->Refresh();
    }
    if (arrowOuter) arrowOuter->gameObject()->SetActive(false);
    if (guideTips) guideTips->gameObject()->SetActive(false);
}

}  // namespace DrelkGame
