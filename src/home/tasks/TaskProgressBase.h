#pragma once
// A bar of the chapter's task progress: the task dialog's bar and the story directory's small
// bars. It counts as the home page does (ChapterTaskProgress) and fills at once or over 0.5 s;
// a full bar reports completion (after its gift sparkles, and only while the bar is shown).
//
// Template fields are paths below the bar.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "home/tasks/ChapterTaskProgress.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class TaskProgressBase : public Engine::MonoBehaviour {
  public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kCompleteDelaySeconds = 1.0f;

    // design names
    std::string imgProgress = "Fill";
    std::string ProgressText = "Text";
    std::string ProgressBarParticle = "Particle";
    std::string GiftParticlesObj = "Gift";
    int32_t TotalTaskCount = 0;
    int32_t LastChapterTaskCount = 0;

    void Reflect(Engine::FieldVisitor& v) override;
    // Recount and show; `completion` learns whether the chapter's tasks are all done. With all
    // story played the bar shows 0 % and never reports.
    void RefreshUI(bool animation, std::function<void(bool)> completion = {});
    // The same with counts given (the refresh passes the player's).
    void Show(const ChapterTaskProgress::Counts& counts, bool animation,
              std::function<void(bool)> completion);
    void UpdateProgress(const ChapterTaskProgress::Counts& counts, std::function<void(bool)> completionBlock);
    void UpdateProgressWithoutAnimation(const ChapterTaskProgress::Counts& counts,
                                        std::function<void(bool)> completion);
    static bool HasFinishChapterOrNewStoryTask();

    float FillAmount() const;
    std::string ShownText() const;

  protected:
    Engine::Image* Fill() const;
    Engine::Text* Label() const;
    void SetParticle(bool shown);
    void SetFill(float fill);
};

// The task dialog's bar.
class TaskProgress : public TaskProgressBase {};

// The story directory's bar of a chapter cell.
class TaskProgressSmall : public TaskProgressBase {
  public:
    void ShowCompletedUI();
    void ShowZeroUI();
};

}  // namespace DrelkGame
