#pragma once
// The continue pages of the timed events that the revive dialog walks through when the player gives
// up. The tile game's continue panel installs itself here; without it no page applies, so the first
// give-up fails the level and the next one has nothing more to show.
#include <functional>

namespace DrelkGame {

class RetainContinueLink {
  public:
    // Resets the page counter for a new give-up walk.
    std::function<void()> onOpen;
    // Shows the next page and answers true; when none is left it answers true once with
    // `closeInvoke` (fail the level now) and `closeImmediately` (close the dialog at once), then false.
    std::function<bool(bool& closeImmediately, bool& closeInvoke)> tryRetainContinue;

    static RetainContinueLink& Get() {
        static RetainContinueLink link;
        return link;
    }
};

}  // namespace DrelkGame
