/*
 * Runs a task in which the player taps every target in a scene. OnOpen builds the scene, one
 * button per click row and a finger guide. Each tap changes the scene's skin and removes its
 * button, and once no button is left the task's animation plays. Its completion or a timeout,
 * whichever comes first, ends the task through the feedback bubbles and then closes the dialog.
 * The list of remaining buttons is the only measure of progress.
 */
#include "makeover/decoration/DifferClickTaskDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/AssetPathRules.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DecorationSkin.h"
#include "makeover/decoration/DecorationView.h"
#include "makeover/decoration/DifferClickTaskSpineManager.h"
#include "player/tables/DRSpecialClickTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Gives null when the table component, the table or the row is missing. The row belongs to its
// table, so callers keep only a pointer.
template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

}  // namespace

// The key ends in the spine id, so the guide is remembered for each scene separately. A key never
// written reads as 0, meaning not shown yet.
bool DifferClickTaskDialog::HasShowFingerGuide() const {
    return data && Engine::Preferences::GetInt(kFingerKey + std::to_string(data->SpineId), 0) == 1;
}

void DifferClickTaskDialog::SetHasShowFingerGuide(bool shown) {
    if (!data) return;
    Engine::Preferences::SetInt(kFingerKey + std::to_string(data->SpineId), shown ? 1 : 0);
    Engine::Preferences::Save();
}

void DifferClickTaskDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    data = BeginOpening<DifferClickTaskCommonDialogData>(
        userData, "DifferClickTaskDialog: opened without its data; shows nothing");
    m_Animating = m_Ended = false;
    // Removes the scene of an earlier opening at once, before the new one is created and placed
    // among the siblings.
    if (m_SceneObj) Engine::Object::DestroyImmediate(m_SceneObj.get());
    m_SceneObj.reset();
    m_Spine.reset();
    CreateSpinetObj();
    // The spine is missing when its row or asset is, or when the scene lacks the manager. The
    // dialog then still ends, through the delay in StartTaskAnimation.
    if (m_Spine) m_Spine->SpineAniamtionCompletionAction = InThisOpening([this] { OnAnimationCompleted(); });
    // The targets must exist before the finger is refreshed, as it points at the first of them.
    CreateClickSpine();
    RefreshFinger();
    // A task without targets has nothing to tap: its animation starts at once.
    if (ClickSpritesObjs.empty()) StartTaskAnimation();
}

void DifferClickTaskDialog::CreateSpinetObj() {
    const DRSpecialTaskSpine* row = RowOf<DRSpecialTaskSpine>(data->SpineId);
    Engine::Image* bg = nullptr;
    if (Engine::GameObject* go = DecorationChild(gameObject(), HomeBg))
        bg = go->GetComponent<Engine::Image>();
    // Returns before the background is touched, so the image keeps what it showed.
    if (!row) {
        Log::Error(Str("DifferClickTaskDialog: no special spine row ", data->SpineId));
        return;
    }
    std::string why;
    // A path that is refused or does not load costs only the scene; the background below is still
    // set from the row.
    if (!Framework::IsSafeRelativePath(row->SpineAssetName(), &why)) {
        Log::Error(Str("DifferClickTaskDialog: spine row ", row->Id(), " names an unsafe asset: ", why));
    } else if (auto tpl = AssetUtility::LoadGameobjecSync(row->SpineAssetName())) {
        Engine::GameObject* scene = Engine::Instantiate(tpl, transform(), false);
        if (scene) {
            // Above the background, below the targets.
            scene->transform()->SetSiblingIndex(1);
            m_SceneObj = Engine::Ref<Engine::GameObject>(scene);
            m_Spine =
                Engine::Ref<DifferClickTaskSpineManager>(scene->GetComponent<DifferClickTaskSpineManager>());
            scene->transform()->SetLocalPosition(row->Position());
            scene->transform()->SetLocalScale(row->Scale());
        }
    } else {
        Log::Error(Str("DifferClickTaskDialog: the scene ", row->SpineAssetName(), " does not load"));
    }
    if (bg) {
        bg->SetSprite(
            DecorationSkin::IsNone(row->HomeBg())
                ? nullptr
                : Engine::UIAssetResolver::ResolveSprite(DecorationIconKey("SpecialIcons", row->HomeBg())));
        const Engine::Color32 c = row->HomeBgColor();
        // The row's colour counts only when red, green and blue are all non-zero: (51, 102, 255,
        // 255) becomes (0.2, 0.4, 1, 1), while (0, 0, 0, 0) gives opaque white.
        bg->SetColor(c.r && c.g && c.b ? Engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f)
                                       : Engine::Color(1, 1, 1, 1));
    }
}

