#pragma once
// How one sound plays. A fresh record has the defaults below; the game sets what its sound rows
// give. Pan, spatial blend, distance and Doppler are kept on the agent for a positional mixer; the
// engine's sources play everything flat.
namespace Framework {

struct PlaySoundParams {
    float time = 0.0f;  // seconds into the clip where play starts
    bool muteInSoundGroup = false;
    bool loop = false;
    int priority = 0;  // a sound may take the agent of one with a lower priority
    float volumeInSoundGroup = 1.0f;
    float fadeInSeconds = 0.0f;
    float pitch = 1.0f;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
    float maxDistance = 100.0f;
    float dopplerLevel = 1.0f;
};

enum class PlaySoundErrorCode {
    Unknown,
    SoundGroupNotExist,
    SoundGroupHasNoAgent,
    LoadAssetFailure,
    IgnoredDueToLowPriority,
    SetSoundAssetFailure,
};

const char* PlaySoundErrorName(PlaySoundErrorCode code);

}  // namespace Framework
