#include "engine/render/Display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/FrameWake.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/FrameChangeCheck.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Clock.h"
#include "engine/tween/FrameSystems.h"

namespace Engine {

namespace {
struct State {
    bool open = false;
    bool everyFrame = false;
    bool composed = false;
    int inputHook = 0, renderHook = 0;
    int presented = 0, composedCount = 0;
    FrameChangeCheck changes;
    double lastPresent = -1;
    int unchangedFrames = 0;  // in a row, shown nothing new
    Color32 clear{0, 0, 0, 255};
    std::unique_ptr<Window> window;
    OffscreenTarget frame;
    Renderer renderer;
    DrawList list;
    // The parts of the frame drawn since the window last showed it.
    std::vector<IntRect> unshown;
    bool unshownWhole = true;
    // Since when every change on screen has been small, or -1; the last window event count seen.
    double smallSince = -1;
    uint64_t eventsSeen = 0;
    double pumpedAt = -1;  // when a frame last pumped the window's events as it ended
};
State& S() {
    static State s;
    return s;
}

// Collects the frame's draw list and draws it, unless it would draw what the frame already
// shows. True when the frame's pixels changed.
bool Compose() {
    State& s = S();
    if (s.window) s.frame.Resize(s.window->frameWidth(), s.window->frameHeight());
    s.list.Clear();
    RenderSources::Collect(s.list, s.frame.width(), s.frame.height());
    s.composed = true;
    if (!s.changes.Changed(s.list, s.frame.width(), s.frame.height(), s.clear)) return false;
    // Only the part that changed is drawn again: an idle screen with one small motion costs what
    // that motion draws.
    const std::vector<IntRect>& d = s.changes.dirtyRects();
    if (s.changes.dirtyIsWholeFrame())
        s.renderer.Render(s.list, s.frame, s.clear);
    else
        s.renderer.RenderRegions(s.list, s.frame, s.clear, d);
    if (s.changes.dirtyIsWholeFrame()) {
        s.unshownWhole = true;
    } else {
        s.unshown.insert(s.unshown.end(), d.begin(), d.end());
        if (s.unshown.size() > 4 * FrameChangeCheck::kMaxRects) s.unshownWhole = true;  // many frames unshown
    }
    ++s.composedCount;
    return true;
}

// A pump this recent at the end of the last frame makes the next frame's own pump needless.
constexpr double kPumpedJustNow = 0.002;
// Real time, whatever clock the game runs on.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// After this many frames in a row that showed nothing new, the window sleeps between frames; while
// a tween plays, only after this many more (a tween that moves something on screen changes every
// frame or nearly; one off screen or on a value no one draws need not hold the loop at full rate).
constexpr int kQuietFrames = 3, kQuietFramesWhileTweening = 30;
// The longest such sleep: how late a change that no event, timer, tween or wish for the next frame
// announces may show. A countdown's next second is announced: the sleep ends as the clock's second
// turns.
constexpr double kQuietSleep = 0.25;

// A screen whose only motion for a while has been small (a bobbing arrow, a twinkle: each frame's
// change under this share of the frame, moving a fraction of a pixel) is drawn at half the frame
// rate, and once it has waited so for longer (for a tap) at a third; an event or a bigger change
// brings the full rate back at once.
constexpr double kAmbientShare = 0.015, kAmbientAfter = 1.0, kAmbientLongAfter = 3.0;

// Notes whether this frame's change was small, for the pace.
void NoteChange(bool changed, double now) {
    State& s = S();
    bool big = false;
    if (s.window && s.window->eventsHandled() != s.eventsSeen) {
        s.eventsSeen = s.window->eventsHandled();
        big = true;
    }
    if (changed) {
        double area = 0;
        for (const IntRect& d : s.changes.dirtyRects()) area += double(d.x1 - d.x0) * double(d.y1 - d.y0);
        big = big || s.changes.dirtyIsWholeFrame() ||
              area > kAmbientShare * double(s.frame.width()) * double(s.frame.height());
    }
    if (big)
        s.smallSince = -1;
    else if (changed && s.smallSince < 0)
        s.smallSince = now;
}

// How many frames' time a frame takes: 1 at the full rate.
int AmbientDivisor(double now) {
    const State& s = S();
    if (s.smallSince < 0 || now - s.smallSince < kAmbientAfter || Input::touchCount() > 0 ||
        Input::GetMouseButton(0))
        return 1;
    return now - s.smallSince < kAmbientLongAfter ? 2 : 3;
}

// Seconds until the wall clock's next whole second, a little after it so the second has turned.
double SecondsToNextWholeSecond() {
    const int64_t micros = CurrentClock().UtcMicros() % 1000000;
    return double(1000000 - (micros < 0 ? micros + 1000000 : micros)) / 1e6 + 0.002;
}

// How long a quiet window may sleep past its frame (which began `elapsed` seconds ago): until the
// next timer or coroutine step or the clock's next second, and not at all while a finger is down
// (a hold counts in updates), work waits for the next frame, a file is still being read off the
// main thread or a transfer is polled.
double QuietSleep(double elapsed) {
    const State& s = S();
    const bool wished = FrameWake::TakeWish();
    if (wished || s.unchangedFrames < kQuietFrames || Input::touchCount() > 0 || Input::GetMouseButton(0) ||
        MainThreadQueue::Pending() > 0 || BackgroundWork::unfinished() > 0)
        return 0;
    if (s.unchangedFrames < kQuietFramesWhileTweening && TweensPlaying()) return 0;
    return std::min({kQuietSleep, elapsed + SecondsToNextWholeSecond(), SecondsToNextTimer(),
                     CoroutineScheduler::SecondsToNextStep()});
}

// Holds the window to the target frame rate, and while nothing changes sleeps on until an event
// or the next timer; headless frames run back to back.
void Pace() {
    State& s = S();
    int fps = Application::targetFrameRate();
    double now = CurrentClock().MonotonicSeconds();
    if (s.lastPresent >= 0) {
        const int divisor = s.window ? AmbientDivisor(now) : 1;
        const bool ambient = divisor > 1;
        const double frame = fps > 0 ? double(divisor) / fps : 0.0;
        double wait = frame - (now - s.lastPresent);
        if (wait > 0.0005) {
            if (ambient)  // an event ends the wait
                s.window->WaitEvents(wait);
            else
                SDL_Delay(uint32_t(std::lround(wait * 1000.0)));
            now = CurrentClock().MonotonicSeconds();
        }
        double sleep = QuietSleep(now - s.lastPresent) - (now - s.lastPresent);
        if (sleep > 0.001 && s.window) {
            s.window->WaitEvents(sleep);
            now = CurrentClock().MonotonicSeconds();
        }
    }
    s.lastPresent = now;
}
}  // namespace

bool Display::Open(bool headless, int width, int height, const std::string& title) {
    Close();
    State& s = S();
    if (!headless) {
        auto w = std::make_unique<Window>();
        if (w->Open(width > 0 ? width : kDefaultWindowWidth, height > 0 ? height : kDefaultWindowHeight,
                    title)) {
            s.window = std::move(w);
        } else {
            Log::Warning("no window; rendering offscreen instead");
            width = height = 0;
        }
    }
    if (s.window) {
        s.frame.Resize(s.window->frameWidth(), s.window->frameHeight());
        s.inputHook = Runtime::AddHook(FramePhase::Input, [] {
            // The last frame pumped as it ended, moments ago in a running loop: what came since
            // waits for the next frame either way (input is promoted before this hook runs).
            State& st = S();
            if (st.window && SteadySeconds() - st.pumpedAt > kPumpedJustNow) st.window->PumpEvents();
        });
        AudioSystem::OpenDevice();
    } else {
        int w = width > 0 ? width : kDefaultHeadlessWidth, h = height > 0 ? height : kDefaultHeadlessHeight;
        s.frame.Resize(w, h);
        Screen::SetSize(w, h);
    }
    s.renderHook = Runtime::AddHook(FramePhase::Render, [] {
        if (S().window || S().everyFrame)
            Present();
        else
            S().composed = false;  // the picture is out of date; compose when someone asks
    });
    s.open = true;
    return s.window != nullptr;
}

void Display::Close() {
    State& s = S();
    if (!s.open) return;
    if (s.inputHook) Runtime::RemoveHook(s.inputHook);
    if (s.renderHook) Runtime::RemoveHook(s.renderHook);
    s.inputHook = s.renderHook = 0;
    if (s.window) AudioSystem::CloseDevice();
    s.window.reset();
    s.changes.Invalidate();
    s.unshown.clear();
    s.unshownWhole = true;
    s.open = false;
    s.composed = false;
    s.presented = s.composedCount = 0;
    s.lastPresent = -1;
    s.unchangedFrames = 0;
    s.smallSince = -1;
    s.pumpedAt = -1;
}

bool Display::isOpen() {
    return S().open;
}
bool Display::hasWindow() {
    return S().window != nullptr;
}

void Display::Present() {
    State& s = S();
    if (!s.open) return;
    bool changed = Compose();
    if (s.window) {
        // An unchanged frame is not uploaded again unless the window lost what it showed.
        if (changed || s.window->needsRedraw()) {
            s.window->Present(s.frame, s.unshownWhole ? nullptr : &s.unshown);
            s.unshown.clear();
            s.unshownWhole = false;
            ++s.presented;
            s.unchangedFrames = 0;
        } else {
            ++s.unchangedFrames;
        }
        NoteChange(changed, CurrentClock().MonotonicSeconds());
        Pace();
        // Input promotes fed events at the very start of a frame, before any other Input hook,
        // so events are gathered here, after the wait, ready for the next frame.
        s.window->PumpEvents();
        s.pumpedAt = SteadySeconds();
    }
}

const OffscreenTarget& Display::Frame() {
    State& s = S();
    if (s.open && (!s.composed || !s.window)) Compose();
    return s.frame;
}

std::shared_ptr<Texture2D> Display::ReadPixels() {
    return Frame().ToTexture();
}

bool Display::SaveScreenshot(const std::string& path) {
    if (!S().open) {
        Log::Error(Str("screenshot ", path, " failed: no display is open"));
        return false;
    }
    return Frame().SavePng(path);
}

void Display::SetClearColor(Color32 c) {
    S().clear = c;
}
void Display::SetComposeEveryFrame(bool on) {
    S().everyFrame = on;
}
Renderer& Display::renderer() {
    return S().renderer;
}
int Display::framesPresented() {
    return S().presented;
}
int Display::framesComposed() {
    return S().composedCount;
}
bool Display::pacedForSmallMotion() {
    return S().window && AmbientDivisor(CurrentClock().MonotonicSeconds()) > 1;
}

}  // namespace Engine
