/*
 * Keeps two lists in step with the framework's UI component: the forms that are showing and the
 * requests that wait. An open writes its entry first and adds the serial id afterwards; closes and
 * cancelled loads take single copies out through RemoveCopy, and Update drops copies that ended
 * without reporting. OpenNextCachedUI moves a waiting request on to UIExtension once nothing
 * blocks it. Entries are erased from plain vectors, so a pointer or iterator into them must not be
 * kept across a call that can change the record.
 */
#include "shell/ui/DialogQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

DialogQueue* DialogQueue::Of(Framework::UIComponent* uiComponent) {
    if (!(uiComponent && uiComponent->IsAlive()) || !uiComponent->gameObject()) return nullptr;
    if (auto* queue = uiComponent->GetComponent<DialogQueue>()) return queue;
    return uiComponent->gameObject()->AddComponent<DialogQueue>();
}

DialogQueue* DialogQueue::Find(Framework::UIComponent* uiComponent) {
    if (!(uiComponent && uiComponent->IsAlive()) || !uiComponent->gameObject()) return nullptr;
    return uiComponent->GetComponent<DialogQueue>();
}

Framework::UIComponent* DialogQueue::Component() const {
    return GetComponent<Framework::UIComponent>();
}

void DialogQueue::AddUIInfo(int uiType, std::any userData) {
    if (GetUIInfo(uiType)) return;
    m_ShowedUIInfo.push_back(SingleUIInfo{uiType, std::move(userData), {}});
}

const DialogQueue::SingleUIInfo* DialogQueue::GetUIInfo(int uiType) const {
    for (const auto& info : m_ShowedUIInfo)
        if (info.uiType == uiType) return &info;
    return nullptr;
}

DialogQueue::SingleUIInfo* DialogQueue::FindShowed(int uiType) {
    for (auto& info : m_ShowedUIInfo)
        if (info.uiType == uiType) return &info;
    return nullptr;
}

const DialogQueue::SingleUIInfo* DialogQueue::GetUIInfoFromCache(int uiType) const {
    for (const auto& info : m_CacheUIInfo)
        if (info.uiType == uiType) return &info;
    return nullptr;
}

void DialogQueue::RemoveUIInfo(int uiType) {
    auto it = std::find_if(m_ShowedUIInfo.begin(), m_ShowedUIInfo.end(),
                           [uiType](const SingleUIInfo& info) { return info.uiType == uiType; });
    if (it != m_ShowedUIInfo.end()) m_ShowedUIInfo.erase(it);
}

void DialogQueue::EnqueueUIInfo(int uiType, std::any userData, bool jumpTheQueue) {
    SingleUIInfo info{uiType, std::move(userData), {}};
    if (jumpTheQueue)
        m_CacheUIInfo.insert(m_CacheUIInfo.begin(), std::move(info));
    else
        m_CacheUIInfo.push_back(std::move(info));
}

int DialogQueue::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                            bool pauseCoveredUIForm, std::any userData, int formId) {
    Framework::UIComponent* ui = Component();
    if (!ui) return 0;
    // Remembers whether this call makes the entry: when a second copy is refused, the entry of the
    // first copy must stay.
    const bool added = GetUIInfo(formId) == nullptr;
    // The data is copied here because the open below moves it away. If the form already has an
    // entry, that entry keeps the data of its first open.
    AddUIInfo(formId, userData);
    // A pooled instance opens inside this call, so its entry must already be there.
    int serialId =
        ui->OpenUIForm(assetName, groupName, priority, pauseCoveredUIForm, std::move(userData), formId);
    if (serialId == 0) {
        if (added) RemoveUIInfo(formId);
        return 0;
    }
    // None when the form already closed again inside its own open.
    if (SingleUIInfo* info = FindShowed(formId)) info->serials.push_back(serialId);
    return serialId;
}

bool DialogQueue::CloseUIForm(Framework::UIForm* form, const std::any& userData) {
    Framework::UIComponent* ui = Component();
    if (!ui || !(form && form->IsAlive())) return false;
    // If the close reports the same serial again through OnUIFormClosing, RemoveCopy finds either
    // no entry or only other copies, and changes nothing.
    RemoveCopy(form->FormId(), form->SerialId());
    return ui->CloseUIForm(form, userData);
}

