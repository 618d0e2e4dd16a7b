/*
 * Fills a row of characters and a list of the chosen character's chapters with pooled cells, and
 * turns taps and drags on them into scrolling, scene changes and tracking. OnInit finds the parts
 * and wires the listeners; OnOpen then picks the chapter and character; UpdateChapterContent
 * builds the chapter list for OnOpen and for a tap on a character alike. The cell at an index of a
 * pool stands for the entry at that index of its list, so both must change together. Scroll
 * positions are worked out from the cells' transforms, so a layout rebuild has to come before
 * them.
 */
#include "story/directory/StoryDirSystemUI.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/time/Timer.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/constant/Constant.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacterDirSys.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "story/StoryLineManager.h"
#include "story/directory/StoryCharacterCatalog.h"
#include "story/directory/StoryDirectoryArt.h"
#include "story/directory/StoryDirectoryServices.h"
#include "tracking/ABExperimentManager.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// Seconds the chapter scroll stays without inertia and limits after OnInit. kAvatarSettle is the
// same wait after a tap on a character, and at 0.6 it outlasts the 0.3 second slide of the avatar
// row.
constexpr float kInitSettle = 0.1f;
constexpr float kAvatarSettle = 0.6f;
constexpr float kAvatarSlide = 0.3f;
constexpr float kSnapSeconds = 0.3f;
// Gap kept to the left of the selected avatar when AvatarRowPosition does not have to clamp.
constexpr float kAvatarEdge = 24.0f;

// A path that is not found is logged and gives null instead of stopping the form, so a part has to
// be tested before it is used.
template <class T>
T* At(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    if (!t) {
        Engine::Log::Warning(Engine::Str("StoryDirSystemUI: no part \"", path, "\""));
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

// Gives 0 when there is no user proxy, so callers get a chapter id in either case.
int32_t PlayerChapter() {
    std::shared_ptr<UserProxy> user = ProxyManager::userProxy();
    return user ? user->Model().ChapterID : 0;
}

int32_t Previous(int32_t chapter) {
    return StoryLineManager::Instance().GetPreviousChapterId(chapter);
}

// Chapters are ordered by this place in the story line; their ids are not compared for order.
int32_t LineIndex(int32_t chapter) {
    return StoryCharacterCatalog::GetChapterLineIndex(chapter);
}

}  // namespace

// The paths start at the form's own transform and must match the prefab's object names. Renaming
// an object there leaves its pointer null, with a warning in the log as the only sign.
void StoryDirSystemUI::FindParts() {
    Engine::Transform* t = transform();
    if (Engine::Transform* p = t->Find("Panel")) panel = p->gameObject();
    avaterScrollRect = At<Engine::ScrollRect>(t, "Panel/Window/AvatarScroll");
    avatarViewPortRT = At<Engine::RectTransform>(t, "Panel/Window/AvatarScroll/Viewport");
    avatarRoot = At<Engine::RectTransform>(t, "Panel/Window/AvatarScroll/Viewport/Content");
    characterScrollContent = At<ScrollContent>(t, "Panel/Window/AvatarScroll");
    characterCellPrefab = At<StoryCharacterCell>(t, "Panel/Window/AvatarScroll/Viewport/Content/Cell");
    chapterScrollRect = At<Engine::ScrollRect>(t, "Panel/Window/ChapterScroll");
    chapterViewPortRT = At<Engine::RectTransform>(t, "Panel/Window/ChapterScroll/Viewport");
    chapterRoot = At<Engine::RectTransform>(t, "Panel/Window/ChapterScroll/Viewport/Content");
    chapterScrollContent = At<ScrollContent>(t, "Panel/Window/ChapterScroll");
    chapterCellPrefab = At<StoryChapterCell>(t, "Panel/Window/ChapterScroll/Viewport/Content/Cell");
    gradientMaskRT = At<Engine::RectTransform>(t, "Panel/Window/ChapterScroll/GradientMask");
    clickBlockMask = At<Engine::Button>(t, "ClickBlock");
    if (auto* close = At<Engine::Button>(t, "Panel/Window/BtnClose")) {
        Engine::Ref<StoryDirSystemUI> self(this);
        close->onClick().Add([self] {
            if (self) self->OnCloseClick();
        });
    }
}

// FindParts has to run before the pools are set up, since they take the prefabs and roots it
// finds. The lambdas hold a Ref and test it, because a drag or timer callback can come when the
// form is gone.
void StoryDirSystemUI::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    FindParts();
    characterCellPool.Init(characterCellPrefab, avatarRoot, false);
    chapterCellPool.Init(chapterCellPrefab, chapterRoot, false);
    if (clickBlockMask) clickBlockMask->onClick().Add([] {});
    Engine::Ref<StoryDirSystemUI> self(this);
    if (chapterScrollContent)
        chapterScrollContent->endDragAction = [self](ScrollContent::DragDirection v,
                                                     ScrollContent::DragDirection h) {
            if (self) self->OnChapterEndDrag(v, h);
        };
    if (characterScrollContent)
        characterScrollContent->endDragAction = [self](ScrollContent::DragDirection v,
                                                       ScrollContent::DragDirection h) {
            if (self) self->OnAvatarEndDrag(v, h);
        };
    EventManager::Instance().AddEventListener(Constant::Event::StoryDirsytemPanelShow,
                                              EventDelegate(this, &StoryDirSystemUI::OnDirSystemPanelShow));
    // Without inertia and limits the scroll view does not pull the list away from the position
    // OnOpen gives it while the layout is still settling. RestoreChapterScroll puts both back
    // after kInitSettle.
    if (chapterScrollRect) {
        chapterScrollRect->SetInertia(false);
        chapterScrollRect->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    }
    Engine::Timer::After(self, kInitSettle, [self] {
        if (self) self->RestoreChapterScroll();
    });
}

