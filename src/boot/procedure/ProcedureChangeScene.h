#pragma once
// Every scene change passes through here: the old scenes unload, the target loads (after the
// unloads when it is one of them), the music changes when the target's differs, and then the
// target's procedure is entered.
//
// A change cannot strand the player: a target that fails to load, or has not answered within the
// time-out, is tried once more and then given up for the home scene; an id with no scene row or
// no procedure goes home too; an unload that never answers stops being waited for.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "boot/procedure/ProcedureBase.h"
#include "framework/event/EventComponent.h"

namespace DrelkGame {

class DRScene;

class ProcedureChangeScene : public ProcedureBase {
  public:
    static constexpr int kMaxLoadAttempts = 2;
    // Real seconds a scene load or unload may go unanswered.
    static constexpr float kAnswerTimeoutSeconds = 15.0f;

    bool UseNativeDialog() const override { return false; }

    bool IsLoadSceneCompleted() const { return m_IsLoadSceneCompleted; }
    bool IsUnloadSceneCompleted() const;
    // The scene asset being loaded.
    const std::string& TargetSceneAsset() const { return m_TargetSceneAsset; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

  private:
    // Looks up the target and starts its load; false when there is nothing to load.
    bool BeginTarget(int32_t sceneId);
    void LoadTarget();
    void OnTargetFailed(const std::string& why);
    // Gives up the target and heads for the home scene instead; false when the target was home.
    bool RetargetHome(const std::string& why);
    void Subscribe();
    void Unsubscribe();

    bool m_IsLoadSceneCompleted = false;
    std::map<std::string, bool> m_IsUnloadSceneCompletedMap;
    bool m_UnloadSameScene = false;
    std::string m_SceneNameIfUnloadSameScene;
    int32_t m_BackgroundMusicId = 0;
    std::vector<std::string> loadedSceneAssetNames;  // design name
    const DRScene* drScene = nullptr;                // design name

    std::string m_TargetSceneAsset;
    int m_LoadAttempts = 0;
    bool m_Loading = false;
    bool m_Stuck = false;
    float m_LoadWaited = 0.0f;
    float m_UnloadWaited = 0.0f;
    std::vector<std::pair<int, Framework::EventComponent::Token>> m_Subscriptions;
};

}  // namespace DrelkGame
