#pragma once
// The remote configuration's word on app updates, per platform: whether to check, and the latest
// app version number (the version text without its dots, as UiHelperExtensions gives it).
// JSON: {"iOS":{"checkUpdate":0,"latestVersion":136},"Android":{"checkUpdate":0,"latestVersion":136}}
#include <cstdint>
#include <string>

namespace DrelkGame {

struct NewVersionRemoteDataModel {
    int32_t checkUpdate = 0;
    int32_t latestVersion = 136;

    bool operator==(const NewVersionRemoteDataModel&) const = default;
};

struct NewVersionRemoteModel {
    NewVersionRemoteDataModel iOS;
    NewVersionRemoteDataModel Android;  // design name

    // A text that does not read as the model gives the default model, with a log line; a
    // platform or a field that is missing or of the wrong kind keeps its default.
    static NewVersionRemoteModel FromJsonText(const std::string& text);

    bool operator==(const NewVersionRemoteModel&) const = default;
};

}  // namespace DrelkGame
