#pragma once
// The small task bar of a chapter cell, as the cell drives it. The home page's task progress bar
// implements it; ChapterTaskBar is the directory's own.
#include <functional>

namespace DrelkGame {

class IChapterTaskBar {
  public:
    virtual ~IChapterTaskBar() = default;
    // Recounts the chapter's tasks and shows the player's progress, filling over 0.5 s when
    // `animation`; `completion` gets whether the chapter's tasks are all done.
    virtual void RefreshUI(bool animation, std::function<void(bool complete)> completion) = 0;
    virtual void ShowCompletedUI() = 0;  // full, "100%"
    virtual void ShowZeroUI() = 0;       // empty, "0%"
};

}  // namespace DrelkGame
