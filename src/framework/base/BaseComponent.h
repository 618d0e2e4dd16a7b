#pragma once
// Frame rate, game speed and pause, running in the background, where resources load from, the
// language used in editor runs, and which log helper the framework logs through. Settings made
// before the component wakes are applied when it wakes; later ones at once.
#include <string>

#include "framework/core/FrameworkComponent.h"
#include "framework/localization/Language.h"

namespace Framework {

enum class ResourceLoadMode { BuiltinResources = 0, Bundles = 1, Editor = 2 };

class BaseComponent : public FrameworkComponent {
  public:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int fps);

    float GameSpeed() const { return m_GameSpeed; }
    // Negative speeds count as 0 (paused).
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }
    // Pausing remembers the speed; resuming restores it. Each does nothing in the state it makes.
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool on);

    ResourceLoadMode LoadMode() const { return m_LoadMode; }
    void SetLoadMode(ResourceLoadMode mode) { m_LoadMode = mode; }
    bool IsBundleLoadMode() const { return m_LoadMode == ResourceLoadMode::Bundles; }
    Language EditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(Language language) { m_EditorLanguage = language; }

    const std::string& LogHelperTypeName() const { return m_LogHelperTypeName; }
    // Installs the registered helper of that name (see Framework::Log::RegisterHelper).
    bool SetLogHelperTypeName(const std::string& typeName);

  private:
    int m_FrameRate = 45;
    float m_GameSpeed = 1.0f;
    float m_GameSpeedBeforePause = 1.0f;
    bool m_RunInBackground = true;
    ResourceLoadMode m_LoadMode = ResourceLoadMode::BuiltinResources;
    Language m_EditorLanguage = Language::Unspecified;
    std::string m_LogHelperTypeName = "DefaultLogHelper";
    bool m_Awake = false;
};

}  // namespace Framework
