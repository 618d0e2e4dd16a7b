#pragma once
// Start-up work that the first scene does not show (the pictures of screens not yet open, preloads
// of dialogs): queued while the game starts and run one piece a frame once the first scene (the
// home or the story) has been up for two seconds with nothing loading, so none of it holds what
// a player sees first. A path that needs a piece sooner runs it at once by name.
#include <functional>
#include <string>

namespace DrelkGame {

class StartUpDeferred {
  public:
    // Frames (two seconds at 45 a second) the first scene stays still, no form or asset loading,
    // before the first piece runs: past the cover's fade and the typing of the story's first line.
    static constexpr int kQuietFrames = 90;

    static void Add(std::string name, std::function<void()> work);
    // Once a frame (the entry's update): counts the first scene's still frames, then runs one piece.
    static void Step();
    // Runs the piece of that name now, when it is still waiting.
    static void Run(const std::string& name);
    // Drops what is left unrun (the game stops; a test's new run).
    static void Clear();
};

}  // namespace DrelkGame
