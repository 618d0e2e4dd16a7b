// The home page's dress-up mode: the dress panel with its two tabs (clothing and make-up for a
// person, room and decor for a room), the bar of finished tasks whose looks can be chosen again,
// and the slides that swap the home panels for the dress panels.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "home/page/HomeTabBarBtn.h"
#include "home/page/HomeTaskCell.h"
#include "home/page/MainPageUI.h"
#include "makeover/CameraManager.h"
#include "makeover/ChangeSectionType.h"
#include "makeover/tasks/DressUpManager.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

namespace {

// Shared by every panel slide, so the tweens joined in one sequence end together.
constexpr float kSlideSeconds = 0.3f;

}  // namespace

// One handle serves the home and dress panels alike: the running slide is stopped before another
// sequence takes its place.
void MainPageUI::KillPanelSequence() {
    panelSequence.Kill(false);
    panelSequence = {};
}

// The panel's position at the call is taken as its home, and distance is the offset of its hidden
// place along one axis. With home at y 20 and distance -110, showing runs from -90 to 20 and
// hiding from 20 to -90. A path that is missing or has no RectTransform is skipped, and the other
// slides still run.
void MainPageUI::JoinShowAnim(Engine::Sequence& seq, const char* path, bool show, bool isVertical,
                              float distance, float duration) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform()->Find(path));
    if (!rect) return;
    Engine::Ref<Engine::RectTransform> target(rect);
    const Engine::Vector2 rest = rect->anchoredPosition();
    const float home = isVertical ? rest.y : rest.x;
    auto set = [target, isVertical](float v) {
        if (!target) return;
        // The position is read back at each step so that only the sliding axis is written and the
        // other keeps its value.
        Engine::Vector2 p = target->anchoredPosition();
        (isVertical ? p.y : p.x) = v;
        target->SetAnchoredPosition(p);
    };
    auto get = [target, isVertical, home] {
        if (!target) return home;
        return isVertical ? target->anchoredPosition().y : target->anchoredPosition().x;
    };
    if (show) {
        // The panel is switched on and moved to its hidden place right away, so it is not left at
        // home until the tween's first step.
        rect->gameObject()->SetActive(true);
        set(home + distance);
        seq.Join(Engine::Tween::To(get, set, home, duration).SetEase(Engine::Ease::InOutQuad));
    } else {
        // Out of sight, then back in place for its next showing.
        seq.Join(Engine::Tween::To(get, set, home + distance, duration)
                     .SetEase(Engine::Ease::InOutQuad)
                     .OnComplete([target, set, home] {
                         // The next slide reads its home from here. Without the reset, a panel at
                         // 20 hidden by -110 would take -90 as its home the next time.
                         if (!target) return;
                         target->gameObject()->SetActive(false);
                         set(home);
                     }));
    }
}

// Shows or hides the home panels, sliding or at once. The complete callback belongs to the
// animated path; the instant path does not call it.
void MainPageUI::ShowMainUI(bool show, bool needAnim, std::function<void()> complete) {
    struct Slide {
        const char* path;
        bool vertical;
        float distance;
    };
    static constexpr Slide kSlides[] = {{"BottomMainPanel", true, -110}, {"BottomBar", true, -110},
                                        {"IAPArea", false, -75},         {"ValueArea", true, 65},
                                        {"SettingBtn", false, 60},       {"RightArea", false, 70},
                                        {kDressViewArea, false, -75}};
    if (needAnim) {
        KillPanelSequence();
        panelSequence = Engine::Sequence::Create();
        for (const Slide& s : kSlides)
            JoinShowAnim(panelSequence, s.path, show, s.vertical, s.distance, kSlideSeconds);
        if (complete) panelSequence.OnComplete(std::move(complete));
    } else {
        for (const Slide& s : kSlides) SetActiveAt(s.path, show);
    }
    // The arrow goes as soon as hiding starts, without waiting for the slides. The steps below
    // only matter when the home panels come back.
    if (!show) {
        HideTaskArrow();
        return;
    }
    // The skin view may have left the top bar with its diamonds only.
    for (const char* path : {kLifeCell, kDiamondCell, kCoinCell}) SetActiveAt(path, true);
    // The face view stays chosen while the camera is on the face.
    const int view = CameraManager::Instance() ? static_cast<int>(CameraManager::Instance()->ViewPort()) : 0;
    SetDressUpViewState(view != kViewMakeUp && view != kViewFaceCloseUp);
    CheckTaskArrow();
}