// The delegate is bound to this object, so it must be taken off before the form goes. It is built
// from the same object and method as in OnInit so that the two match.
void StoryDirSystemUI::OnDestroy() {
    EventManager::Instance().RemoveEventListener(
        Constant::Event::StoryDirsytemPanelShow,
        EventDelegate(this, &StoryDirSystemUI::OnDirSystemPanelShow));
    UGuiForm::OnDestroy();
}

// Takes the parameters by value or through a shared pointer; a null pointer or any other type
// falls back to source type 3. The fields of the last opening (parameters, time, tracked calls,
// task flag) are all set anew, so nothing carries over to the next one.
void StoryDirSystemUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    if (const auto* params = std::any_cast<StoryDirOpenParams>(&userData)) {
        openParams = *params;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<StoryDirOpenParams>>(&userData);
               shared && *shared) {
        openParams = **shared;
    } else {
        Engine::Log::Warning(
            "StoryDirSystemUI: opened without its open parameters; shown as from the stories tab");
        openParams = StoryDirOpenParams();
        openParams.sourceType = 3;
    }
    SetClickBlock(false);
    openTime = Engine::WallClock::UtcNowMicros();
    tracked.clear();
    isFromTask = false;
    if (openParams.sourceType == 2) {
        isFromTask = true;
    } else if (openParams.sourceType == 1) {
        Engine::Transform* t = transform();
        // The form starts at scale 0, grows to 1.08 in 0.2 seconds and settles at 1 in another
        // 0.1, so the sequence has to finish for the form to stand at its normal size.
        t->SetLocalScale({0, 0, 0});
        Engine::Sequence pop = Engine::Sequence::Create();
        pop.Append(Engine::Tweens::Scale(t, 1.08f, 0.2f)).Append(Engine::Tweens::Scale(t, 1.0f, 0.1f));
        pop.SetTarget(this);
        PlayUISound(kSound);
    }
    int32_t chapter = PlayerChapter();
    // From a task the directory is about the chapter that comes next, while the player's own
    // chapter is still the one being finished.
    if (isFromTask) chapter = StoryLineManager::Instance().GetNextChapterId(chapter);
    m_OpenChapter = chapter;

    const std::vector<int32_t>& types = StoryCharacterCatalog::GetCharacterTypeList();
    characterCellPool.SetCount(static_cast<int32_t>(types.size()));
    const int32_t character = StoryCharacterCatalog::GetCharacterTypeOfChapter(chapter);
    const int32_t previousCharacter = StoryCharacterCatalog::GetCharacterTypeOfChapter(Previous(chapter));
    // At most one of the two flags is true. If the next chapter belongs to the same character, the
    // list completes the old chapter and moves on; if it belongs to another character, the old
    // chapter is not in this list and only the unlock plays.
    UpdateChapterContent(character, chapter, isFromTask && character == previousCharacter,
                         isFromTask && character != previousCharacter);

    Engine::Ref<StoryDirSystemUI> self(this);
    StoryCharacterCell* selected = nullptr;
    for (size_t i = 0; i < types.size(); ++i) {
        StoryCharacterCell* cell = characterCellPool.GetItem(static_cast<int32_t>(i));
        if (!cell) continue;
        cell->gameObject()->SetName("Avatar" + std::to_string(types[i]));
        cell->RefreshData(
            types[i], chapter,
            [self](int32_t type) {
                if (self) self->OnCharacterClick(type);
            },
            types[i] == character);
        if (types[i] == character) selected = cell;
    }
    // The avatar cells need their final places first, as AvatarRowPosition reads the selected
    // cell's position and the width of the row.
    RebuildAvatarLayout();
    if (avatarRoot && selected) {
        Engine::Vector2 p = avatarRoot->anchoredPosition();
        p.x = AvatarRowPosition(selected);
        avatarRoot->SetAnchoredPosition(p);
    }
}

