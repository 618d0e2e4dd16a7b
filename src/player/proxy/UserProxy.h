#pragma once
// Keeps the player's record (UserModel), saved in the setting store under "UserProxy". Every
// change is saved before the call returns.
#include <any>
#include <string>

#include "player/model/UserModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class UserProxy : public BaseProxy {
public:
    // Reads the stored record, or creates a new player's record and saves it at once.
    explicit UserProxy(const std::string& proxyName, std::any data = std::any());

    UserModel& Model() { return ModelAs<UserModel>(); }
    // Signed in to an account.
    bool IsLoginUser() { return !Model().loginUserID.empty(); }
    void SetSceneStatus(UserModel::Status status);
    // Stores the flag, saves, and raises AllStoryReachEnd without arguments.
    void SetIsReachAllStroyEnd(bool finish);

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
