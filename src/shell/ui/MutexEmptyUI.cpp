#include "shell/ui/MutexEmptyUI.h"

#include "shell/ui/DialogQueue.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

void MutexEmptyUI::StartMutex(std::function<void()> openAction, std::function<void()> endAction) {
    auto data = std::make_shared<MutexPhaseData>();
    data->openAction = std::move(openAction);
    data->endAction = std::move(endAction);
    Framework::UIComponent* ui = UIExtension::UI();
    const int formId = ToFormId(UIFormType::MutexEmptyUI);
    // The opener drops a second request for a single-instance form that already waits; a phase
    // must not be lost that way, so it joins the queue behind the waiting one.
    DialogQueue* queue = DialogQueue::Find(ui);
    if (queue && queue->GetUIInfoFromCache(formId)) {
        queue->EnqueueUIInfo(formId, std::any(data), false);
        return;
    }
    UIExtension::OpenUIForm(ui, formId, std::any(data), true, false);
}

void MutexEmptyUI::EndMutex() {
    UIExtension::CloseUIForm(UIExtension::UI(), ToFormId(UIFormType::MutexEmptyUI));
}

void MutexEmptyUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    auto* data = std::any_cast<std::shared_ptr<MutexPhaseData>>(&userData);
    mutexData = data ? *data : nullptr;
    // Held here: the open action may end the phase at once, and the close lets go of the data.
    std::shared_ptr<MutexPhaseData> phase = mutexData;
    if (phase && phase->openAction) phase->openAction();
}

void MutexEmptyUI::OnClose(bool isShutdown, const std::any& userData) {
    // Taken first: the phase ends once, and a phase that opens during the close keeps its own data.
    std::shared_ptr<MutexPhaseData> ended = std::move(mutexData);
    mutexData.reset();
    if (ended && ended->endAction && !isShutdown) ended->endAction();
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace DrelkGame
