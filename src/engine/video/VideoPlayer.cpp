#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"
#include "engine/time/Time.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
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

bool VideoPlayer::LoadClipTable(const std::string& path) {
    fs::path p(path);
    if (p.is_relative()) p = fs::path(Application::dataPath()) / p;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(p.string(), bytes)) {
        Log::Error(Str("video clip table ", path, ": file not found"));
        return false;
    }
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
    Stop();
}

void VideoPlayer::SetUrl(const std::string& url) {
    m_Url = url;
    m_Source = VideoSource::Url;
    Stop();
}

void VideoPlayer::OnEnable() {
    if (m_PlayOnAwake && (m_Source == VideoSource::Url ? !m_Url.empty() : !m_Clip.empty())) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Fail(const std::string& message) {
    m_Preparing = m_PlayWhenPrepared = false;
    Log::Error(Str("video player on ", name(), ": ", message));
    m_OnError.Invoke(this, message);
}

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
        len = ClipLengthOf(fs::path(file).filename().string());
        if (len < 0) len = ClipLengthOf(fs::path(file).stem().string());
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
    if (len <= 0) len = m_ClipLength > 0 ? m_ClipLength : 5.0;
    m_Length = len;
    m_Prepared = true;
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
        m_PlayWhenPrepared = true;
        Prepare();
        return;
    }
    m_Playing = true;
    if (!m_Started) {
        m_Started = true;
        m_OnStarted.Invoke(this);
    }
}

void VideoPlayer::Pause() {
    if (!m_Prepared) {
        m_PlayWhenPrepared = false;
        return;
    }
    m_Playing = false;
    m_Started = true;
}

void VideoPlayer::Stop() {
    m_Preparing = m_Prepared = m_Playing = m_Started = m_PlayWhenPrepared = false;
    m_Time = 0;
}

void VideoPlayer::SetTime(double t) {
    if (t < 0) t = 0;
    m_Time = m_Length > 0 ? std::min(t, m_Length) : t;
}

int64_t VideoPlayer::frame() const {
    return m_Prepared ? static_cast<int64_t>(std::floor(m_Time * frameRate())) : -1;
}

uint64_t VideoPlayer::frameCount() const {
    return static_cast<uint64_t>(std::llround(m_Length * frameRate()));
}

void VideoPlayer::Step(float dt) {
    if (m_Preparing) {
        FinishPrepare();
        return;  // the clip plays from the frame after it is ready
    }
    if (!m_Playing || m_Length <= 0) return;
    m_Time += static_cast<double>(dt) * m_Speed;
    for (int guard = 0; m_Time + 1e-6 >= m_Length && guard < 1000; ++guard) {
        if (m_Loop) {
            m_Time -= m_Length;
            if (m_Time < 0) m_Time = 0;
            m_OnLoopPoint.Invoke(this);
            if (!m_Playing) return;
        } else {
            m_Time = m_Length;
            m_Playing = false;
            m_OnLoopPoint.Invoke(this);
            return;
        }
    }
}

void VideoPlayer::Update() {
    Step(Time::deltaTime());
}

}  // namespace Engine
