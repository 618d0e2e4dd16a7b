/*
 * Fills a pooled message-dialog record and empties it again, so that a reused instance carries
 * nothing over from its last use.
 */
#include "shell/ui/CommonDialogData.h"

namespace DrelkGame {

CommonDialogData* CommonDialogData::Create(std::string context, std::string confirm,
                                           std::function<void()> confirmEvent, std::string cancel,
                                           std::function<void()> cancelEvent) {
    auto* data = Framework::ReferencePool::Acquire<CommonDialogData>();
    data->m_Context = std::move(context);
    data->m_Confirm = std::move(confirm);
    data->m_ConfirmEvent = std::move(confirmEvent);
    data->m_Cancel = std::move(cancel);
    data->m_CancelEvent = std::move(cancelEvent);
    return data;
}

// Nulling the callbacks also destroys what they captured, so an instance resting in the pool keeps
// none of it alive.
void CommonDialogData::Clear() {
    m_Context.clear();
    m_Confirm.clear();
    m_Cancel.clear();
    m_ConfirmEvent = nullptr;
    m_CancelEvent = nullptr;
}

}  // namespace DrelkGame