void DialogQueue::OnUIFormClosing(int formId, int serialId) {
    RemoveCopy(formId, serialId);
}

int DialogQueue::CancelLoadingUIForm(int formId) {
    Framework::UIComponent* ui = Component();
    SingleUIInfo* info = FindShowed(formId);
    if (!ui || !info) return 0;
    // The serials are collected first because RemoveCopy erases from the very list being read and
    // may erase the whole entry, which leaves `info` dangling.
    std::vector<int> loading;
    for (int serialId : info->serials)
        if (ui->IsLoadingUIForm(serialId)) loading.push_back(serialId);
    for (int serialId : loading) {
        RemoveCopy(formId, serialId);
        ui->CloseUIForm(serialId);
    }
    // The queue moves only if the last copy went; a copy that is already open keeps the entry, and
    // with it the form still counts as showing.
    if (!loading.empty() && !GetUIInfo(formId)) OpenNextCachedUI(0);
    return static_cast<int>(loading.size());
}

// Takes one copy off the entry and drops the entry with its last copy. With serials 4 and 7,
// removing 4 leaves 7 and the entry, and removing 7 then drops both. An entry without serials is
// dropped whatever the serial: this is the form that closes inside its own open, before OpenUIForm
// could note its id.
void DialogQueue::RemoveCopy(int formId, int serialId) {
    auto it = std::find_if(m_ShowedUIInfo.begin(), m_ShowedUIInfo.end(),
                           [formId](const SingleUIInfo& info) { return info.uiType == formId; });
    if (it == m_ShowedUIInfo.end()) return;
    auto& serials = it->serials;
    auto copy = std::find(serials.begin(), serials.end(), serialId);
    if (copy != serials.end())
        serials.erase(copy);
    else if (!serials.empty())
        return;  // a form the record never counted; the counted copies still show
    if (serials.empty()) m_ShowedUIInfo.erase(it);
}

void DialogQueue::OpenNextCachedUI(int closedFormId) {
    if (m_CacheUIInfo.empty()) return;
    Framework::UIComponent* ui = Component();
    if (!ui || UIExtension::HasMutexUI(ui)) return;
    const int purchaseSuccess = ToFormId(UIFormType::PurchaseSuccessDialogExp);
    const int seasonPass = ToFormId(UIFormType::VelmoraSeasonUI);
    // An entry of one of these two forms does not block the step that its own close makes. With
    // closedFormId 0, an existing entry of either one blocks.
    if (IsExist(purchaseSuccess) && closedFormId != purchaseSuccess) return;
    if (IsExist(seasonPass) && closedFormId != seasonPass) return;
    // The head leaves the queue before it opens: a form that opens inside the call may already
    // step the queue itself, and must find the next request at the head.
    SingleUIInfo head = std::move(m_CacheUIInfo.front());
    m_CacheUIInfo.erase(m_CacheUIInfo.begin());
    UIExtension::OpenUIForm(ui, head.uiType, std::move(head.userData), false, false);
}

bool DialogQueue::PruneEndedCopies() {
    Framework::UIComponent* ui = Component();
    if (!ui) return false;
    bool removed = false;
    for (auto it = m_ShowedUIInfo.begin(); it != m_ShowedUIInfo.end();) {
        auto& serials = it->serials;
        // An entry without serials has nothing to check against the component, for example while
        // its open is still in progress, so it is left alone.
        if (serials.empty()) {
            ++it;
            continue;
        }
        // A copy has ended when the component neither loads it nor holds it as a form.
        std::erase_if(serials, [ui](int serialId) {
            return !ui->IsLoadingUIForm(serialId) && !ui->HasUIForm(serialId);
        });
        if (serials.empty()) {
            Engine::Log::Debug(
                Engine::Str("UI: form ", it->uiType, " ended without a close (failed or cancelled open)"));
            it = m_ShowedUIInfo.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

void DialogQueue::Update() {
    // However many entries ended since the last frame, the queue is stepped once.
    if (PruneEndedCopies()) OpenNextCachedUI(0);
}

}  // namespace DrelkGame
