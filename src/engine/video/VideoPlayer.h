#pragma once
// The video player. A url naming a video file (any container and codec the FFmpeg libraries read)
// is decoded for real: its length comes from the file, and while it plays the frame due at the
// current time is scaled into the target render texture. A clip is known by name, with its length
// from the clip table (SetClipLength, or a JSON table {"clips": {"name": seconds}}); a url file
// that is not a video takes its length from the table (by file name), from the file itself when
// it is a small JSON {"duration": seconds}, else from `clipLength` (5 s by default), and fills
// the target with one flat frame (a colour from the clip's name). A decoded file's sound track
// plays along through an audio source the player adds to its object (muted by SetDirectAudioMute).
// Time runs on game time. Prepare finishes on the next update (prepareCompleted); Play prepares
// first when needed. At the end of the clip loopPointReached fires; a looping player goes on from
// the start, another stops at the end.
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Engine {

class AudioClip;
class AudioSource;

enum class VideoSource { VideoClip = 0, Url = 1 };

class VideoPlayer : public Component {
  public:
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    VideoSource source() const { return m_Source; }
    void SetSource(VideoSource s) { m_Source = s; }
    const std::string& clip() const { return m_Clip; }
    void SetClip(const std::string& name);
    const std::string& url() const { return m_Url; }
    void SetUrl(const std::string& url);
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }
    bool isLooping() const { return m_Loop; }
    void SetIsLooping(bool on) { m_Loop = on; }
    float playbackSpeed() const { return m_Speed; }
    void SetPlaybackSpeed(float s) { m_Speed = s < 0 ? 0 : s; }
    // The length used when neither the table nor the file gives one.
    float clipLength() const { return m_ClipLength; }
    void SetClipLength(float s) { m_ClipLength = s; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { m_Target = std::move(t); }
    bool directAudioMute(int track = 0) const { return track == 0 && m_Mute; }
    void SetDirectAudioMute(int track, bool mute);

    void Prepare();
    void Play();
    void Pause();
    // Stops and rewinds; the clip must be prepared again.
    void Stop();
    bool isPrepared() const { return m_Prepared; }
    bool isPlaying() const { return m_Playing; }
    bool isPaused() const { return m_Prepared && !m_Playing && m_Started; }
    double time() const { return m_Time; }
    void SetTime(double t);
    // Seconds of the clip (0 until it is known).
    double length() const { return m_Length; }
    int64_t frame() const;
    uint64_t frameCount() const;
    float frameRate() const { return 30.0f; }

    Action<VideoPlayer*>& prepareCompleted() { return m_OnPrepared; }
    Action<VideoPlayer*>& started() { return m_OnStarted; }
    Action<VideoPlayer*>& loopPointReached() { return m_OnLoopPoint; }
    Action<VideoPlayer*, const std::string&>& errorReceived() { return m_OnError; }

    // The clip table.
    static void SetClipLength(const std::string& clipName, float seconds);
    static float ClipLengthOf(const std::string& clipName);  // < 0 when unknown
    // Reads {"clips": {"name": seconds, ...}} from a file under the data folder; false when unusable.
    static bool LoadClipTable(const std::string& path);
    static void ClearClipTable();

    // Moves playback on by `dt` seconds now (Update does this with the frame time).
    void Step(float dt);

  private:
    void FinishPrepare();
    void Fail(const std::string& message);

    VideoSource m_Source = VideoSource::VideoClip;
    std::string m_Clip, m_Url;
    bool m_PlayOnAwake = true, m_Loop = false, m_Mute = false;
    float m_Speed = 1, m_ClipLength = 5;
    std::shared_ptr<RenderTexture> m_Target;

    bool m_Preparing = false, m_Prepared = false, m_Playing = false, m_Started = false,
         m_PlayWhenPrepared = false;
    double m_Time = 0, m_Length = 0;
    Action<VideoPlayer*> m_OnPrepared, m_OnStarted, m_OnLoopPoint;
    // The open file of a decoded clip (none for clips by name and for files that are no video).
    struct Decoder;
    std::shared_ptr<Decoder> m_Decoder;
    void ShowFrameAt(double t);

  public:
    // Frames decoded into the target so far (0 for a clip that is not decoded).
    int64_t decodedFrames() const;
    bool decoding() const { return m_Decoder != nullptr; }
    // The decoded sound track (none for a silent or undecoded clip) and the source playing it.
    const std::shared_ptr<AudioClip>& sound() const { return m_Sound; }
    AudioSource* soundSource() const { return m_Audio; }

  private:
    void StartSound();
    std::shared_ptr<AudioClip> m_Sound;
    AudioSource* m_Audio = nullptr;
    Action<VideoPlayer*, const std::string&> m_OnError;
};

}  // namespace Engine
