/*
 * Shows one guide step as an overlay: after a delay it opens holes over the highlighted tiles,
 * writes the tip, moves the dialog off the board and puts the finger on a tile. The manager
 * instantiates it and calls SetData, which starts ShowSequence; ShowWait covers it again until the
 * manager destroys it. Buttons and timers report back through MatchGuideManager::instance with
 * NextGuide or EndGuide. Holes, dialog and finger share TileLocalPoint, which turns the world
 * positions from the hooks into points of this overlay's rect.
 */
#include "guides/match/MatchGuideTips.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "guides/GuideText.h"
#include "guides/match/MatchGuideHooks.h"
#include "guides/match/MatchGuideManager.h"
#include "ui/effects/Empty4Raycast.h"
#include "ui/effects/MultiRect.h"

namespace DrelkGame {
namespace {

// Gives null for a missing child as well as for a missing component, so a template may lack a
// part; the code that uses these pointers tests them first.
template <class T>
T* Find(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

Engine::GameObject* FindObject(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void PlayButtonSound() {
    if (const auto& play = MatchGuideHooks::Get().playSound) play("Button");
}

}  // namespace

// The paths must match the names in the step template: a renamed child is simply not found, and
// its part of the overlay then does nothing.
void MatchGuideTips::Awake() {
    rectTransform = gameObject()->rectTransform();
    multiRect = Find<MultiRect>(this, "Content/Holes");
    dialogTrans = Find<Engine::RectTransform>(this, "Content/Dialog");
    empty4Raycast = Find<Empty4Raycast>(this, "TouchCatcher");
    contentObj = FindObject(this, "Content");
    skipBtnObj = FindObject(this, "Content/SkipBtn");
    continueBtnObj = FindObject(this, "Content/ContinueBtn");
    continueTextObj = FindObject(this, "Content/ContinueText");
    guideText = Find<Engine::Text>(this, "Content/Dialog/Text");
    fingerAnimator = Find<Engine::RectTransform>(this, "Finger");
    GuideLabels(transform(), {{"Content/SkipBtn/Label", kSkipKey},
                              {"Content/ContinueBtn/Label", kContinueKey},
                              {"Content/ContinueText", kContinueTextKey}});
    // The listeners hold this reference so that a click arriving after the overlay is destroyed is
    // ignored.
    Engine::Ref<MatchGuideTips> self(this);
    if (auto* skip = skipBtnObj ? skipBtnObj->GetComponent<Engine::Button>() : nullptr)
        skip->onClick().Add([self] {
            if (self) self->OnClickSkip();
        });
    if (auto* next = continueBtnObj ? continueBtnObj->GetComponent<Engine::Button>() : nullptr)
        next->onClick().Add([self] {
            if (self) self->OnClickContinue();
        });
}

void MatchGuideTips::SetData(const GuideStepData& data) {
    stepData = data;
    if (rectTransform) {
        // The size is kept because AddTileHoles gives its rects as fractions of it; at 0 no holes
        // are made.
        maskWidth = rectTransform->rect().width;
        maskHeight = rectTransform->rect().height;
    }
    // Catcher on and content off is the waiting state, the same one ShowWait returns to between
    // steps.
    SetActive(empty4Raycast ? empty4Raycast->gameObject() : nullptr, true);
    SetActive(contentObj, false);
    SetActive(fingerAnimator ? fingerAnimator->gameObject() : nullptr, false);
    StartCoroutine(ShowSequence());
}

Engine::Coroutine MatchGuideTips::ShowSequence() {
    co_await Engine::WaitForSeconds(kShowDelay);
    SetActive(empty4Raycast ? empty4Raycast->gameObject() : nullptr, false);
    SetActive(contentObj, true);
    SetActive(skipBtnObj, stepData.showSkipBtn);
    SetActive(continueBtnObj, stepData.showContinueBtn);
    SetActive(continueTextObj, stepData.showContinueBtn);
    if (multiRect) {
        multiRect->Clear();
        // The holes are replaced while the component is disabled, and Refresh runs once the full
        // set is in.
        multiRect->SetEnabled(false);
        AddTileHoles(stepData.highlightTiles);
        multiRect->SetEnabled(true);
        multiRect->Refresh();
    }
    RefreshText();
    // Has to follow RefreshText, which can change the dialog's height and set its authored
    // position; both go into the test against the board.
    KeepDialogOffBoard();
    ShowFinger();
    // The timer that moves on by itself runs only for steps with a Continue button.
    if (stepData.showContinueBtn) {
        m_HasAutoNext = true;
        autoNextRoutine = StartCoroutine(AutoNext());
    }
    // This timer ends the whole guide, not just the step.
    if (stepData.autoClose) StartCoroutine(AutoClose());
}

Engine::Coroutine MatchGuideTips::AutoNext() {
    co_await Engine::WaitForSeconds(kAutoNextSeconds);
    // Cleared before NextGuide, because that leads to ShowWait, which would otherwise stop this
    // very routine while it is running.
    m_HasAutoNext = false;
    if (MatchGuideManager::instance) MatchGuideManager::instance->NextGuide();
}

Engine::Coroutine MatchGuideTips::AutoClose() {
    co_await Engine::WaitForSeconds(kAutoCloseSeconds);
    if (MatchGuideManager::instance) MatchGuideManager::instance->EndGuide(true);
}

// Stops the move-on timer so that it cannot count as a second click. The auto-close timer is left
// running and may end the guide during the wait.
void MatchGuideTips::ShowWait() {
    if (m_HasAutoNext) StopCoroutine(autoNextRoutine);
    m_HasAutoNext = false;
    autoNextRoutine = {};
    SetActive(empty4Raycast ? empty4Raycast->gameObject() : nullptr, true);
    SetActive(contentObj, false);
}

void MatchGuideTips::OnClickContinue() {
    PlayButtonSound();
    if (MatchGuideManager::instance) MatchGuideManager::instance->NextGuide();
}

void MatchGuideTips::OnClickSkip() {
    PlayButtonSound();
    if (MatchGuideManager::instance) MatchGuideManager::instance->EndGuide(true);
}

void MatchGuideTips::RefreshText() {
    if (!guideText) return;
    const Framework::Language language = GuideLanguage();
    const bool tight = language == Framework::Language::Japanese || language == Framework::Language::Korean ||
                       language == Framework::Language::Thai;
    guideText->SetLineSpacing(tight ? 1.0f : 1.5f);
    // An empty guideTips keeps the template's own text, even when guideTipsNum is set. With both
    // set, the text looked up by guideTipsNum wins.
    if (!stepData.guideTips.empty()) {
        std::string text =
            stepData.guideTipsNum.empty() ? stepData.guideTips : GuideText(stepData.guideTipsNum);
        // The authored text may hold a backslash followed by an n as two characters; each such
        // pair becomes one real line break.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
        guideText->SetText(text);
    }
    Engine::RectTransform* rect = guideText->rectTransform();
    // Rebuilds the text first, then its parent and grandparent, since an outer box can only take
    // its size from an inner one that is already laid out.
    for (int i = 0; i < 3 && rect; ++i) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        Engine::Transform* parent = rect->parent();
        rect = parent ? parent->gameObject()->rectTransform() : nullptr;
    }
    if (stepData.resetDialogPos && dialogTrans) dialogTrans->SetAnchoredPosition(stepData.dialogPosition);
}

// Goes from world to screen through the object named "Main Camera", then from screen to this rect.
Engine::Vector2 MatchGuideTips::TileLocalPoint(Engine::Vector3 originalPos) const {
    Engine::GameObject* go = Engine::GameObject::Find("Main Camera");
    Engine::Camera* cam = go ? go->GetComponent<Engine::Camera>() : nullptr;
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(cam, originalPos);
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform, screen, nullptr, local);
    return local;
}

void MatchGuideTips::AddTileHoles(const std::vector<int32_t>& tiles) {
    const auto& hooks = MatchGuideHooks::Get();
    if (tiles.empty() || !multiRect || !hooks.tileOriginalPositions || maskWidth <= 0 || maskHeight <= 0)
        return;
    const std::vector<Engine::Vector3> positions = hooks.tileOriginalPositions();
    std::vector<float> heights = hooks.tileLocalHeights ? hooks.tileLocalHeights() : std::vector<float>{};
    // The tile spacing is measured between the first two tiles, so one tile is not enough.
    if (positions.size() < 2) return;
    // Without a matching list of heights the world y is used for the order instead.
    if (heights.size() != positions.size()) {
        heights.clear();
        for (const Engine::Vector3& p : positions) heights.push_back(p.y);
    }
    const Engine::Vector2 p0 = TileLocalPoint(positions[0]), p1 = TileLocalPoint(positions[1]);
    // The larger of the two distances works whether the first two tiles lie side by side or one
    // above the other.
    const float span = std::max(std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y));
    float rowGap = 0;
    // The first tile whose y differs from that of tile 0 gives the distance between rows.
    for (const Engine::Vector3& p : positions)
        if (p.y != positions[0].y) {
            rowGap = std::fabs(p0.y - TileLocalPoint(p).y);
            break;
        }
    // From the top row down; tiles of one height keep the scene's order.
    std::vector<size_t> sorted(positions.size());
    // Indices are sorted, not positions, so an authored number can be led back to a scene tile:
    // heights 1, 3, 2 give the order 1, 2, 0, and highlight 0 means scene tile 1.
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return heights[a] > heights[b]; });
    // Our levels place neighbouring tiles a whole tile apart (the design's grid was half a tile),
    // so a hole is one span by one row gap, centred on its tile.
    const float w = span / maskWidth + 0.01f, h = rowGap / maskHeight + 0.01f;
    for (int32_t i : tiles) {
        if (i < 0 || i >= static_cast<int32_t>(sorted.size())) continue;
        const Engine::Vector2 p = TileLocalPoint(positions[sorted[i]]);
        // Local points count from the middle and the rect from its corner, hence the 0.5. With a
        // mask 1000 wide, a span of 100 gives w 0.11, and a tile at x 200 starts its hole at 0.2 +
        // 0.5 - 0.055 = 0.645.
        multiRect->AddRect({p.x / maskWidth + 0.5f - w * 0.5f, p.y / maskHeight + 0.5f - h * 0.5f, w, h});
    }
}

