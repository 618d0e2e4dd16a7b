#pragma once
// What the driver and the game open to see frames: a window, or an offscreen surface when
// headless (or when no display can be had). Opening registers two frame hooks: a Render hook that
// collects RenderSources, draws them, shows the frame, waits for the frame rate and then pumps the
// window's events (so the next frame's input step sees them), and an Input hook that pumps again
// (open the display before the UI so this hook runs before the UI's). Headless frames are composed only when
// asked for (screenshots, ReadPixels) unless SetComposeEveryFrame is on, so headless runs pay nothing for
// pictures nobody looks at.
#include <memory>
#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Display {
  public:
    static constexpr int kDefaultWindowWidth = 450, kDefaultWindowHeight = 975;
    static constexpr int kDefaultHeadlessWidth = 562, kDefaultHeadlessHeight = 1218;

    // width/height: the window size (window mode) or the surface size (headless); 0 picks the
    // defaults. A window that cannot open falls back to the headless surface with a log line.
    // Returns true when a real window opened.
    static bool Open(bool headless, int width = 0, int height = 0, const std::string& title = "drelk");
    static void Close();
    static bool isOpen();
    static bool hasWindow();

    // Collects from RenderSources and draws into the frame now; the window shows it.
    static void Present();
    // The frame as last composed (composed now when none has been yet, or when headless).
    static const OffscreenTarget& Frame();
    static std::shared_ptr<Texture2D> ReadPixels();
    // A PNG of what the window shows now; false (and a log line) when it cannot be written.
    static bool SaveScreenshot(const std::string& path);

    static void SetClearColor(Color32 c);
    static void SetComposeEveryFrame(bool on);
    static Renderer& renderer();
    // Frames shown in the window, and frames drawn: a frame whose draw list would draw the same
    // picture as the last one (no graphic, camera or canvas changed) is neither drawn nor shown.
    static int framesPresented();
    static int framesComposed();
    // Whether the window is drawn at half the frame rate or less because the only motion on
    // screen has been small for a while.
    static bool pacedForSmallMotion();
};

}  // namespace Engine