// Shows or hides the dress panels in the same two ways as ShowMainUI, again with complete called
// only after an animation.
void MainPageUI::ShowDressUpUI(bool show, bool needAnim, std::function<void()> complete) {
    if (needAnim) {
        KillPanelSequence();
        panelSequence = Engine::Sequence::Create();
        JoinShowAnim(panelSequence, kBackToMainBtn, show, false, -70, kSlideSeconds);
        JoinShowAnim(panelSequence, kBottomDress, show, true, -100, kSlideSeconds);
        JoinShowAnim(panelSequence, kRightBar, show, false, 75, kSlideSeconds);
        if (complete) panelSequence.OnComplete(std::move(complete));
    } else {
        for (const char* path : {kBackToMainBtn, kBottomDress, kRightBar}) SetActiveAt(path, show);
    }
    // The event carries the opposite of show: false when the dress panels come, true when they go.
    // It is sent when the slide starts, not when it ends.
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateCatState, EventArgs{std::any(!show)});
}

// Follows viewMode, which the click handlers set before their slides begin, so a call during a
// change acts on the mode being entered.
void MainPageUI::ShowCurrentModeUI(bool show) {
    if (viewMode == MainPageViewMode::DressUp)
        ShowDressUpUI(show, false);
    else
        ShowMainUI(show, false);
}

// The change runs in two stages, since both sets of panels share panelSequence: the home panels
// slide out for 0.3 seconds, then the callback starts the dress slide, 0.6 seconds in all. The tab
// is switched at the start of the second stage.
void MainPageUI::ClickClothReselectBtn() {
    viewMode = MainPageViewMode::DressUp;
    ShowMainUI(false, true, [this] {
        ShowDressUpUI(true, true);
        SwitchTab(0);
    });
}

void MainPageUI::ClickBackToHomeBtn() {
    viewMode = MainPageViewMode::Home;
    ShowDressUpUI(false, true, [this] { ShowMainUI(true, true); });
    // Sent at once, while the panels slide. Without it the camera would stay on the make-up view
    // when that tab was the last one chosen.
    MoveCamera(IsHumanCharacter() ? kViewDressUp : kViewRoom, {0, 0, 0});
}

void MainPageUI::SwitchTab(int index) {
    SelectTabBar(index);
    ChangeCameraByTab(index);
    const bool human = IsHumanCharacter();
    // Only index 1 picks the second section, make-up or furniture; any other index falls back to
    // clothing or the room.
    RefreshTaskList(static_cast<int32_t>(human ? (index == 1 ? ChangeSectionType::ChangeSectionTypeMakeUp
                                                             : ChangeSectionType::ChangeSectionTypeDressUp)
                                               : (index == 1 ? ChangeSectionType::ChangeSectionTypeFurniture
                                                             : ChangeSectionType::ChangeSectionTypeRoom)));
    // SelectTabBar has already sent this event once. This second one comes after the camera and
    // task list have followed, so listeners must bear a repeat.
    EventManager::Instance().NotifyEvent(Constant::Event::SwitchTabBarIndex, EventArgs{std::any(index)});
}

