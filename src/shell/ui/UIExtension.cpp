/*
 * Turns form ids into open, queued or closed forms, and moves alphas, sliders and scroll contents.
 * An id leads to a table row, and the row's id to the asset path by which the UI component knows
 * the form, so a break in that chain ends a lookup with nothing. Opening and closing both go
 * through the DialogQueue, whose list of shown forms decides whether a mutex dialog must wait. The
 * two coroutines hold Refs to their targets and stop when these are gone.
 */
#include "shell/ui/UIExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/DialogParams.h"
#include "shell/ui/DialogQueue.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UITestingMode.h"

namespace DrelkGame {

namespace {

bool SkippedWhileUITesting(int formId) {
    return formId == ToFormId(UIFormType::TaskFeedBack) || formId == ToFormId(UIFormType::ScoreGuideUI) ||
           formId == ToFormId(UIFormType::StoryCharacterDirSystemUI);
}

// Forms are found by asset path, not by id. Null covers each way to fail: no live component, no
// row, an unlisted asset, an unknown group, or no such form in it.
Framework::UIForm* FindForm(Framework::UIComponent* uiComponent, int formId, const std::string& uiGroupName) {
    if (!(uiComponent && uiComponent->IsAlive())) return nullptr;
    const DRUIForm* row = UIExtension::GetUIFormRow(formId);
    if (!row) return nullptr;
    auto path = UIExtension::GetAssetPath(row->Id());
    if (!path) return nullptr;
    if (uiGroupName.empty()) return uiComponent->GetUIForm(*path);
    Framework::UIGroup* group = uiComponent->GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(*path) : nullptr;
}

}  // namespace

Framework::UIComponent* UIExtension::UI() {
    return Framework::Components::Get<Framework::UIComponent>();
}

const DRUIForm* UIExtension::GetUIFormRow(int formId) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    if (!tables) return nullptr;
    auto* table = tables->GetDataTable<DRUIForm>();
    return table ? table->GetDataRow(formId) : nullptr;
}

std::optional<std::string> UIExtension::GetAssetPath(int assetId) {
    std::shared_ptr<const AssetInfo> info = AssetTable::AssetInfoByAssetID(assetId);
    if (!info) return std::nullopt;
    return info->ProjectPath();
}

bool UIExtension::UITesting() {
    return UITestingMode::s_On;
}

// The order of the checks matters: the queue is considered before the asset path and the
// single-instance test, so a dialog that has to wait returns -1 without either having been looked
// at.
std::optional<int> UIExtension::OpenUIForm(Framework::UIComponent* uiComponent, int formId, std::any userData,
                                           bool isEnQueue, bool jumpTheQueue) {
    if (UITesting() && SkippedWhileUITesting(formId)) return std::nullopt;
    DialogQueue* queue = DialogQueue::Of(uiComponent);
    if (!queue) return std::nullopt;
    const DRUIForm* row = GetUIFormRow(formId);
    if (!row) return std::nullopt;

    // Three things must hold to wait: the row is mutex, the caller allows queueing, and a mutex
    // form shows. With isEnQueue false even a mutex dialog opens at once, over the one showing.
    if (row->Mutex() && isEnQueue && HasMutexUI(uiComponent)) {
        // A single-instance dialog that already waits is not queued twice.
        if (!queue->GetUIInfoFromCache(formId) || row->AllowMultiInstance())
            queue->EnqueueUIInfo(formId, std::move(userData), jumpTheQueue);
        return -1;
    }

    auto path = GetAssetPath(row->Id());
    if (!path) return std::nullopt;
    // Loading is tested as well as open: a second request made before the first has finished
    // loading would otherwise open a single-instance form twice.
    if (!row->AllowMultiInstance() && (uiComponent->IsLoadingUIForm(*path) || uiComponent->HasUIForm(*path)))
        return std::nullopt;
    // Groups are named by row group and resolution: group "Dialog" with resolution 0 gives
    // "Dialog-0", the full name GetUIForm expects.
    std::string groupName = row->UIGroupName() + "-" + std::to_string(row->UIResolution());
    int serialId =
        queue->OpenUIForm(*path, groupName, 50, row->PauseCoveredUIForm(), std::move(userData), formId);
    // Serial id 0 counts as a failed opening and becomes none, so callers can test has_value
    // alone.
    if (serialId == 0) return std::nullopt;
    return serialId;
}

bool UIExtension::HasMutexUI(Framework::UIComponent* uiComponent) {
    DialogQueue* queue = DialogQueue::Find(uiComponent);
    if (!queue) return false;
    for (const auto& info : queue->ShowedUIInfo()) {
        const DRUIForm* row = GetUIFormRow(info.uiType);
        // A shown form without a table row does not count as mutex.
        if (row && row->Mutex()) return true;
    }
    return false;
}

