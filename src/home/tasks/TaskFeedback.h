#pragma once
// One line of a character's reaction after a task (form 10103): an icon and the line, sliding in
// from below. A press anywhere closes it and then runs the opener's close action. The home page
// opens one per feedback line of a finished task, queued, so they show one after another.
#include <any>
#include <string>

#include "player/model/TaskFeedbackData.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class TaskFeedback : public UGuiForm {
  public:
    static constexpr const char* kContainView = "ContainView";
    static constexpr const char* kContentLab = "ContainView/Content";
    static constexpr const char* kIcon = "ContainView/Icon";
    // Where the icons live: "atlas/HomePage:" + the task row's icon name.
    static constexpr const char* kIconAtlas = "atlas/HomePage:";
    static constexpr const char* kDefaultIcon = "atlas/HomePage:feedback_default";

    TaskFeedbackData viewModel;  // design name

    // The sprite key of an icon name; the default icon for an empty name.
    static std::string IconKey(const std::string& spriteName);
    void OnClickClose();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    bool m_Closing = false;
};

}  // namespace DrelkGame
