#pragma once
// The login kinds, and the open data of the two login dialogs (10022 login failed, 10114 keep or
// replace the progress). Here, below both the login engine and the dialogs, so that each reaches
// them.
#include <cstdint>
#include <functional>

namespace DrelkGame {

enum class LoginEngineType : int32_t {
    LoginEngineAppleID = 0,       // design name
    LoginEngineTypeFaceBook = 1,  // design name
    LoginEngineTypeGuest = -1,    // design name
};

struct LoginFailDialogData {
    LoginEngineType loginType = LoginEngineType::LoginEngineTypeGuest;
};

struct LoginReplaceUserDataDialogData {
    int32_t coin = 0;
    int32_t threeMatchLevel = 0;
    std::function<void()> cancelAction;   // keeps the device's progress
    std::function<void()> replaceAction;  // takes the server's
};

}  // namespace DrelkGame
