#pragma once
// Tells the player, once at start-up, when progress cannot be kept: the save comes from a newer
// version of the game (it is left as it is) or the save folder takes no writes (no space, no
// rights). The game plays on; the save database keeps trying to write in the second case.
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
    static constexpr const char* ConfirmText = "OK";

    // The message for the save database's state now; empty when saving works.
    static std::string CurrentMessage();
    // Opens the message dialog when there is something to tell. The form's serial, or 0.
    static int ShowIfNeeded(Framework::UIComponent* ui);
};

}  // namespace DrelkGame