void MatchGuideTips::KeepDialogOffBoard() {
    const auto& hooks = MatchGuideHooks::Get();
    if (!dialogTrans || !rectTransform || !hooks.tileOriginalPositions) return;
    const std::vector<Engine::Vector3> positions = hooks.tileOriginalPositions();
    if (positions.size() < 2) return;
    float top = -1e9f, bottom = 1e9f;
    for (const Engine::Vector3& p : positions) {
        const float y = TileLocalPoint(p).y;
        top = std::max(top, y), bottom = std::min(bottom, y);
    }
    // A tile reaches about half a tile's width above and below its middle.
    const Engine::Vector2 a = TileLocalPoint(positions[0]), b = TileLocalPoint(positions[1]);
    // A gap of 100 gives a reach of 60; the floor of 60 on the gap keeps the reach at 36 or more.
    const float reach = 0.6f * std::max({std::fabs(b.x - a.x), std::fabs(b.y - a.y), 60.0f});
    top += reach, bottom -= reach;
    // The edges are taken as y plus and minus half the height and compared with local tile points,
    // which holds for a dialog anchored and pivoted at its centre.
    const float h = dialogTrans->rect().height, y = dialogTrans->anchoredPosition().y;
    if (y - h / 2 >= top || y + h / 2 <= bottom) return;  // clear of the tiles already
    constexpr float kGap = 16, kTopBar = 260;             // the level label and the lives over the board
    const float screenTop = rectTransform->rect().height / 2;
    float to = top + kGap + h / 2;
    // Above the board is tried first. With a dialog 200 high and a screen 1920 high the limit is
    // 960 - 260 = 700: a top of 300 puts the upper edge at 516 and stays, a top of 500 puts it at
    // 716 and goes below.
    if (to + h / 2 > screenTop - kTopBar) {
        to = bottom - kGap - h / 2;
        // Not onto the step's own continue button.
        if (continueBtnObj && continueBtnObj->activeSelf())
            if (auto* btn = continueBtnObj->rectTransform();
                btn && to - h / 2 < btn->anchoredPosition().y + btn->rect().height / 2)
                return;
    }
    dialogTrans->SetAnchoredPosition({dialogTrans->anchoredPosition().x, to});
}

