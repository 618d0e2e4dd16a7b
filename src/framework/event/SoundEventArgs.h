#pragma once
// Sound play notices, raised by the sound component once the clip has loaded (or failed to).
#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"
#include "framework/sound/PlaySoundParams.h"

namespace Framework {

struct PlaySoundSuccessEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("PlaySoundSuccess");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    float Duration = 0.0f;  // real seconds from the request
    std::any UserData;
};

struct PlaySoundFailureEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("PlaySoundFailure");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    PlaySoundParams Params;
    PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
    std::string ErrorMessage;
    std::any UserData;
};

}  // namespace Framework