// Gives the x of the row that brings the selected avatar to the left edge, held between the row's
// right end and 0. With a view 600 wide, a row of 1000 and avatars 100 wide, one at x 350 gives 50
// - 350 + 24 = -276. One at 950 would give -876 and is held at -400, one at 50 would give 24 and
// is held at 0. A row narrower than the view stays at 0.
float StoryDirSystemUI::AvatarRowPosition(const StoryCharacterCell* selected) const {
    auto* cellRT = dynamic_cast<Engine::RectTransform*>(selected->transform());
    if (!avatarRoot || !avatarViewPortRT || !cellRT) return 0;
    const float toLeft = cellRT->sizeDelta().x / 2 - cellRT->anchoredPosition().x + kAvatarEdge;
    return std::min(std::max(avatarViewPortRT->sizeDelta().x - avatarRoot->sizeDelta().x, toLeft), 0.0f);
}

// The scroll limits are lifted before the list is swapped, for the same reason as in OnInit, and
// come back after kAvatarSettle. The chapter passed on is m_OpenChapter, so changing the character
// never changes which chapter counts as reached.
void StoryDirSystemUI::OnCharacterClick(int32_t characterType) {
    if (chapterScrollRect) {
        chapterScrollRect->SetInertia(false);
        chapterScrollRect->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    }
    Engine::Ref<StoryDirSystemUI> self(this);
    Engine::Timer::After(self, kAvatarSettle, [self] {
        if (self) self->RestoreChapterScroll();
    });
    SelectCharacter(StoryCharacterCatalog::GetCharacterTypeList(), characterType, m_OpenChapter);
    // The list of a character not met yet shows too, but the player is told the character is ahead.
    if (!StoryCharacterCatalog::IsCharacterUnlocked(characterType))
        UIManager::Toast(StoryDirectoryArt::Localized(kLockedCharacterText));
    PlayUISound(kSound);
    Track("bar_click");
}

// Marks the tapped avatar and slides the row to it while the chapter list changes at once, without
// waiting for the slide. characterTypeList must be in the order the avatar pool was filled in,
// since cells are matched to types by index.
void StoryDirSystemUI::SelectCharacter(const std::vector<int32_t>& characterTypeList, int32_t ct,
                                       int32_t chapterId) {
    Engine::Sequence sequence = Engine::Sequence::Create();
    StoryCharacterCell* selected = nullptr;
    for (size_t i = 0; i < characterTypeList.size(); ++i) {
        StoryCharacterCell* cell = characterCellPool.GetItem(static_cast<int32_t>(i));
        if (!cell) continue;
        cell->UpdateSelectedState(characterTypeList[i] == ct);
        if (characterTypeList[i] == ct) selected = cell;
    }
    // The goal is worked out once, here, before the slide starts; the rebuilds during the slide do
    // not change it.
    if (selected && avatarRoot)
        sequence.Append(Engine::Tweens::AnchorPosX(avatarRoot, AvatarRowPosition(selected), kAvatarSlide)
                            .SetEase(Engine::Ease::InOutCirc));
    Engine::Ref<StoryDirSystemUI> self(this);
    sequence.OnUpdate([self] {
        if (self) self->RebuildAvatarLayout();
    });
    sequence.SetTarget(this);
    UpdateChapterContent(ct, chapterId, false, false);
}

