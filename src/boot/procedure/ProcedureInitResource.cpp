#include "boot/procedure/ProcedureInitResource.h"

#include "boot/entry/GameEntry.h"
#include "boot/procedure/ProcedurePreload.h"
#include "engine/log/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "net/ResBundleInfoStore.h"

namespace DrelkGame {

namespace {
std::string Join(std::string folder, const std::string& name) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name;
}
}  // namespace

bool ProcedureInitResource::CheckIfUseLocalVersion(const std::string& bundleName) {
    Framework::ResourceComponent* resource = GameEntry::Resource();
    int shipped = resource ? resource->ShippedVersion(bundleName) : -1;
    return ResBundleInfoStore::Instance().GetLocalVersion(bundleName) < shipped;
}

std::string ProcedureInitResource::RelationFilePath() {
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (!resource) return {};
    return Join(CheckIfUseLocalVersion(kRelationFile) ? resource->ReadOnlyPath() : resource->ReadWritePath(),
                kRelationFile);
}

void ProcedureInitResource::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    ++m_Visit;
    m_InitCompleted = false;
    m_WaitSeconds = 0.0f;
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (!resource) {
        Engine::Log::Error("ProcedureInitResource: no resource component; going on with the shipped files");
        m_InitCompleted = true;
        return;
    }
    // The relation file is the resource manager's list of updatable files.
    resource->Manager().SetVersionListName(kRelationFile);
    int visit = m_Visit;
    resource->InitResources("file://" + RelationFilePath(), &ProcedureInitResource::CheckIfUseLocalVersion,
                            [this, visit] {
                                if (visit == m_Visit) m_InitCompleted = true;
                            });
}

void ProcedureInitResource::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    ++m_Visit;
    ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureInitResource::OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (!m_InitCompleted) {
        m_WaitSeconds += realElapsed;
        if (m_WaitSeconds < kInitTimeoutSeconds) return;
        Engine::Log::Error(Engine::Str("ProcedureInitResource: the resource manager did not answer within ",
                                       kInitTimeoutSeconds, " s; going on"));
        ++m_Visit;
    }
    ChangeState<ProcedurePreload>(owner);
}

}  // namespace DrelkGame
