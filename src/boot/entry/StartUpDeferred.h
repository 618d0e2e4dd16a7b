#pragma once
// Start-up work that the first scene does not show (the pictures of screens not yet open, preloads
// of dialogs): queued while the game starts and run one piece a frame once the first scene (the
// home or the story) has been up for a few frames with nothing loading, so none of it holds the
// first frame a player sees. Flush runs what is left at once, for a path that needs it sooner.
#include <functional>
#include <string>
#include <vector>

namespace DrelkGame {

class StartUpDeferred {
  public:
    // Frames (two seconds at 45 a second) the first scene stays still, no form or asset loading, before
    // the first piece runs: past the cover's fade and the typing of the story's first line.
    static constexpr int kQuietFrames = 90;

    static void Add(std::string name, std::function<void()> work);
    // Once a frame (the entry's update): counts the first scene's still frames, then runs one piece.
    static void Step();
    // Runs the piece of that name now, when it is still waiting.
    static void Run(const std::string& name);
    // Runs every piece left, in order.
    static void Flush();
    // Drops what is left unrun (the game stops; a test's new run).
    static void Clear();
    static std::vector<std::string> PendingNames();
};

}  // namespace DrelkGame
