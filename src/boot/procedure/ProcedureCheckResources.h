#pragma once
// Asks the game server for the resource bundle list (behind a switch that is off) and compares it
// with the bundles stored on the device; leads to the update when bundles changed, else to the
// resource initialisation. A list request that fails, or has not answered within the time-out,
// counts as nothing to update. When the server recommends a newer app, the new version dialog
// shows, and closing it lets start-up go on with what is installed.
#include <optional>
#include <vector>

#include "boot/procedure/ProcedureBase.h"
#include "net/ResBundleInfo.h"
#include "net/ResBundleListData.h"

namespace DrelkGame {

class ProcedureCheckResources : public ProcedureBase {
  public:
    static constexpr const char* kUpdatableList = "UpdatableList";
    static constexpr const char* kResourceConfigPath = "/a/gb/open/app-resource/config";
    // Real seconds the list request may take before start-up goes on without it.
    static constexpr float kRequestTimeoutSeconds = 10.0f;

    void SetEnableRemoteUpdate(bool enable) { m_EnableRemoteUpdate = enable; }
    bool EnableRemoteUpdate() const { return m_EnableRemoteUpdate; }

    void RequestResourcesConfig();
    void CheckIfResourceNeedUpdate(const std::optional<ResBundleListData>& data);

    bool CheckResourceCompleted() const { return m_CheckResourceCompleted; }
    bool ResourceNeedUpdate() const { return m_ResourceNeedUpdate; }
    bool IsWaitingForNewVersionDialog() const { return m_WaitingForDialog; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

  private:
    void Complete(bool needUpdate);

    bool m_EnableRemoteUpdate = false;
    bool m_CheckToken = false;
    bool m_CheckResourceCompleted = false;
    bool m_ResourceNeedUpdate = false;
    bool m_WaitingForDialog = false;
    float m_RequestSeconds = 0.0f;
    // Answers that arrive after the procedure has left belong to no visit.
    int m_Visit = 0;
    std::vector<ResBundleInfo> m_UpdatableList;
};

}  // namespace DrelkGame