// Finds the last row at or before the given chapter in the story line. With rows at places 2, 5
// and 9, a chapter at place 7 gives the row at 5. A chapter at place 1 lies before them all and
// gives the first row, so the result is null only for an empty list. This counts on the first row
// being the earliest.
const DRCharacterDirSys* StoryDirSystemUI::GetRecentChapter(const std::vector<const DRCharacterDirSys*>& list,
                                                            int32_t chapterId) {
    if (list.empty()) return nullptr;
    const int32_t target = LineIndex(chapterId);
    const DRCharacterDirSys* recent = list.front();
    for (const DRCharacterDirSys* row : list) {
        const int32_t index = LineIndex(row->Id());
        if (index <= target && index > LineIndex(recent->Id())) recent = row;
    }
    return recent;
}

// Rebuilds the chapter list for a character and, for a task, starts the sequence that leads to the
// new chapter. The cells are first drawn as they were one chapter earlier, then the animations
// bring them up to date. The order is fixed: pool size, layout, padding, cell data, layout again,
// scroll, and only then the animations.
void StoryDirSystemUI::UpdateChapterContent(int32_t character, int32_t chapterId, bool needMoveAnim,
                                            bool needLockAnim) {
    m_Character = character;
    m_ChapterId = chapterId;
    m_List = StoryCharacterCatalog::GetAllCharacDirModel(character, true);
    const std::vector<const DRCharacterDirSys*>& list = m_List;
    chapterCellPool.SetCount(static_cast<int32_t>(list.size()));
    // The pool is already at zero here, so the cells of the character shown before do not stay
    // behind.
    if (list.empty()) {
        Engine::Log::Warning(Engine::Str("StoryDirSystemUI: character ", character,
                                         " has no directory chapters; the chapter list is empty"));
        return;
    }
    // UpdateChapterListPadding reads the height of the last cell, which must be laid out by then.
    if (chapterRoot) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(chapterRoot);
    UpdateChapterListPadding();

    const DRCharacterDirSys* recent = GetRecentChapter(list, chapterId);
    const DRCharacterDirSys* previous = nullptr;
    bool moves = false;
    // A chapter need not have a row of its own. With rows at places 4 and 7, going from 6 to 7
    // changes the row from 4 to 7 and the list moves; going from 7 to 8 finds row 7 both times, so
    // there is nothing to animate.
    if (needMoveAnim) {
        previous = GetRecentChapter(list, Previous(chapterId));
        moves = previous != recent;
    }
    // Neither row is null here, as the list is not empty and previous is set whenever moves is
    // true. A moving list starts with the old row selected, and MoveToThisChapter selects the new
    // one later.
    const DRCharacterDirSys* selectedRow = moves ? previous : recent;
    // The list scrolls to the row before the selected one, so that the selected chapter is second
    // from the top. For the first row the search falls back to that row itself.
    const DRCharacterDirSys* scrollTarget = GetRecentChapter(list, Previous(selectedRow->Id()));
    // While an animation is still to come, the cells are told the earlier chapter, so the new one
    // does not look unlocked before PlayUnlockAnim has run.
    const int32_t shownChapter = (moves || needLockAnim) ? Previous(chapterId) : chapterId;
    const DRCharacterDirSys* nearest = StoryCharacterCatalog::GetNearestDirEntry(chapterId);
    const int32_t stage = nearest ? nearest->ChapterStage() : 1;

    Engine::Ref<StoryDirSystemUI> self(this);
    StoryChapterCell* targetCell = nullptr;
    StoryChapterCell* sourceCell = nullptr;
    StoryChapterCell* destinationCell = nullptr;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        StoryChapterCell* cell = chapterCellPool.GetItem(static_cast<int32_t>(i));
        if (!cell) continue;
        const DRCharacterDirSys* row = list[i];
        cell->gameObject()->SetName("Chapter" + std::to_string(row->Id()));
        cell->RefreshData(
            row, shownChapter, row == selectedRow, stage,
            [self](const DRCharacterDirSys* model) {
                if (self) self->OnCoverClick(model);
            },
            [self] {
                if (self) self->OnPlayClick();
            },
            [self](const DRCharacterDirSys* model) {
                if (self) self->OnReplayClick(model);
            });
        // Takes whichever comes first, the scroll target or the second to last row, so the list is
        // not scrolled beyond the point where its last two rows lead the view. With 6 rows that
        // limit is index 4; a single row has no such limit and is its own target.
        if (!targetCell && (row == scrollTarget || (n >= 2 && i == n - 2))) targetCell = cell;
        if (moves && row == previous) sourceCell = cell;
        if ((moves || needLockAnim) && row == recent) destinationCell = cell;
    }
    // The new padding and cell data can move the cells, and ScrollToTarget reads their positions.
    if (chapterRoot) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(chapterRoot);
    ScrollToTarget(targetCell);

    // Each step starts the next from its own callback: a wait of kSequenceDelay, the old chapter
    // completes, the list moves, the new chapter unlocks, and the click block is lifted. A step
    // added here must call on to the next one, or the form stays blocked.
    if (moves && sourceCell && destinationCell) {
        SetClickBlock(true);
        sourceCell->ShowJustCompletedDoingArea();
        Engine::Ref<StoryChapterCell> source(sourceCell), destination(destinationCell);
        // The list is a reference to m_List, which the next UpdateChapterContent replaces, so the
        // delayed steps carry a copy.
        const std::vector<const DRCharacterDirSys*> rows = list;
        StartCoroutine(DelayAction(kSequenceDelay, [self, source, destination, recent, rows] {
            if (!self || !source) return;
            source->ShowCompleteArea([self, destination, recent, rows] {
                if (!self) return;
                self->MoveToThisChapter(
                    recent, rows,
                    [self, destination] {
                        if (!self || !destination) return;
                        destination->PlayUnlockAnim([self] {
                            if (self) self->SetClickBlock(false);
                        });
                    },
                    true);
            });
        }));
    } else if (needLockAnim && destinationCell) {
        // The first chapter of a new character has no earlier chapter to complete in this list, so
        // the sequence is only the wait and the unlock.
        SetClickBlock(true);
        Engine::Ref<StoryChapterCell> destination(destinationCell);
        StartCoroutine(DelayAction(kSequenceDelay, [self, destination] {
            if (!self || !destination) return;
            destination->PlayUnlockAnim([self] {
                if (self) self->SetClickBlock(false);
            });
        }));
    }
}

