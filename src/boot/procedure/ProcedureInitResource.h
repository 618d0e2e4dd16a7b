#pragma once
// Has the resource manager initialise itself from the bundle relation file (the downloaded copy
// unless the shipped one is newer), then goes to the preload. Should the manager not answer in
// time, the preload starts anyway on the shipped files.
#include <string>

#include "boot/procedure/ProcedureBase.h"

namespace DrelkGame {

class ProcedureInitResource : public ProcedureBase {
  public:
    static constexpr const char* kRelationFile = "AssetsRelation.dat";
    static constexpr float kInitTimeoutSeconds = 10.0f;

    // The stored version of the file is lower than the version shipped with the app.
    static bool CheckIfUseLocalVersion(const std::string& bundleName);
    // The relation file this start-up initialises from.
    static std::string RelationFilePath();

    bool InitCompleted() const { return m_InitCompleted; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

  private:
    bool m_InitCompleted = false;
    float m_WaitSeconds = 0.0f;
    int m_Visit = 0;
};

}  // namespace DrelkGame
