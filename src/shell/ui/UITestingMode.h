#pragma once
// The testers' UI-testing mode. The debug tools' chapter test turns it on for the rest of the run
// (`DebugDialog::UITesting` names this same flag); while it is on, the form opener keeps the task
// feedback, rating prompt and story directory forms shut, the home page and the decoration dialogs
// end their task feedback at once, and the task list locks no look behind a purchase. It lives in
// the shell because those readers sit below the debug tools that set it.
namespace DrelkGame {

struct UITestingMode {
    static inline bool s_On = false;
};

}  // namespace DrelkGame
