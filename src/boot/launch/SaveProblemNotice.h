#pragma once
// Tells the player when progress cannot be kept, or was damaged: at start-up when the save comes
// from a newer version of the game (it is left as it is), when the save folder takes no writes (no
// space, no rights), when a damaged save was set aside (a copy is kept, what still read is
// restored) or when one record in an intact save did not read (kept aside); and once in a session
// when a save fails while playing (a full disk). The game plays on in memory; the save database
// keeps trying to write at every later save.
#include <functional>
#include <string>

namespace Framework {
class UIComponent;
}

namespace DrelkGame {

class SaveProblemNotice {
  public:
    static constexpr const char* kDialogAsset = "ui/UICommonDialog.json";
    static constexpr const char* kDialogGroup = "Top-0";
    static constexpr const char* NewerSaveText =
        "This save was made by a newer version of the game. It is kept safe as it is; update the game "
        "to go on with it. Until then your progress here will not be saved.";
    static constexpr const char* UnwritableText =
        "The game cannot save on this device right now (no free space or no permission). Your progress "
        "will not be kept until it can; the game keeps trying.";
    static constexpr const char* DamagedText =
        "Your saved game was damaged. A copy of it was kept on this device, and everything that could "
        "still be read was restored.";
    static constexpr const char* DamagedLostText =
        "Your saved game was damaged and could not be read. A copy of it was kept on this device; the "
        "game starts anew.";
    static constexpr const char* DamagedRecordText =
        "Part of your saved game was damaged and could not be read. A copy of it was kept on this "
        "device; that part starts anew.";
    static constexpr const char* ConfirmText = "OK";

    // The message for the save database's state now; empty when saving works.
    static std::string CurrentMessage();
    // Opens the message dialog when there is something to tell. The form's serial, or 0.
    static int ShowIfNeeded(Framework::UIComponent* ui);
    // Once the player's records are read: tells of a record in an intact save that did not read
    // (kept aside, started anew), once. The form's serial, or 0.
    static int ShowDamagedRecords(Framework::UIComponent* ui);
    // From now on a save that fails tells the player (once a session, on the next frame, through
    // the UI `ui` gives then); the failed changes stay for the next save.
    static void WatchSaves(std::function<Framework::UIComponent*()> ui);
    static void StopWatching();

  private:
    static int Open(Framework::UIComponent* ui, const std::string& message);
    static inline bool s_ToldUnwritable = false;
};

}  // namespace DrelkGame