// Adds enough space below the last cell for the second to last one to reach the top of the view.
// With a view 1000 high, cells of 300 and spacing 20, two or more cells give 1000 - 600 - 20 =
// 380, and a single cell gives 680. Rounding up keeps a fraction from leaving the list short of
// that position.
void StoryDirSystemUI::UpdateChapterListPadding() {
    if (!chapterRoot || !chapterViewPortRT) return;
    auto* layout = chapterRoot->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    const int32_t n = chapterCellPool.Count();
    StoryChapterCell* last = n > 0 ? chapterCellPool.GetItem(n - 1) : nullptr;
    auto* lastRT = last ? dynamic_cast<Engine::RectTransform*>(last->transform()) : nullptr;
    if (!layout || !lastRT) return;
    const int k = n < 2 ? 1 : 2;
    Engine::RectOffset padding = layout->padding();
    padding.bottom = static_cast<int>(
        std::ceil(chapterViewPortRT->rect().height - k * lastRT->sizeDelta().y - layout->spacing()));
    layout->SetPadding(padding);
}

// The list moves up as its y grows, so a cell at y -640 under a fade 60 high gives 640 - 60 = 580.
// A null cell gives 0, and a missing fade counts as height 0.
float StoryDirSystemUI::SnapPosition(const StoryChapterCell* cell) const {
    auto* rt = cell ? dynamic_cast<Engine::RectTransform*>(cell->transform()) : nullptr;
    if (!rt) return 0;
    return -rt->anchoredPosition().y - (gradientMaskRT ? gradientMaskRT->sizeDelta().y : 0.0f);
}

void StoryDirSystemUI::ScrollToTarget(StoryChapterCell* targetSlot) {
    if (!chapterRoot || !targetSlot) return;
    Engine::Vector2 p = chapterRoot->anchoredPosition();
    p.y = SnapPosition(targetSlot);
    chapterRoot->SetAnchoredPosition(p);
}

