/*
 * Plays a video by moving a clock, m_Time, on at each Step and having the decoder bring the target
 * texture up to it. Play and Prepare on an unready player only raise flags; the next Step runs
 * FinishPrepare, which opens the file or falls back to a known length and a flat colour, and later
 * Steps advance the clock. Sound runs on its own audio source, started, paused and restarted at
 * the same points as the picture. Event handlers run in the middle of these methods and may call
 * Stop or Pause, so flags are read again after an event where more work follows.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FrameWake.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"
#include "engine/time/Time.h"
#include "engine/video/FfmpegLibrary.h"
#include "engine/video/VideoSound.h"

namespace Engine {

namespace fs = std::filesystem;

// One open video file: its demuxer, the decoder of its first video stream and the scaler into the
// target's size. Frames are decoded in order up to the time asked for.
struct VideoPlayer::Decoder {
    // Null when the libraries are missing. Open gives out no decoder then, so the playing methods
    // use it unchecked; the destructor can't, as it also runs for a failed Open.
    const FfmpegLibrary* av = FfmpegLibrary::Get();
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    // Seconds per timestamp tick of the video stream.
    double timeBase = 0;
    double length = 0;
    double shownTime = -1;  // time of the frame in the target
    // Set once the demuxer has run out and the codec has been told so, which keeps Next from
    // reading on.
    bool ended = false;
    int64_t decoded = 0;
    int scaledW = 0, scaledH = 0;

    // FFmpeg's free functions accept null members, so a decoder that Open gave up on halfway is
    // released here as well.
    ~Decoder() {
        if (!av) return;
        av->sws_freeContext(scaler);
        av->av_frame_free(&frame);
        av->av_packet_free(&packet);
        av->avcodec_free_context(&codec);
        av->avformat_close_input(&format);
    }

    // Null when the file is not a video the libraries can decode.
    static std::shared_ptr<Decoder> Open(const std::string& path) {
        auto d = std::make_shared<Decoder>();
        const FfmpegLibrary* av = d->av;
        if (!av) return nullptr;
        if (av->avformat_open_input(&d->format, path.c_str(), nullptr, nullptr) < 0) return nullptr;
        if (av->avformat_find_stream_info(d->format, nullptr) < 0) return nullptr;
        const AVCodec* decoder = nullptr;
        d->stream = av->av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (d->stream < 0 || !decoder) return nullptr;
        AVStream* st = d->format->streams[d->stream];
        d->codec = av->avcodec_alloc_context3(decoder);
        if (!d->codec || av->avcodec_parameters_to_context(d->codec, st->codecpar) < 0 ||
            av->avcodec_open2(d->codec, decoder, nullptr) < 0)
            return nullptr;
        d->timeBase = av_q2d(st->time_base);
        // The stream counts its duration in its own ticks, the container in AV_TIME_BASE units:
        // 90000 ticks of 1/30000 s make 3 s. With neither known the length stays 0, and
        // FinishPrepare then drops the decoder.
        if (st->duration > 0)
            d->length = st->duration * d->timeBase;
        else if (d->format->duration > 0)
            d->length = double(d->format->duration) / AV_TIME_BASE;
        d->frame = av->av_frame_alloc();
        d->packet = av->av_packet_alloc();
        return d->frame && d->packet ? d : nullptr;
    }

    void Rewind() {
        av->av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD);
        // The codec still holds frames from the old position and, after the end of the file, takes
        // no more packets until it is flushed.
        av->avcodec_flush_buffers(codec);
        // A negative time makes ShowAt decode at least one frame, even for time 0.
        shownTime = -1;
        ended = false;
    }

    // The next decoded frame into `frame`; false at the end of the file.
    bool Next() {
        // The codec is asked for a frame first and fed a packet only when it answers EAGAIN, since
        // one packet may yield no frame or several.
        while (true) {
            int r = av->avcodec_receive_frame(codec, frame);
            if (r == 0) return true;
            if (r == AVERROR_EOF) return false;
            if (r != AVERROR(EAGAIN)) return false;
            if (ended) return false;
            if (av->av_read_frame(format, packet) < 0) {
                ended = true;
                // A null packet starts draining: the codec hands out the frames it held back for
                // reordering, then reports the end.
                av->avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) av->avcodec_send_packet(codec, packet);
            // Packets of other streams are read too, and each one's buffer must be let go before
            // the next read.
            av->av_packet_unref(packet);
        }
    }

    // Timestamp in seconds, such as 3003 ticks of 1/30000 s for 0.1001. A frame without one is
    // placed 1/30 s after the frame before it.
    double FrameTime() const {
        int64_t pts =
            frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        return pts == AV_NOPTS_VALUE ? shownTime + 1.0 / 30 : pts * timeBase;
    }

    // Decodes up to the frame due at `t` and draws it into the target (rows bottom to top).
    void ShowAt(double t, RenderTexture* target) {
        // Decoding only runs forward, so an earlier time, as after a loop, means starting again
        // from the beginning. The small tolerance keeps rounding from causing a rewind.
        if (t + 1e-6 < shownTime) Rewind();
        bool fresh = false;
        // Stops at the first frame at or after `t`. With frames at 0.033 and 0.067 and 0.033
        // shown, asking for 0.05 decodes and draws 0.067; asking for 0.06 next decodes nothing and
        // leaves the target alone.
        while (shownTime < 0 || shownTime + 1e-6 < t) {
            if (!Next()) break;
            ++decoded;
            fresh = true;
            shownTime = FrameTime();
            if (shownTime + 1e-6 >= t) break;
            // A later frame is due already: look at the next one before drawing.
            av->av_frame_unref(frame);
        }
        // The data pointer is null when the file ended after the loop had released its last frame;
        // the target then keeps its earlier picture.
        if (!fresh || !target || target->width() <= 0 || target->height() <= 0 || !frame->data[0]) return;
        const int w = target->width(), h = target->height();
        // Returns the same scaler while sizes and format stay the same, otherwise frees it and
        // makes a new one, so the result must be stored back.
        scaler = av->sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                          w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return;
        auto& px = target->mutablePixels();
        // Writing starts at the last row and steps back with a negative stride, which flips the
        // picture. For a 4 by 3 target, rows of 16 bytes go to offsets 32, 16 and 0.
        uint8_t* last = reinterpret_cast<uint8_t*>(px.data()) + size_t(h - 1) * size_t(w) * 4;
        uint8_t* dst[4] = {last, nullptr, nullptr, nullptr};
        int stride[4] = {-w * 4, 0, 0, 0};
        av->sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, stride);
        av->av_frame_unref(frame);
    }
};

// The count lives in the decoder, so Stop takes it back to 0, and it includes frames passed over
// without being drawn.
int64_t VideoPlayer::decodedFrames() const {
    return m_Decoder ? m_Decoder->decoded : 0;
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track != 0) return;
    // Remembered even without a source, because StartSound applies it when it makes one.
    m_Mute = mute;
    if (m_Audio) m_Audio->SetMute(mute);
}

void VideoPlayer::StartSound() {
    if (!m_Sound) return;
    if (!m_Audio) {
        m_Audio = gameObject()->AddComponent<AudioSource>();
        m_Audio->SetPlayOnAwake(false);
    }
    m_Audio->SetMute(m_Mute);
    // Step restarts the sound at each loop point, so the source must not loop by itself.
    m_Audio->SetLoop(false);
    // A source paused partway through this same sound goes on from where it was. In other cases
    // the sound starts afresh and jumps to m_Time, for instance to 3 s after SetTime(3) on a
    // prepared player.
    if (m_Audio->clip() == m_Sound && m_Audio->time() > 0 && !m_Audio->isPlaying()) {
        m_Audio->UnPause();
        return;
    }
    m_Audio->SetClip(m_Sound);
    m_Audio->Play();
    if (m_Time > 0) m_Audio->SetTime(float(m_Time));
}

void VideoPlayer::ShowFrameAt(double t) {
    if (m_Decoder) m_Decoder->ShowAt(t, m_Target.get());
}

namespace {
// One table shared by all players, created at first use.
std::map<std::string, float>& Table() {
    static std::map<std::string, float> t;
    return t;
}
std::string FilePathOf(const std::string& url) {
    std::string p = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    fs::path path(p);
    if (path.is_relative() && !fs::exists(path)) path = fs::path(Application::dataPath()) / path;
    return path.string();
}
}  // namespace

void VideoPlayer::SetClipLength(const std::string& clipName, float seconds) {
    Table()[clipName] = seconds;
}

float VideoPlayer::ClipLengthOf(const std::string& clipName) {
    auto it = Table().find(clipName);
    return it == Table().end() ? -1.0f : it->second;
}

void VideoPlayer::ClearClipTable() {
    Table().clear();
}

// Adds to the table, replacing lengths of the same name. An entry that is not a positive number is
// skipped with a warning and the result is still true.
bool VideoPlayer::LoadClipTable(const std::string& path) {
    fs::path p(path);
    if (p.is_relative()) p = fs::path(Application::dataPath()) / p;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(p.string(), bytes)) {
        Log::Error(Str("video clip table ", path, ": file not found"));
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        Log::Error(Str("video clip table ", path, ": expected {\"clips\": {name: seconds}}"));
        return false;
    }
    for (auto& [name, v] : doc["clips"].items()) {
        if (v.is_number() && v.get<float>() > 0)
            Table()[name] = v.get<float>();
        else
            Log::Warning(Str("video clip table ", path, ": clip '", name, "' has no usable length"));
    }
    return true;
}

void VideoPlayer::Reflect(FieldVisitor& v) {
    v.Enum("source", m_Source);
    v.Field("clip", m_Clip);
    v.Field("url", m_Url);
    v.Field("playOnAwake", m_PlayOnAwake);
    v.Field("isLooping", m_Loop);
    v.Field("playbackSpeed", m_Speed);
    v.Field("clipLength", m_ClipLength);
}

void VideoPlayer::SetClip(const std::string& name) {
    m_Clip = name;
    m_Source = VideoSource::VideoClip;
    // Drops whatever was prepared or playing, so the new clip needs its own Play or Prepare.
    Stop();
}

void VideoPlayer::SetUrl(const std::string& url) {
    m_Url = url;
    m_Source = VideoSource::Url;
    Stop();
}

void VideoPlayer::OnEnable() {
    // A player with nothing set stays quiet here, where Play would end in an error event.
    if (m_PlayOnAwake && (m_Source == VideoSource::Url ? !m_Url.empty() : !m_Clip.empty())) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Fail(const std::string& message) {
    // Cleared before the handlers run, so a handler may set another url and call Play.
    m_Preparing = m_PlayWhenPrepared = false;
    Log::Error(Str("video player on ", name(), ": ", message));
    m_OnError.Invoke(this, message);
}

// Only raises the flag; the work and its events wait for the next Step.
void VideoPlayer::Prepare() {
    if (m_Prepared || m_Preparing) return;
    m_Preparing = true;
}

void VideoPlayer::FinishPrepare() {
    m_Preparing = false;
    double len = -1;
    std::string tint;
    if (m_Source == VideoSource::Url) {
        if (m_Url.empty()) return Fail("no url to play");
        std::string file = FilePathOf(m_Url);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return Fail("video file not found: " + m_Url);
        m_Decoder = Decoder::Open(file);
        // Step needs a length to find the end, so a file that opens without one is handled as
        // undecodable below.
        if (m_Decoder && m_Decoder->length > 0) {
            m_Length = m_Decoder->length;
            m_Prepared = true;
            std::string soundError;
            m_Sound = VideoSound::Decode(file, &soundError);
            // No sound and no error text means a silent video, which deserves no warning.
            if (!m_Sound && !soundError.empty())
                Log::Warning(Str("video player on ", name(), ": plays without sound: ", soundError));
            // Puts the first picture in the target before the handlers hear that the video is
            // ready.
            ShowFrameAt(0);
            m_OnPrepared.Invoke(this);
            // A handler may have called Stop, which clears m_Prepared.
            if (m_PlayWhenPrepared && m_Prepared) {
                m_PlayWhenPrepared = false;
                m_Playing = m_Started = true;
                StartSound();
                m_OnStarted.Invoke(this);
            }
            return;
        }
        m_Decoder.reset();
        // For "intro.mp4" the table is asked for "intro.mp4", then for "intro".
        len = ClipLengthOf(fs::path(file).filename().string());
        if (len < 0) len = ClipLengthOf(fs::path(file).stem().string());
        // If the size can't be read, file_size gives the largest value, so the file is not read
        // either.
        if (len < 0 && fs::file_size(file, ec) < 4096) {
            std::vector<uint8_t> bytes;
            if (ReadFileBytes(file, bytes)) {
                auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
                if (!doc.is_discarded() && doc.is_object() && doc.contains("duration") &&
                    doc["duration"].is_number())
                    len = doc["duration"].get<double>();
            }
        }
        tint = fs::path(file).filename().string();
    } else {
        if (m_Clip.empty()) return Fail("no clip to play");
        len = ClipLengthOf(m_Clip);
        tint = m_Clip;
    }
    // Also replaces a zero or negative length found above.
    if (len <= 0) len = m_ClipLength > 0 ? m_ClipLength : 5.0;
    m_Length = len;
    m_Prepared = true;
    // Painted once; with no decoder, later Steps leave the target untouched.
    if (m_Target) {
        Color32 c = Texture2D::PlaceholderColor("video " + tint);
        auto& px = m_Target->mutablePixels();
        std::fill(px.begin(), px.end(), c);
    }
    m_OnPrepared.Invoke(this);
    if (m_PlayWhenPrepared && m_Prepared) {
        m_PlayWhenPrepared = false;
        m_Playing = m_Started = true;
        m_OnStarted.Invoke(this);
    }
}

void VideoPlayer::Play() {
    if (m_Playing) return;
    if (!m_Prepared) {
        // Set before Prepare, which returns at once if preparation is already pending; the play
        // request is kept either way.
        m_PlayWhenPrepared = true;
        Prepare();
        return;
    }
    m_Playing = true;
    StartSound();
    // Pause leaves m_Started set, so resuming does not report a second start.
    if (!m_Started) {
        m_Started = true;
        m_OnStarted.Invoke(this);
    }
}

void VideoPlayer::Pause() {
    if (!m_Prepared) {
        // Cancels the waiting Play, while the preparation itself goes on.
        m_PlayWhenPrepared = false;
        return;
    }
    m_Playing = false;
    m_Started = true;
    if (m_Audio) m_Audio->Pause();
}

void VideoPlayer::Stop() {
    // Clearing m_Preparing also calls off a preparation that has not run yet.
    m_Preparing = m_Prepared = m_Playing = m_Started = m_PlayWhenPrepared = false;
    m_Time = 0;
    m_Decoder.reset();
    if (m_Audio) m_Audio->Stop();
    m_Sound.reset();
}

// Keeps the time within 0 and the length, once that is known. The picture follows at the next Step
// of a playing video.
void VideoPlayer::SetTime(double t) {
    if (t < 0) t = 0;
    m_Time = m_Length > 0 ? std::min(t, m_Length) : t;
    if (m_Audio && m_Audio->clip() == m_Sound) m_Audio->SetTime(float(m_Time));
}

int64_t VideoPlayer::frame() const {
    // Counted at the fixed frameRate of 30, not the file's own: 1.99 s is frame 59.
    return m_Prepared ? static_cast<int64_t>(std::floor(m_Time * frameRate())) : -1;
}

uint64_t VideoPlayer::frameCount() const {
    // Rounded, so a length of 4.9999 s still counts 150 frames.
    return static_cast<uint64_t>(std::llround(m_Length * frameRate()));
}

void VideoPlayer::Step(float dt) {
    if (m_Preparing) {
        FinishPrepare();
        return;  // the clip plays from the frame after it is ready
    }
    if (!m_Playing || m_Length <= 0) return;
    m_Time += static_cast<double>(dt) * m_Speed;
    // A long step may pass the end several times: with a length of 2, time 6.4 goes to 4.4, 2.4
    // and 0.4, with one loop event each. The guard bounds this for very short clips.
    for (int guard = 0; m_Time + 1e-6 >= m_Length && guard < 1000; ++guard) {
        if (m_Loop) {
            m_Time -= m_Length;
            // The tolerance lets a loop begin just before the end, which would leave a tiny
            // negative time.
            if (m_Time < 0) m_Time = 0;
            if (m_Audio && m_Sound) {
                m_Audio->Stop();
                m_Audio->Play();
                m_Audio->SetTime(float(m_Time));
            }
            m_OnLoopPoint.Invoke(this);
            // The handler paused or stopped the player, so no further loop or picture is due.
            if (!m_Playing) return;
        } else {
            m_Time = m_Length;
            // Cleared before the event, so a handler can start playback again; nothing is changed
            // after it returns.
            m_Playing = false;
            if (m_Audio) m_Audio->Stop();
            ShowFrameAt(m_Time);
            m_OnLoopPoint.Invoke(this);
            return;
        }
    }
    ShowFrameAt(m_Time);
}

void VideoPlayer::Update() {
    Step(Time::deltaTime());
    // Its frames come on time, still stretches of the film included.
    if (m_Playing || m_Preparing) FrameWake::WantNextFrame();
}

}  // namespace Engine
