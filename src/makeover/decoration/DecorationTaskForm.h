#pragma once
// The form the decoration task dialogs share. Every opening counts, so a delay or an animation end
// left over from an earlier opening does nothing in the next one; a dialog closes once an
// opening, and only then runs its opener's confirm.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundations/pool/ChildItemPool.h"
#include "makeover/decoration/DecorationView.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class DRTasks;

class DecorationTaskForm : public UGuiForm {
  protected:
    // Starts a new opening and gives the opener's data; without any, logs `missing` and gives
    // empty data, so the dialog shows nothing rather than failing.
    template <class Data>
    std::shared_ptr<Data> BeginOpening(const std::any& userData, const char* missing) {
        ++m_Opening;
        m_Closed = false;
        if (const auto* given = std::any_cast<std::shared_ptr<Data>>(&userData); given && *given)
            return *given;
        Engine::Log::Error(missing);
        return std::make_shared<Data>();
    }

    // Binds `cells` to the cell template and its container at these paths below the dialog.
    template <class Cell>
    void InitCells(ChildItemPool<Cell>& cells, const std::string& cellPath,
                   const std::string& containerPath) {
        Engine::GameObject* cell = DecorationChild(gameObject(), cellPath);
        Engine::GameObject* container = DecorationChild(gameObject(), containerPath);
        cells.Init(cell ? cell->GetComponent<Cell>() : nullptr, container ? container->transform() : nullptr,
                   false);
    }

    // `action`, made to do nothing once the dialog has been opened anew.
    std::function<void()> InThisOpening(std::function<void()> action);
    // Runs `action` after `seconds`, within this opening.
    void AfterSeconds(float seconds, std::function<void()> action);
    // The end of a played task: its feedback bubble, then `close` (at once without a task); the
    // task's sounds stop and the opener's `closeAction` runs without waiting for the bubble.
    void EndTask(const DRTasks* task, std::function<void()> close, std::function<void()> closeAction);
    // Once an opening: `hide` what the dialog plays, close it, then run the opener's `confirm`.
    void CloseOnce(const std::function<void()>& hide, std::function<void()> confirm);
    bool Closed() const { return m_Closed; }

  private:
    int m_Opening = 0;
    bool m_Closed = false;
};

}  // namespace DrelkGame
