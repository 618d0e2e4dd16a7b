#pragma once
// The open data of the to-be-continued dialog (form 10047), which the task dialog shows at the end
// of the available story.
#include <functional>
#include <string>

namespace DrelkGame {

struct MessageDialogData {
    // design names
    std::string Title;
    // The body is hidden when empty.
    std::string Content;
    bool ShowVipIcon = false;
    // True: the first of the dialog's two pictures; false: the second.
    bool UseFirstPicture = false;
    // The confirm button is hidden when empty.
    std::string ButtonText;
    // Run after the confirm button has closed the dialog.
    std::function<void()> ConfirmAction;
    // Run after the close button has closed the dialog.
    std::function<void()> CloseAction;
};

}  // namespace DrelkGame
