#pragma once
// The story directory: a row of character avatars and the chosen character's chapters, from
// which the player goes on with the chapter in progress or replays a completed one. Opened from a
// story task it first completes the previous chapter, scrolls to the one the task leads to and
// unlocks it, taps blocked until the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "foundations/pool/ChildItemPool.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/UGuiForm.h"
#include "story/directory/StoryChapterCell.h"
#include "story/directory/StoryCharacterCell.h"
#include "story/directory/StoryDirOpenParams.h"
#include "ui/input/ScrollContent.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace DrelkGame {

class DRCharacterDirSys;

class StoryDirSystemUI : public UGuiForm {
  public:
    static constexpr int32_t kSound = 2003;
    // Said on a tap on a character not met yet: "Unlocks in a later stage".
    static constexpr const char* kLockedCharacterText = "30206";
    static constexpr float kSequenceDelay = 0.7f;
    static constexpr float kMoveSeconds = 0.8f;

    StoryDirOpenParams openParams;
    ChildItemPool<StoryCharacterCell> characterCellPool;
    ChildItemPool<StoryChapterCell> chapterCellPool;
    int64_t openTime = 0;  // device wall clock, microseconds
    bool isFromTask = false;
    // Parts, found by name.
    Engine::RectTransform* avatarRoot = nullptr;
    Engine::RectTransform* chapterRoot = nullptr;
    Engine::ScrollRect* avaterScrollRect = nullptr;  // design name
    Engine::ScrollRect* chapterScrollRect = nullptr;
    StoryCharacterCell* characterCellPrefab = nullptr;
    StoryChapterCell* chapterCellPrefab = nullptr;
    Engine::RectTransform* avatarViewPortRT = nullptr;
    Engine::RectTransform* chapterViewPortRT = nullptr;
    ScrollContent* chapterScrollContent = nullptr;
    ScrollContent* characterScrollContent = nullptr;
    Engine::RectTransform* gradientMaskRT = nullptr;
    Engine::Button* clickBlockMask = nullptr;
    Engine::GameObject* panel = nullptr;

    void UpdateChapterContent(int32_t character, int32_t chapterId, bool needMoveAnim, bool needLockAnim);
    void MoveToThisChapter(const DRCharacterDirSys* selectedModel,
                           const std::vector<const DRCharacterDirSys*>& list, std::function<void()> endAction,
                           bool isPlayAnima);
    void ScrollToTarget(StoryChapterCell* targetSlot);
    void SelectCharacter(const std::vector<int32_t>& characterTypeList, int32_t ct, int32_t chapterId);
    static const DRCharacterDirSys* GetRecentChapter(const std::vector<const DRCharacterDirSys*>& list,
                                                     int32_t chapterId);
    void UpdateChapterListPadding();
    void SetClickBlock(bool block);
    Engine::Coroutine DelayAction(float delay, std::function<void()> action);
    void RestoreChapterScroll();
    void RebuildAvatarLayout();
    void OnChapterEndDrag(ScrollContent::DragDirection vertical, ScrollContent::DragDirection horizontal);
    void OnAvatarEndDrag(ScrollContent::DragDirection vertical, ScrollContent::DragDirection horizontal);
    void OnDirSystemPanelShow(const EventArgs& args);
    void OnCloseClick();

    // The snap position of a chapter cell: the list position that puts it under the top fade.
    float SnapPosition(const StoryChapterCell* cell) const;
    bool ClickBlocked() const;
    int32_t SelectedCharacter() const { return m_Character; }
    int32_t ShownChapter() const { return m_ChapterId; }
    const std::vector<const DRCharacterDirSys*>& ChapterList() const { return m_List; }
    // The parameters of this opening's tracking calls, for tests.
    std::vector<nlohmann::json> tracked;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

  private:
    void FindParts();
    void OnCharacterClick(int32_t characterType);
    void OnCoverClick(const DRCharacterDirSys* row);
    void OnPlayClick();
    void OnReplayClick(const DRCharacterDirSys* row);
    float AvatarRowPosition(const StoryCharacterCell* selected) const;
    void Track(const char* action);
    int32_t m_OpenChapter = 0;  // the chapter OnOpen chose
    int32_t m_ChapterId = 0;    // the chapter UpdateChapterContent was given
    int32_t m_Character = 0;
    std::vector<const DRCharacterDirSys*> m_List;
};

}  // namespace DrelkGame
