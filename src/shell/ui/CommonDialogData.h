#pragma once
// The open data of the common message dialog: a message, a confirm button and, when a cancel
// action is set, a cancel button. Pooled: Create takes one from the framework's reference pool.
#include <functional>
#include <string>

#include "framework/objectpool/ReferencePool.h"

namespace DrelkGame {

class CommonDialogData : public Framework::IReference {
  public:
    static CommonDialogData* Create(std::string context, std::string confirm,
                                    std::function<void()> confirmEvent, std::string cancel,
                                    std::function<void()> cancelEvent);
    void Clear() override;

    const std::string& Context() const { return m_Context; }
    const std::string& Confirm() const { return m_Confirm; }
    const std::string& Cancel() const { return m_Cancel; }
    const std::function<void()>& ConfirmEvent() const { return m_ConfirmEvent; }
    const std::function<void()>& CancelEvent() const { return m_CancelEvent; }

  private:
    std::string m_Context;
    std::string m_Confirm;
    std::string m_Cancel;
    std::function<void()> m_ConfirmEvent;
    std::function<void()> m_CancelEvent;
};

}  // namespace DrelkGame
