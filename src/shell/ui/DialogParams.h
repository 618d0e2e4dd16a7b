#pragma once
// The parameters of a dialog opened through UIExtension::OpenDialog. The opener reads only
// OnClickConfirm and UserData; the rest is carried for a dialog this game never shows.
#include <any>
#include <functional>
#include <string>

namespace DrelkGame {

struct DialogParams {
    // design names
    int Mode = 0;
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    std::function<void(const std::any&)> OnClickConfirm;
    std::string CancelText;
    std::function<void(const std::any&)> OnClickCancel;
    std::string OtherText;
    std::function<void(const std::any&)> OnClickOther;
    std::string UserData;
};

}  // namespace DrelkGame
