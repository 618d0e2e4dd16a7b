/*
 * Renders a story clip into a texture that the video player writes and a RawImage shows; Play sets
 * up both ends before it starts the clip, and Hide detaches both again and deactivates the object.
 */
#include "story/StoryVideoPlayer.h"

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace DrelkGame {

void StoryVideoPlayer::Reflect(Engine::FieldVisitor& v) {
    v.Field("videoImage", videoImage);
}

void StoryVideoPlayer::Awake() {
    m_Player = GetComponent<Engine::VideoPlayer>();
    if (!m_Player) m_Player = gameObject()->AddComponent<Engine::VideoPlayer>();
    m_Player->SetPlayOnAwake(false);
    Engine::Transform* t = videoImage.empty() ? transform() : transform()->Find(videoImage);
    m_Image = t ? t->gameObject()->GetComponent<Engine::RawImage>() : nullptr;
}

void StoryVideoPlayer::Play(const std::string& clip, bool hasVolumn) {
    // Play may come before Awake has run, so the parts are looked up on demand. Without a RawImage
    // the clip still plays, into a texture that nothing here displays.
    if (!m_Player) Awake();
    auto target = std::make_shared<Engine::RenderTexture>(kWidth, kHeight);
    m_Player->SetTargetTexture(target);
    if (m_Image) m_Image->SetTexture(target);
    gameObject()->SetActive(true);
    m_Player->SetSource(Engine::VideoSource::Url);
    m_Player->SetUrl(clip);
    m_Player->SetDirectAudioMute(0, !hasVolumn);
    m_Player->Play();
}

void StoryVideoPlayer::Hide() {
    if (!m_Player) return;
    m_Player->SetUrl("");
    m_Player->Stop();
    m_Player->SetTargetTexture(nullptr);
    if (m_Image) m_Image->SetTexture(nullptr);
    gameObject()->SetActive(false);
}

}  // namespace DrelkGame
