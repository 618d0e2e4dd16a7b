#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"

namespace Engine {

void Application::NotifyPause(bool paused) {
    if (s_Paused == paused) return;
    s_Paused = paused;
    Runtime::BroadcastPause(paused);
    // A paused app may be killed without warning; keep what the game has set so far.
    if (paused) Preferences::Save();
}

void Application::NotifyFocus(bool focused) {
    if (s_Focused == focused) return;
    s_Focused = focused;
    Runtime::BroadcastFocus(focused);
}

void Application::Quit() {
    if (s_QuitRequested) return;
    s_QuitRequested = true;
    Runtime::BroadcastQuit();
    Preferences::Save();
}

}  // namespace Engine