void DifferClickTaskDialog::CreateClickSpine() {
    // Buttons left from an earlier opening go first, or their taps would still count in this one.
    for (auto& btn : ClickSpritesObjs)
        if (btn) {
            btn->onClick().Clear();
            Engine::Object::DestroyImmediate(btn->gameObject());
        }
    ClickSpritesObjs.clear();
    Engine::GameObject* tpl = DecorationChild(gameObject(), ClickGameObj);
    // The template stays hidden and serves only as the source of the copies, which are activated
    // one by one.
    if (tpl) tpl->SetActive(false);
    if (!data->task || !tpl) return;
    bool first = true;
    for (int32_t id : data->task->SkinsArr()) {
        if (id <= 0) continue;  // 0 is how the table writes "none"
        const DRSpecialClickTaskSkin* row = RowOf<DRSpecialClickTaskSkin>(id);
        if (!row) {
            Log::Error(Str("DifferClickTaskDialog: task ", data->task->Id(), " names no click row ", id));
            continue;
        }
        Engine::GameObject* go = Engine::Instantiate(tpl, transform(), false);
        go->SetActive(true);
        auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
        if (rect) {
            rect->SetAnchoredPosition({row->SpritePosition().x, row->SpritePosition().y});
            rect->SetSizeDelta(row->SpriteSize());
        }
        go->transform()->SetLocalEulerAngles(row->SpriteRotation());
        if (auto* image = go->GetComponent<Engine::Image>())
            image->SetSprite(
                Engine::UIAssetResolver::ResolveSprite(DecorationIconKey("SpecialIcons", row->SpriteName())));
        auto* button = go->GetComponent<Engine::Button>();
        // Only copies with a button join the list. It must become empty for the animation to
        // start, and an entry that cannot be tapped would prevent that.
        if (!button) continue;
        // The handler keeps a pointer to the table row, so the row must outlive the button.
        button->onClick().Add([this, row, button] { SpriteClickAction(*row, button); });
        ClickSpritesObjs.emplace_back(button);
        // The title starts with the first target that gets a button, not simply the first id in
        // the list.
        if (first) RefreshHomeTitle(*row);
        first = false;
    }
}

// Hides the finger first, then shows it again only if the guide has not been seen for this scene,
// the opener allows it and a target is left.
void DifferClickTaskDialog::RefreshFinger() {
    Engine::GameObject* finger = DecorationChild(gameObject(), FingerAnimator);
    if (!finger) return;
    finger->SetActive(false);
    if (HasShowFingerGuide() || !data->SpineNeedShowFinger || ClickSpritesObjs.empty() ||
        !ClickSpritesObjs.front())
        return;
    finger->SetActive(true);
    if (auto* animator = finger->GetComponent<Engine::Animator>()) animator->SetTrigger("Click");
    finger->transform()->SetPosition(ClickSpritesObjs.front()->transform()->position());
    // Last among its siblings, the finger is drawn over the targets.
    finger->transform()->SetAsLastSibling();
}

void DifferClickTaskDialog::RefreshHomeTitle(const DRSpecialClickTaskSkin& row) {
    Engine::GameObject* frame = DecorationChild(gameObject(), "TitleFrame");
    if (!frame) return;
    frame->SetActive(false);
    // Only "-1.0" hides the frame; an empty title leaves it visible.
    if (row.DialogTitle() == DecorationSkin::kNone) return;
    frame->SetActive(true);
    DecorationSetText(gameObject(), HomeTitle, DecorationText(row.DialogTitleLocalId(), row.DialogTitle()));
}

void DifferClickTaskDialog::SpriteClickAction(const DRSpecialClickTaskSkin& row, Engine::Button* btn) {
    if (Closed()) return;
    // The task row gives the kind of change and the tapped row its sub-type and skin.
    if (m_Spine && data->task) {
        m_Spine->ChangeSkin(static_cast<SpecialClickTaskType>(data->task->Type()),
                            static_cast<SpecialClickTaskSubType>(row.TaskSubType()), row.SkinPath());
        m_Spine->AddSkinPath(row.SkinPath());
    }
    RefreshHomeTitle(row);
    // Taken off the list before the object is destroyed, so that the finger and the check for
    // remaining targets below see only what is left.
    for (auto it = ClickSpritesObjs.begin(); it != ClickSpritesObjs.end(); ++it)
        if (it->get() == btn) {
            ClickSpritesObjs.erase(it);
            break;
        }
    if (btn) {
        btn->gameObject()->SetActive(false);
        btn->onClick().Clear();
        Engine::Object::Destroy(btn->gameObject());
    }
    // The first tap counts as having understood the guide: with three targets, the finger points
    // at the first and then stays away, in later openings too.
    SetHasShowFingerGuide(true);
    RefreshFinger();
    PlayUISound(kSoundTap);
    if (ClickSpritesObjs.empty()) StartTaskAnimation();
}

void DifferClickTaskDialog::StartTaskAnimation() {
    // Keeps the sound and the delay from being started twice in one opening.
    if (m_Animating) return;
    m_Animating = true;
    if (m_Spine && data->task)
        m_Spine->StartAnimation(data->task->AnimationName(), data->task->AnimationSkinPath());
    if (data->task && data->task->TaskSound() > 0) PlayUISound(data->task->TaskSound());
    // No animation (or one that never ends) must not leave a paid task hanging.
    const bool animates = m_Spine && data->task && !DecorationSkin::IsNone(data->task->AnimationName());
    // This delay runs alongside the completion callback. Whichever arrives second is stopped by
    // m_Ended.
    AfterSeconds(animates ? kAnimationTimeoutSeconds : 0.5f, [this] { OnAnimationCompleted(); });
}

void DifferClickTaskDialog::OnAnimationCompleted() {
    // Animations that complete before the last target is tapped, such as one started by a skin
    // change, must not end the task.
    if (!m_Animating || m_Ended) return;
    m_Ended = true;
    // CloseView waits for the bubbles, if there are any, while closeAction does not.
    EndTask(
        data ? data->task : nullptr, [this] { CloseView(); }, data ? data->closeAction : nullptr);
}

void DifferClickTaskDialog::CloseView() {
    // The scene is hidden before the form closes, and ConfirmBlock runs after that, at most once
    // an opening.
    CloseOnce(
        [this] {
            if (m_Spine) m_Spine->ShowSpineObj(false);
        },
        data ? data->ConfirmBlock : nullptr);
}

}  // namespace DrelkGame
