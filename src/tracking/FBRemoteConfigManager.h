#pragma once
// The remote configuration manager as far as the shell reads it: its start hook (empty) and the
// new-version model text, which stays at its default until a remote fetch replaces it with the
// remote value "kNewVersionDialogShouldShow" (when that is not empty).
#include <string>

#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class FBRemoteConfigManager : public MonoSingleton<FBRemoteConfigManager> {
  public:
    static constexpr const char* kNewVersionDialogShouldShow = "kNewVersionDialogShouldShow";
    static constexpr const char* DefaultNewVersionModel =
        R"({"iOS":{"checkUpdate":0,"latestVersion":136},"Android":{"checkUpdate":0,"latestVersion":136}})";

    std::string newVersionDialogShouldShow = DefaultNewVersionModel;  // design name

    bool WantsUpdates() const override { return false; }
    void Init() {}
    // What a remote fetch does with the value; an empty one keeps the current text.
    void ApplyRemoteNewVersionModel(const std::string& remoteValue) {
        if (!remoteValue.empty()) newVersionDialogShouldShow = remoteValue;
    }
};

}  // namespace DrelkGame
