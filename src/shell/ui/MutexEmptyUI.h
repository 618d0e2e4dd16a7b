#pragma once
// An empty form (10089) that lets code take a turn in the dialog queue without showing a dialog.
// StartMutex requests it like a queued mutex dialog: it opens only when no mutex dialog shows, runs
// the open action, and while it stays open every other queued dialog waits. EndMutex closes it,
// which runs the end action before the next waiting dialog opens.
//
// Phases queue up: a StartMutex while another phase already waits gets a turn of its own after it.
#include <any>
#include <functional>
#include <memory>

#include "shell/ui/MutexPhaseData.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class MutexEmptyUI : public UGuiForm {
  public:
    static void StartMutex(std::function<void()> openAction, std::function<void()> endAction);
    static void EndMutex();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    std::shared_ptr<MutexPhaseData> mutexData;  // design name
};

}  // namespace DrelkGame
