/*
 * Decides in OnUpdate whether start-up goes to the bundle update or straight to resource
 * initialisation. The request, its callbacks and the dialog only report through Complete, and
 * OnUpdate makes the state change from the flags it leaves. A visit number ties each callback to
 * the stay in which it was created.
 */
#include "boot/procedure/ProcedureCheckResources.h"

#include "boot/procedure/ProcedureInitResource.h"
#include "boot/procedure/ProcedureUpdateResources.h"
#include "boot/version/NewVersionDialog.h"
#include "engine/log/Log.h"
#include "foundations/util/UiHelperExtensions.h"
#include "net/NetManager.h"
#include "net/ResBundleInfoStore.h"
#include "net/ResBundleRequest.h"

namespace DrelkGame {

void ProcedureCheckResources::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // For example, a request sent in visit 1 carries 1; leaving raises the number to 2, and an
    // answer that comes later no longer matches and is dropped.
    ++m_Visit;
    m_UpdatableList.clear();
    m_CheckToken = false;
    m_ResourceNeedUpdate = false;
    m_WaitingForDialog = false;
    m_RequestSeconds = 0.0f;
    // With the switch off the check counts as done at once, so the first update moves on without a
    // request.
    m_CheckResourceCompleted = !m_EnableRemoteUpdate;
}

void ProcedureCheckResources::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    ++m_Visit;
    ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureCheckResources::OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    // The token is polled each frame, and m_CheckToken keeps the request to one per visit.
    if (m_EnableRemoteUpdate && !m_CheckToken && !NetManager::GetToken().empty()) {
        m_CheckToken = true;
        RequestResourcesConfig();
    }
    // Time counts only once the request is out, and stands still while the dialog is open, so a
    // slow reader is not timed out.
    if (m_CheckToken && !m_CheckResourceCompleted && !m_WaitingForDialog) {
        m_RequestSeconds += realElapsed;
        if (m_RequestSeconds >= kRequestTimeoutSeconds) {
            Engine::Log::Error(Engine::Str("ProcedureCheckResources: the bundle list did not come within ",
                                           kRequestTimeoutSeconds,
                                           " s; going on with the installed resources"));
            ++m_Visit;  // a late answer changes nothing
            Complete(false);
        }
    }
    if (!m_CheckResourceCompleted) return;
    if (!m_ResourceNeedUpdate) {
        ChangeState<ProcedureInitResource>(owner);
        return;
    }
    // Stored before the state change so that the update procedure can find the list on enter.
    owner.SetData(kUpdatableList, m_UpdatableList);
    ChangeState<ProcedureUpdateResources>(owner);
}

void ProcedureCheckResources::RequestResourcesConfig() {
    int visit = m_Visit;
    ResBundleRequest request;
    NetManager::Post<ResBundleListData>(
        kResourceConfigPath, request.ToJson(), 0, 2.0f,
        [this, visit](const NetResponse<ResBundleListData>& response) {
            if (visit != m_Visit) return;
            if (response.HasData())
                CheckIfResourceNeedUpdate(response.data);
            else
                Complete(false);
        },
        [this, visit](const std::string& error) {
            if (visit != m_Visit) return;
            Engine::Log::Warning(
                Engine::Str("ProcedureCheckResources: no bundle list (", error, "); nothing to update"));
            Complete(false);
        });
}

void ProcedureCheckResources::CheckIfResourceNeedUpdate(const std::optional<ResBundleListData>& data) {
    if (!data) {
        Complete(false);
        return;
    }
    std::vector<ResBundleInfo> updates = ResBundleInfoStore::Instance().GetBundlesToUpdate(data->data);
    // Changed bundles come before the app version: when both are out of date, the update runs and
    // no dialog shows.
    if (!updates.empty()) {
        m_UpdatableList = std::move(updates);
        Complete(true);
        return;
    }
    // Strictly lower: version 12 against a recommended 13 shows the dialog, 13 against 13 does
    // not.
    if (UiHelperExtensions::GetAppVersionNumber() < data->recommended_app_version) {
        // The player may update from the store; closing the dialog goes on with this version.
        m_WaitingForDialog = true;
        int visit = m_Visit;
        NewVersionDialog::ShowForStartUp([this, visit] {
            if (visit != m_Visit) return;
            m_WaitingForDialog = false;
            Complete(false);
        });
        return;
    }
    Complete(false);
}

void ProcedureCheckResources::Complete(bool needUpdate) {
    m_ResourceNeedUpdate = needUpdate;
    // Keeps the list empty whenever no update is due.
    if (!needUpdate) m_UpdatableList.clear();
    m_CheckResourceCompleted = true;
}

}  // namespace DrelkGame
