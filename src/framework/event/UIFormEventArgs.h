#pragma once
// UI form notices, raised by the UI component.
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

class UIForm;

struct OpenUIFormSuccessEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("OpenUIFormSuccess");
    int Id() const override { return EventId; }
    Engine::Ref<UIForm> Form;  // empty when the form was destroyed before the notice went out
    float Duration = 0.0f;     // real seconds from the request
    std::any UserData;
};

struct OpenUIFormFailureEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("OpenUIFormFailure");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    std::any UserData;
};

struct CloseUIFormCompleteEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("CloseUIFormComplete");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::any UserData;
};

}  // namespace Framework
