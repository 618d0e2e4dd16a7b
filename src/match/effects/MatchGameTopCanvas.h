#pragma once
// The top layer of the tile game scene: a settings button that opens a small page with the music,
// sound and vibration toggles. Each toggle shows its "closed" marker while its feature is off and
// writes the same settings as the home screens' settings dialog.
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class MatchGameTopCanvas : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kAtlas = "atlas/MatchTop/";

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    void OnSettingBtnClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnVibrateClick();
    void OnQuitClick();
    void CloseSettingPage();

    // design names
    Engine::GameObject* valueArea = nullptr;
    Engine::GameObject* backBtn = nullptr;
    Engine::GameObject* settingBtn = nullptr;
    Engine::GameObject* settingPage = nullptr;
    Engine::GameObject* settingBlocker = nullptr;
    Engine::GameObject* soundClose = nullptr;
    Engine::GameObject* musicClose = nullptr;
    Engine::GameObject* vibrateClose = nullptr;

  private:
    void Build();
    void ToggleGroup(Engine::GameObject* marker, const char* group);
};

}  // namespace DrelkGame