UGuiForm* UIExtension::GetUIForm(Framework::UIComponent* uiComponent, int formId,
                                 const std::string& uiGroupName) {
    Framework::UIForm* form = FindForm(uiComponent, formId, uiGroupName);
    // A form whose logic is not a UGuiForm gives null here, though HasUIForm still reports it.
    return form ? dynamic_cast<UGuiForm*>(form->Logic()) : nullptr;
}

bool UIExtension::HasUIForm(Framework::UIComponent* uiComponent, int uiFormId,
                            const std::string& uiGroupName) {
    return FindForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

void UIExtension::CloseUIForm(Framework::UIComponent* uiComponent, UGuiForm* uiForm) {
    // Both the logic and its framework form must be alive, so closing a form that is already
    // destroyed does nothing.
    if (!(uiForm && uiForm->IsAlive()) || !(uiForm->Form() && uiForm->Form()->IsAlive())) return;
    if (DialogQueue* queue = DialogQueue::Of(uiComponent)) queue->CloseUIForm(uiForm->Form());
}

void UIExtension::CloseUIForm(Framework::UIComponent* uiComponent, int uiFormId) {
    if (UGuiForm* form = GetUIForm(uiComponent, uiFormId)) CloseUIForm(uiComponent, form);
}

void UIExtension::OpenDialog(Framework::UIComponent* /*uiComponent*/, const DialogParams& dialogParams) {
    ISceneSwitcher* procedure = ISceneSwitcher::Current();
    // Without a current procedure, or when it wants no native dialog, nothing happens at all: the
    // confirm action does not run either.
    if (procedure && procedure->UseNativeDialog()) OpenNativeDialog(dialogParams);
}

void UIExtension::OpenNativeDialog(const DialogParams& dialogParams) {
    if (dialogParams.OnClickConfirm) dialogParams.OnClickConfirm(std::any(dialogParams.UserData));
}

Engine::Coroutine UIExtension::FadeToAlpha(Engine::CanvasGroup* canvasGroup, float alpha, float duration) {
    Engine::Ref<Engine::CanvasGroup> group(canvasGroup);
    if (!group) co_return;
    float time = 0.0f;
    const float start = group->alpha();
    while (group) {
        if (time < duration) {
            time += Engine::Time::deltaTime();
            // Clamped so that a long last frame cannot overshoot: 0.6 of 0.5 seconds counts as 1.
            // The division is reached only with a duration above 0.
            group->SetAlpha(start + Engine::Mathf::Clamp01(time / duration) * (alpha - start));
            co_await Engine::EndOfFrame();
        } else {
            group->SetAlpha(alpha);
            co_return;
        }
    }
}

// Works as FadeToAlpha does, on the slider's value: from 10 to 20 over 2 seconds it stands at 15
// after 1 second.
Engine::Coroutine UIExtension::SmoothValue(Engine::Slider* slider, float value, float duration) {
    Engine::Ref<Engine::Slider> target(slider);
    if (!target) co_return;
    float time = 0.0f;
    const float start = target->value();
    while (target) {
        if (time < duration) {
            time += Engine::Time::deltaTime();
            target->SetValue(start + Engine::Mathf::Clamp01(time / duration) * (value - start));
            co_await Engine::EndOfFrame();
        } else {
            target->SetValue(value);
            co_return;
        }
    }
}

Engine::Vector2 UIExtension::SnapToPosition(Engine::ScrollRect* scrollView, Engine::RectTransform* child) {
    if (!scrollView || !child || !scrollView->content()) return {};
    // Pending layout is applied first; the positions read below could otherwise be those from
    // before a change made this frame.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Transform* view = scrollView->transform();
    Engine::Vector3 p = view->InverseTransformPoint(scrollView->content()->position());
    Engine::Vector3 q = view->InverseTransformPoint(child->position());
    // Content at y -100 and a child at y -400 in the view's space give 300 on a vertical scroll:
    // the content moves up by the 300 between them, from 0 if the two had started there. An axis
    // that does not scroll keeps the content's own coordinate.
    return {scrollView->horizontal() ? p.x - q.x : p.x, scrollView->vertical() ? p.y - q.y : p.y};
}

void UIExtension::SnapTo(Engine::ScrollRect* scrollView, Engine::RectTransform* child) {
    // Tested here too, because SnapToPosition answers (0, 0) for a missing child, and that would
    // be applied as a real position.
    if (!scrollView || !child || !scrollView->content()) return;
    scrollView->content()->SetAnchoredPosition(SnapToPosition(scrollView, child));
}

void UIExtension::SnapToFixedPosition(Engine::ScrollRect* scrollView, float fixValue, bool isVertical) {
    if (!scrollView || !scrollView->content()) return;
    Engine::RectTransform* content = scrollView->content();
    // The other axis keeps the content's present coordinate, measured in the view's space.
    Engine::Vector3 current = scrollView->transform()->InverseTransformPoint(content->position());
    content->SetAnchoredPosition(isVertical ? Engine::Vector2{current.x, fixValue}
                                            : Engine::Vector2{fixValue, current.y});
}

}  // namespace DrelkGame
