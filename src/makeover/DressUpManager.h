#pragma once
// The home task list's manager, in its small form until the dress-up tasks exist: it records
// that the home list was prepared and which chapter changes were asked for.
#include "engine/log/Log.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class DressUpManager : public Singleton<DressUpManager> {
  public:
    // Prepares the home task list after the preload.
    void Init() { m_Initialized = true; }
    // Loads the next chapter's or task group's task list.
    void SwitchChapterOrTaskGroup(bool isChangeChapter, bool isReachAllEnd) {
        ++m_Switches;
        Engine::Log::Info(Engine::Str("DressUpManager: next ", isChangeChapter ? "chapter" : "task group",
                                      isReachAllEnd ? " (all stories ended)" : ""));
    }

    bool IsInitialized() const { return m_Initialized; }
    int SwitchCount() const { return m_Switches; }

  private:
    bool m_Initialized = false;
    int m_Switches = 0;
};

}  // namespace DrelkGame