// Selects one row and brings the row before it to the top, by a tween or at once. The list must
// match the pool index by index. endAction is called on the early exit and on the instant path
// too, so a sequence waiting for it goes on even when there is nothing to move.
void StoryDirSystemUI::MoveToThisChapter(const DRCharacterDirSys* selectedModel,
                                         const std::vector<const DRCharacterDirSys*>& list,
                                         std::function<void()> endAction, bool isPlayAnima) {
    float goal = chapterRoot ? chapterRoot->anchoredPosition().y : 0;
    bool found = false;
    for (size_t i = 0; i < list.size(); ++i) {
        StoryChapterCell* cell = chapterCellPool.GetItem(static_cast<int32_t>(i));
        if (!cell) continue;
        const bool selected = selectedModel && list[i]->Id() == selectedModel->Id();
        cell->UpdateSelectState(selected);
        if (selected) {
            // The first row has none before it and becomes its own goal. Going one back also means
            // the goal is never the last cell of a longer list, which the padding leaves no room
            // for at the top.
            goal = SnapPosition(chapterCellPool.GetItem(static_cast<int32_t>(i == 0 ? 0 : i - 1)));
            found = true;
        }
    }
    if (!chapterRoot || !found) {
        if (endAction) endAction();
        return;
    }
    if (isPlayAnima) {
        Engine::Tweens::AnchorPosY(chapterRoot, goal, kMoveSeconds)
            .SetEase(Engine::Ease::InOutCirc)
            .SetTarget(this)
            .OnComplete([endAction] {
                if (endAction) endAction();
            });
        return;
    }
    Engine::Vector2 p = chapterRoot->anchoredPosition();
    p.y = goal;
    chapterRoot->SetAnchoredPosition(p);
    if (endAction) endAction();
}

// The tapped row is selected and jumped to even if it is still ahead of the player; the message is
// all that sets a locked one apart.
void StoryDirSystemUI::OnCoverClick(const DRCharacterDirSys* row) {
    if (!row) return;
    MoveToThisChapter(row, m_List, nullptr, false);
    PlayUISound(kSound);
    if (LineIndex(row->Id()) > LineIndex(m_ChapterId))
        UIManager::Toast(StoryDirectoryArt::Localized("30221"));
}

// Outside a task the button only closes the directory. From a task, the task has to be removed
// first: if that is refused, there is no transition, no preloading and no onPlay call. An opening
// without task info counts as finished.
void StoryDirSystemUI::OnPlayClick() {
    Close(true);
    if (isFromTask) {
        const StoryDirectoryServices& services = StoryDirectoryServices::Get();
        bool finished = true;
        if (openParams.taskInfo) finished = services.RemoveTask(openParams.taskInfo);
        if (!finished) {
            Engine::Log::Warning(
                "StoryDirSystemUI: the story task was refused; the task list stays and no story starts");
        } else {
            services.CheckNeedSwitchTaskList();
            ISceneSwitcher* switcher = ISceneSwitcher::Current();
            // The player's chapter is read again for the transition, because m_OpenChapter already
            // holds the chapter after it. The switch itself waits for the transition to call back
            // with the scene key.
            if (SceneTransition* transition = SceneTransition::Instance())
                transition->PerformTransition(
                    Constant::Config::StoryScene, 0.0f,
                    [switcher](const std::string& key) {
                        if (switcher)
                            switcher->SwitchScene(key, true, false, false, Constant::Config::DressUpScene,
                                                  -1);
                    },
                    PlayerChapter());
            services.PreloadNextStory();
            if (openParams.onPlay) openParams.onPlay();
        }
    }
    PlayUISound(kSound);
    Track("catalog_click_play");
}

// Hides the panel but does not close the form, so no duration is tracked and onClose is not
// called. OnDirSystemPanelShow makes the same panel visible again.
void StoryDirSystemUI::OnReplayClick(const DRCharacterDirSys* row) {
    if (!row) return;
    if (panel) panel->SetActive(false);
    const int32_t id = row->Id();
    // Set before the transition starts, so the id is in place by the time the story scene is
    // switched to.
    StoryCharacterCatalog::ReplayChapterId = id;
    ISceneSwitcher* switcher = ISceneSwitcher::Current();
    if (SceneTransition* transition = SceneTransition::Instance())
        transition->PerformTransition(
            Constant::Config::StoryScene, 0.0f,
            [switcher, id](const std::string& key) {
                if (switcher)
                    switcher->SwitchScene(key, true, false, false, Constant::Config::DressUpScene, id);
            },
            id);
}

void StoryDirSystemUI::SetClickBlock(bool block) {
    if (clickBlockMask) clickBlockMask->gameObject()->SetActive(block);
}

bool StoryDirSystemUI::ClickBlocked() const {
    return clickBlockMask && clickBlockMask->gameObject()->activeSelf();
}

