#pragma once
// One row of the story directory's chapter list: a directory chapter's title and cover in one of
// three states as seen from a chapter of the player's line (locked, in progress with its task bar
// and play button, completed with its replay button), the selection look, the lock's open
// animation the directory plays when a chapter is reached, and a finger guide shown once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace DrelkGame {

class DRCharacterDirSys;
class IChapterTaskBar;
class Outline8;

class StoryChapterCell : public Engine::MonoBehaviour {
  public:
    using CoverBtnClickDelegate = std::function<void(const DRCharacterDirSys* model)>;
    using PlayBtnClickDelegate = std::function<void()>;
    using ReplayBtnClickDelegate = std::function<void(const DRCharacterDirSys* model)>;
    static constexpr const char* kFingerGuideKey = "has_shown_dir_sys_finger_guide";
    static constexpr const char* kComingSoon = "Coming Soon";

    // Parts, found by name under the cell.
    Engine::Text* title = nullptr;
    Engine::Image* coverImg = nullptr;
    Engine::GameObject* cellBottom = nullptr;
    Engine::GameObject* completeArea = nullptr;
    Engine::GameObject* doingArea = nullptr;
    Engine::GameObject* lockMask = nullptr;
    Engine::Button* playButton = nullptr;
    Engine::Button* coverButton = nullptr;
    Engine::Button* replayButton = nullptr;
    IChapterTaskBar* taskProgress = nullptr;
    Engine::SkeletonGraphic* lockSkeGraphic = nullptr;
    Engine::CanvasGroup* completeCanvasGroup = nullptr;
    Engine::CanvasGroup* doingCanvasGroup = nullptr;
    Engine::CanvasGroup* playBtnCanvasGroup = nullptr;
    Engine::CanvasGroup* lockCanvasGroup = nullptr;
    Engine::Animator* FingerAnimator = nullptr;  // design name
    Outline8* titleOutline = nullptr;
    // Set on the template.
    std::string lockHolderSprite;
    std::vector<std::string> bgSprites;  // 0 selected, 1 not selected, 2 locked
    Engine::Color bgLockColor{0.55f, 0.5f, 0.6f, 1};
    std::vector<Engine::Color> titleColors;  // 0 selected, 1 not selected, 2 locked

    bool isSelected = false;
    bool isLocked = false;
    const DRCharacterDirSys* chapterModel = nullptr;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshData(const DRCharacterDirSys* model, int32_t chapter, bool selected, int32_t recentStage,
                     CoverBtnClickDelegate onCoverBtnClick, PlayBtnClickDelegate onPlayBtnClick,
                     ReplayBtnClickDelegate onReplayBtnClick);
    void UpdateSelectState(bool selected);
    bool IsLockedState() const;
    void ShowJustCompletedDoingArea();
    void ShowCompleteArea(std::function<void()> endAction);
    void PlayUnlockAnim(std::function<void()> endAction);
    Engine::Coroutine PlayUnlockAnimInternal(std::function<void()> endAction);
    void ShowFingerGuide(bool show);
    static bool HasShownFingerGuide();
    static void SetFingerGuideShown(bool value);
    static bool LastChapterHasTasks();

    // What the cell shows, for the driver and tests.
    bool ShowsComplete() const;
    bool ShowsDoing() const;
    bool ShowsPlay() const;
    bool ShowsReplay() const;
    bool ShowsFinger() const;
    std::string TitleText() const;
    Engine::Color OutlineColor() const;
    std::string CoverBackground() const { return m_CoverBackground; }

  private:
    void FindParts();
    void SetCoverBackground(size_t index);
    void SetOutline(size_t index);
    void ApplyUnlockedLook();
    std::string m_CoverBackground;
    bool m_Found = false;
};

}  // namespace DrelkGame
