#pragma once
// The in-game debugger window is not built; the component keeps its place and its one switch,
// whether the window is shown, so code that toggles it has something to talk to.
#include "framework/core/FrameworkComponent.h"

namespace Framework {

class DebuggerComponent : public FrameworkComponent {
  public:
    bool WantsUpdates() const override { return false; }
    bool ActiveWindow() const { return m_ActiveWindow; }
    void SetActiveWindow(bool on) { m_ActiveWindow = on; }

  private:
    bool m_ActiveWindow = false;
};

}  // namespace Framework