void MatchGuideTips::ShowFinger() {
    if (!fingerAnimator) return;
    const auto& hooks = MatchGuideHooks::Get();
    const std::vector<Engine::Vector3> positions =
        hooks.tileOriginalPositions ? hooks.tileOriginalPositions() : std::vector<Engine::Vector3>{};
    const int a = stepData.swapTileIndexA;
    // Index 0 means no finger; SetData has already hidden it, so returning is enough.
    if (a < 1 || a > static_cast<int>(positions.size())) return;
    // Swap indices count from 1 in the scene's own order, not in the sorted order of the
    // highlights: 6 reads positions[5].
    const Engine::Vector2 p = TileLocalPoint(positions[a - 1]);
    fingerAnimator->SetLocalPosition({p.x, p.y - 12, 0});
    fingerAnimator->gameObject()->SetActive(true);
    if (auto* animator = fingerAnimator->gameObject()->GetComponent<Engine::Animator>())
        animator->SetTrigger("Click");
    // The press the finger acts out (the animator stand-in moves nothing).
    m_FingerTween.Kill();
    // Put back to full size so that the pulse runs between 1 and 0.85 and not from wherever an
    // earlier tween stopped.
    fingerAnimator->SetLocalScale({1, 1, 1});
    // Repeats without end, 0.35 s each way.
    m_FingerTween = Engine::Tweens::Scale(fingerAnimator, 0.85f, 0.35f)
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetTarget(fingerAnimator);
}

}  // namespace DrelkGame
