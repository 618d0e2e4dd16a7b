#pragma once
// Load notices of configs, data tables and dictionaries. `Name` is what the load was asked for
// ("GlobalConfig", the table name "Scene", "uiText_English"); `AssetName` the asset it read.
#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

struct LoadSuccessArgsBase : GameEventArgs {
    std::string Name;
    std::string AssetName;
    float Duration = 0.0f;
    std::any UserData;
};

struct LoadFailureArgsBase : GameEventArgs {
    std::string Name;
    std::string AssetName;
    std::string ErrorMessage;
    std::any UserData;
};

struct LoadConfigSuccessEventArgs final : LoadSuccessArgsBase {
    static constexpr int EventId = MakeEventId("LoadConfigSuccess");
    int Id() const override { return EventId; }
};

struct LoadConfigFailureEventArgs final : LoadFailureArgsBase {
    static constexpr int EventId = MakeEventId("LoadConfigFailure");
    int Id() const override { return EventId; }
};

struct LoadDataTableSuccessEventArgs final : LoadSuccessArgsBase {
    static constexpr int EventId = MakeEventId("LoadDataTableSuccess");
    int Id() const override { return EventId; }
    std::string DataRowType;  // the row class name, "DRScene"
};

struct LoadDataTableFailureEventArgs final : LoadFailureArgsBase {
    static constexpr int EventId = MakeEventId("LoadDataTableFailure");
    int Id() const override { return EventId; }
    std::string DataRowType;
};

struct LoadDictionarySuccessEventArgs final : LoadSuccessArgsBase {
    static constexpr int EventId = MakeEventId("LoadDictionarySuccess");
    int Id() const override { return EventId; }
};

struct LoadDictionaryFailureEventArgs final : LoadFailureArgsBase {
    static constexpr int EventId = MakeEventId("LoadDictionaryFailure");
    int Id() const override { return EventId; }
};

}  // namespace Framework