// Both parameters are taken by value because they must live on in the coroutine while it waits.
// Nothing of the form is touched after the wait; the action has to check for itself that the form
// still exists.
Engine::Coroutine StoryDirSystemUI::DelayAction(float delay, std::function<void()> action) {
    co_await Engine::WaitForSeconds(delay);
    if (action) action();
}

// Ends the loose state that OnInit and OnCharacterClick set up; both reach it through a timer.
void StoryDirSystemUI::RestoreChapterScroll() {
    if (!chapterScrollRect) return;
    chapterScrollRect->SetInertia(true);
    chapterScrollRect->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
}

void StoryDirSystemUI::RebuildAvatarLayout() {
    if (avatarRoot) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(avatarRoot);
}

// Picks the cell to rest on after a drag: the nearest one in the direction of the drag. With stops
// at 0, 320 and 640 and the list at 400, Down goes to 640 although 320 is nearer, and Up goes to
// 320.
void StoryDirSystemUI::OnChapterEndDrag(ScrollContent::DragDirection vertical, ScrollContent::DragDirection) {
    if (!chapterRoot) return;
    const float a = chapterRoot->anchoredPosition().y;
    struct Entry {
        float position;
        bool locked;
    };
    std::vector<Entry> entries;
    for (int32_t i = 0; i < chapterCellPool.Count(); ++i)
        if (StoryChapterCell* cell = chapterCellPool.GetItem(i))
            entries.push_back({SnapPosition(cell), cell->IsLockedState()});
    // The last cell is not a place to stop, since the padding ends the list with the second to
    // last at the top. A single cell stays as the only stop.
    if (entries.size() >= 2) entries.pop_back();
    if (entries.empty()) return;
    float keptDistance = FLT_MAX, kept = a;
    bool keptLocked = false;
    for (const Entry& e : entries) {
        // The direction counts only while there is a stop left on that side. At 700, past the last
        // stop, Down lets every stop qualify and goes back to 640; filtering there would leave
        // none.
        bool qualifies = true;
        if (vertical == ScrollContent::DragDirection::Down && a < entries.back().position)
            qualifies = e.position >= a;
        else if (vertical == ScrollContent::DragDirection::Up && a > entries.front().position)
            qualifies = e.position <= a;
        if (qualifies && std::fabs(e.position - a) < keptDistance) {
            keptDistance = std::fabs(e.position - a);
            kept = e.position;
            keptLocked = e.locked;
        }
    }
    // With free scrolling the list stays where it was let go, but the nearest stop is still worked
    // out, so a slide to a locked chapter is tracked either way.
    if (!ABExperimentManager::Instance().IsStoryDirFreeScroll())
        Engine::Tweens::AnchorPosY(chapterRoot, kept, kSnapSeconds)
            .SetEase(Engine::Ease::InOutCirc)
            .SetTarget(this);
    if (keptLocked) Track("catalog_slide_locked");
}

void StoryDirSystemUI::OnAvatarEndDrag(ScrollContent::DragDirection, ScrollContent::DragDirection) {
    Track("bar_slide");
}

void StoryDirSystemUI::OnCloseClick() {
    Close(true);
    Track("exit");
}

// The duration is in whole seconds, rounded down: 2,900,000 microseconds count as 2. The caller's
// onClose is left out on a shutdown.
void StoryDirSystemUI::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    const int64_t open = (Engine::WallClock::UtcNowMicros() - openTime) / 1000000;
    GameEventTracker::TrackStoryDirectoryDuration(openParams.sourceType, static_cast<int>(open));
    tracked.push_back({{"source_type", openParams.sourceType}, {"duration", static_cast<int>(open)}});
    if (openParams.onClose && !isShutdown) {
        // Called through a copy, because the callback may open the directory again, and OnOpen
        // would then overwrite the function while it is still running.
        auto onClose = openParams.onClose;
        onClose();
    }
}

// Counterpart of the hiding in OnReplayClick; the list and its scroll position are as they were
// left.
void StoryDirSystemUI::OnDirSystemPanelShow(const EventArgs&) {
    if (panel) panel->SetActive(true);
}

// Sends the action with the source of this opening and keeps the same values in tracked, which
// OnOpen empties.
void StoryDirSystemUI::Track(const char* action) {
    GameEventTracker::TrackStoryDirectory(openParams.sourceType, action);
    tracked.push_back({{"source_type", openParams.sourceType}, {"action", action}});
}

}  // namespace DrelkGame
