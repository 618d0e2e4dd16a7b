/*
 * Stores frame rate, game speed and background running in fields; the setters reach the engine
 * only after Awake, which sends whatever the fields hold by then.
 */
#include "framework/base/BaseComponent.h"

#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "framework/base/Log.h"

namespace Framework {

void BaseComponent::Awake() {
    FrameworkComponent::Awake();
    m_Awake = true;
    Engine::Application::SetTargetFrameRate(m_FrameRate);
    Engine::Time::SetTimeScale(m_GameSpeed);
    Engine::Application::SetRunInBackground(m_RunInBackground);
    if (m_LogHelperTypeName != "DefaultLogHelper") Log::UseHelper(m_LogHelperTypeName);
}

void BaseComponent::SetFrameRate(int fps) {
    m_FrameRate = fps;
    if (m_Awake) Engine::Application::SetTargetFrameRate(fps);
}

void BaseComponent::SetGameSpeed(float speed) {
    m_GameSpeed = speed < 0.0f ? 0.0f : speed;
    if (m_Awake) Engine::Time::SetTimeScale(m_GameSpeed);
}

// The early return protects the saved speed: a second pause would store 0, and resuming would then
// stay at 0.
void BaseComponent::PauseGame() {
    if (IsGamePaused()) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    SetGameSpeed(0.0f);
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) return;
    SetGameSpeed(m_GameSpeedBeforePause);
}

void BaseComponent::ResetNormalGameSpeed() {
    if (IsNormalGameSpeed()) return;
    SetGameSpeed(1.0f);
}

void BaseComponent::SetRunInBackground(bool on) {
    m_RunInBackground = on;
    if (m_Awake) Engine::Application::SetRunInBackground(on);
}

// Installs the helper at once, even before Awake, and keeps the name only on success, so a refused
// name leaves the old setting.
bool BaseComponent::SetLogHelperTypeName(const std::string& typeName) {
    if (!Log::UseHelper(typeName)) return false;
    m_LogHelperTypeName = typeName;
    return true;
}

}  // namespace Framework