void MainPageUI::SelectTabBar(int index) {
    // Kept so that the dress entrance can return to the tab last chosen.
    m_TabBarSelectIndex = index;
    // The index counts only children with a HomeTabBarBtn, while BindDressUp passes the plain
    // child index. The two agree as long as no other child stands before a tab.
    std::vector<HomeTabBarBtn*> tabs;
    if (Engine::Transform* bar = transform()->Find(kBottomDress))
        for (int i = 0; i < bar->childCount(); ++i)
            if (auto* tab = bar->GetChild(i)->gameObject()->GetComponent<HomeTabBarBtn>())
                tabs.push_back(tab);
    // All tabs are unlit first, so at most one ends up lit; an index out of range leaves none.
    for (HomeTabBarBtn* tab : tabs) tab->Selected(false);
    if (index >= 0 && index < static_cast<int>(tabs.size())) tabs[index]->Selected(true);
    EventManager::Instance().NotifyEvent(Constant::Event::SwitchTabBarIndex, EventArgs{std::any(index)});
}

void MainPageUI::ChangeCameraByTab(int index) {
    if (index != 0 && index != 1) return;
    // A room has one view for both tabs; only a person's camera moves between figure and face.
    MoveCamera(!IsHumanCharacter() ? kViewRoom : index == 1 ? kViewMakeUp : kViewDressUp, {0, 0, 0});
}

bool MainPageUI::HasUnlockedTask(int32_t sceneType) const {
    return !DressUpManager::Instance().GetUnlockedTaskList(static_cast<ChangeSectionType>(sceneType)).empty();
}

bool MainPageUI::HasUnlockedTask() const {
    return HasUnlockedTask(0) || HasUnlockedTask(1) || HasUnlockedTask(2);
}

// Fills the cells already in the bar and creates none. With four cells, two tasks leave the last
// two switched off, while six tasks show only the first four.
void MainPageUI::RefreshTaskList(int32_t sceneType) {
    const std::vector<DressUpTaskRef> entries =
        DressUpManager::Instance().GetUnlockedTaskList(static_cast<ChangeSectionType>(sceneType));
    std::vector<HomeTaskCell*> cells;
    if (Engine::Transform* parent = transform()->Find(kRightBarCells))
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* cell = parent->GetChild(i)->gameObject()->GetComponent<HomeTaskCell>())
                cells.push_back(cell);
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool shown = i < entries.size();
        cells[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        cells[i]->RefreshUI(entries[i]);
        // Assigned rather than added, so refilling a cell replaces its handler. The entry comes
        // from the cell's own cellData, so no index is captured.
        cells[i]->ClickAction = [this](const DressUpTaskRef& entry) {
            ClickRightBar(entry, true, false, false, true);
            PlayUISound(kSoundTap);
        };
    }
    const bool empty = entries.empty();
    if (Engine::Transform* bar = transform()->Find(kRightBar)) {
        if (auto* image = bar->gameObject()->GetComponent<Engine::Image>())
            if (auto sprite =
                    Engine::UIAssetResolver::ResolveSprite(empty ? kRightLockBgSprite : kRightUnlockBgSprite))
                image->SetSprite(sprite);
        // An empty bar takes the tap itself; a filled one leaves it to its cells.
        if (auto* button = bar->gameObject()->GetComponent<Engine::Button>()) button->SetInteractable(empty);
    }
    // The lock and the cells are opposites, so exactly one of the two is asked to show.
    SetActiveAt(kRightBarLock, empty);
    SetActiveAt(kRightBarCells, !empty);
}

// Reached by a tap on the bar itself, which RefreshTaskList allows only while the list is empty.
void MainPageUI::ClickRightLockedPanel() {
    ShowNotOpenYet("30125");
}

// Adds listeners without clearing old ones, so it must run once per page; a second run would make
// each tap act twice.
void MainPageUI::BindDressUp() {
    auto bind = [this](const char* path, std::function<void()> action) {
        if (Engine::Transform* t = transform()->Find(path))
            if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
                button->onClick().Add(std::move(action));
    };
    bind(kBackToMainBtn, [this] { ClickBackToHomeBtn(); });
    bind(kRightBar, [this] { ClickRightLockedPanel(); });
    if (Engine::Transform* bar = transform()->Find(kBottomDress))
        for (int i = 0; i < bar->childCount(); ++i)
            if (auto* button = bar->GetChild(i)->gameObject()->GetComponent<Engine::Button>())
                button->onClick().Add([this, i] { SwitchTab(i); });
}

}  // namespace DrelkGame
