#pragma once
// The full-screen story video of a video talk.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class RawImage;
class VideoPlayer;
}  // namespace Engine

namespace DrelkGame {

class StoryVideoPlayer : public Engine::MonoBehaviour {
  public:
    static constexpr int kWidth = 1125;
    static constexpr int kHeight = 2436;

    std::string videoImage = "";  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    // Plays the file at clip; sound on when hasVolumn.
    void Play(const std::string& clip, bool hasVolumn);
    void Hide();

    Engine::VideoPlayer* videoPlayer() const { return m_Player; }  // design name

  private:
    Engine::VideoPlayer* m_Player = nullptr;
    Engine::RawImage* m_Image = nullptr;
};

}  // namespace DrelkGame
