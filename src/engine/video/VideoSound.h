#pragma once
// The sound track of a video file, decoded whole into a clip the audio sources play. Video clips
// are short, so the track is decoded once when the video is prepared and then plays (and shows in
// the audio history) like any other sound, with a device or headless.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

class VideoSound {
  public:
    // The first audio track of the file as 16-bit PCM (mono or stereo, at the track's rate), named
    // after the file. Null when the file has no audio track; null with `error` set when the track
    // does not decode.
    static std::shared_ptr<AudioClip> Decode(const std::string& path, std::string* error = nullptr);
};

}  // namespace Engine
