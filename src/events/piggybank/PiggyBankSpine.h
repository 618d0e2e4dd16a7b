#pragma once
// The bank's animations on its picture: "fall" (a coin drops in and the bank squashes, once),
// "fall1" (the full bank shakes with its coins, looped) and "idle" (a slow breath, once). Plays at
// 1.5 times speed where the success cell asks; reports the end of each pass.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace DrelkGame {

class PiggyBankSpine : public Engine::MonoBehaviour {
  public:
    float timeScale = 1.0f;
    std::function<void(const std::string& animation)> onComplete;

    bool WantsUpdates() const override { return false; }
    void OnDestroy() override { m_Playing.Kill(); }

    void SetToSetupPose();
    void ClearTracks();
    void SetAnimation(const std::string& name, bool loop);
    const std::string& Current() const { return m_Current; }

  private:
    Engine::Sequence m_Playing;
    std::string m_Current;
};

}  // namespace DrelkGame
