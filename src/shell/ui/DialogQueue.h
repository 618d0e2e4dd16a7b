#pragma once
// What the game adds to the framework's UI component: the record of the forms it opened that are
// still showing (ShowedUIInfo, one entry per form id) and the queue of mutex dialogs waiting for
// their turn (CacheUIInfo, head first). It lives on the UI component's object, so it lasts exactly
// as long as the component.
//
// Every way a form stops showing takes it off the record: a close through CloseUIForm, a close
// by serial id or of all forms (the form's UGuiForm close reports it), and an open that fails or
// a load that is cancelled (found on the next frame). An entry stays while any copy of its form is
// open or loading, so a stale entry can never hold back the queue, and each copy of a
// multi-instance form counts. When an entry goes without a close, the queue is stepped so the
// next waiting dialog still gets its turn.
#include <any>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Framework {
class UIComponent;
class UIForm;
}  // namespace Framework

namespace DrelkGame {

class DialogQueue : public Engine::MonoBehaviour {
  public:
    struct SingleUIInfo {
        int uiType = 0;     // the form id
        std::any userData;  // the open data
        // The serial ids of the copies opened for this entry that may still be open or loading.
        std::vector<int> serials;
    };

    // The queue of the UI component; made on first use. None without a component.
    static DialogQueue* Of(Framework::UIComponent* uiComponent);
    // The same without making one.
    static DialogQueue* Find(Framework::UIComponent* uiComponent);

    const std::vector<SingleUIInfo>& CacheUIInfo() const { return m_CacheUIInfo; }
    const std::vector<SingleUIInfo>& ShowedUIInfo() const { return m_ShowedUIInfo; }

    // Appends a showing entry unless one of that id exists.
    void AddUIInfo(int uiType, std::any userData);
    // The first showing (or waiting) entry of that id; the pointer is good until the next change.
    const SingleUIInfo* GetUIInfo(int uiType) const;
    const SingleUIInfo* GetUIInfoFromCache(int uiType) const;
    void RemoveUIInfo(int uiType);
    bool IsExist(int uiType) const { return GetUIInfo(uiType) != nullptr; }

    // Puts a request into the queue: at the head when it jumps the queue, else at the end. No
    // duplicate test here (the opener makes it).
    void EnqueueUIInfo(int uiType, std::any userData, bool jumpTheQueue);

    // The component's open with a form id: the form is recorded as showing from the request on,
    // then opened. The framework's serial id, 0 when it refused (and the record is undone).
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                   bool pauseCoveredUIForm, std::any userData, int formId);
    // The component's close of a form object: the copy leaves the record, then the form closes.
    bool CloseUIForm(Framework::UIForm* form, const std::any& userData = {});

    // Cancels the copies of `formId` that are still loading; the number cancelled.
    int CancelLoadingUIForm(int formId);

    // A form of `formId` (serial `serialId`) is closing, by whatever path: its copy leaves the
    // record. Called by UGuiForm's close before anything else of it.
    void OnUIFormClosing(int formId, int serialId);

    // The close step, run at the end of every form's close (`closedFormId`; 0 when no form
    // closed): opens the head of the queue when no mutex form, no purchase success dialog and no
    // season pass screen is showing. At most one waiting dialog opens per step.
    void OpenNextCachedUI(int closedFormId);

    void Update() override;

  private:
    Framework::UIComponent* Component() const;
    SingleUIInfo* FindShowed(int uiType);
    void RemoveCopy(int formId, int serialId);
    // Drops copies that are neither open nor loading; true when an entry went.
    bool PruneEndedCopies();

    std::vector<SingleUIInfo> m_CacheUIInfo;
    std::vector<SingleUIInfo> m_ShowedUIInfo;
};

}  // namespace DrelkGame
