/*
 * Starts SDL's core, video, audio and font parts on demand, with one shared set of flags recording
 * what runs and what failed. The optional parts bring up the core first, and a failure of their
 * own sticks, so later calls return false without retrying or logging again.
 */
#include "engine/render/SdlInit.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/log/Log.h"

namespace Engine {

namespace {
struct State {
    bool core = false, video = false, audio = false, ttf = false;
    // The core has no such flag: after a failed SDL_Init the next call, through any part, tries
    // and logs again.
    bool videoFailed = false, audioFailed = false, ttfFailed = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool SdlInit::EnsureCore() {
    if (S().core) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game decides what a signal means
    if (SDL_Init(0) != 0) {
        Log::Error(Str("SDL could not start: ", SDL_GetError()));
        return false;
    }
    S().core = true;
    return true;
}

bool SdlInit::EnsureVideo() {
    if (S().video) return true;
    if (S().videoFailed || !EnsureCore()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        S().videoFailed = true;
        Log::Warning(Str("no display for a window (", SDL_GetError(), ")"));
        return false;
    }
    S().video = true;
    return true;
}

bool SdlInit::EnsureAudio() {
    if (S().audio) return true;
    if (S().audioFailed || !EnsureCore()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        S().audioFailed = true;
        Log::Warning(Str("no audio device (", SDL_GetError(), "); sound stays silent"));
        return false;
    }
    S().audio = true;
    return true;
}

bool SdlInit::EnsureTtf() {
    if (S().ttf) return true;
    if (S().ttfFailed || !EnsureCore()) return false;
    if (TTF_Init() != 0) {
        S().ttfFailed = true;
        Log::Error(Str("font library could not start: ", TTF_GetError()));
        return false;
    }
    S().ttf = true;
    return true;
}

void SdlInit::Shutdown() {
    State& s = S();
    // The parts stop before SDL_Quit, since they were started on top of the core.
    if (s.ttf) TTF_Quit();
    if (s.audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (s.video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (s.core) SDL_Quit();
    // Clears the failure flags too, so a part that failed gets a fresh try.
    s = State{};
}

}  // namespace Engine
