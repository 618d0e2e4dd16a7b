#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlInit.h"
#include "engine/render/TextureLoader.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

const Color32 kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

class RenderDisplayTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("drelk-display-" + std::to_string(getpid()));
        fs::create_directories(dir);
        // A red block in the lower-left corner, counting how often it is asked for.
        RenderSources::Register("test", 0, [this](DrawList& out, int w, int h) {
            ++produced;
            lastSize = {float(w), float(h)};
            out.commands.push_back(rendertest::Quad(0, 0, 10, 10, kRed));
        });
    }
    void TearDown() override {
        Display::Close();
        RenderSources::Unregister("test");
        Screen::SetSize(Display::kDefaultHeadlessWidth, Display::kDefaultHeadlessHeight);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir;
    int produced = 0;
    Vector2 lastSize;
};

TEST_F(RenderDisplayTest, HeadlessComposesOnlyWhenAskedAndScreenshotsWhatItShows) {
    EXPECT_FALSE(Display::Open(/*headless=*/true, 100, 200));
    EXPECT_TRUE(Display::isOpen());
    EXPECT_EQ(Screen::width(), 100);
    EXPECT_EQ(Screen::height(), 200);
    Frames(5);
    EXPECT_EQ(produced, 0);  // nobody looked

    std::string path = (dir / "shots" / "home.png").string();
    ASSERT_TRUE(Display::SaveScreenshot(path));
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(lastSize, Vector2(100, 200));
    auto shot = TextureLoader::ReadFile(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 100);
    ASSERT_EQ(shot->height(), 200);
    EXPECT_EQ(shot->GetPixel(5, 5), kRed);  // lower-left of the screen is lower-left of the picture
    EXPECT_EQ(shot->GetPixel(5, 195), kBlack);
    EXPECT_EQ(Display::ReadPixels()->pixels(), shot->pixels());

    Display::SetComposeEveryFrame(true);
    Frames(3);
    EXPECT_EQ(produced, 2 + 3);
    EXPECT_EQ(Display::framesComposed(), 1);  // the same picture every time: drawn once
    float right = 10;
    RenderSources::Register("test", 0, [&](DrawList& out, int, int) {
        out.commands.push_back(rendertest::Quad(0, 0, right, 10, kRed));
    });
    right = 20;  // a graphic moved: drawn again, once
    Frames(2);
    EXPECT_EQ(Display::framesComposed(), 2);
    EXPECT_EQ(Display::ReadPixels()->GetPixel(15, 5), kRed);
    Display::SetComposeEveryFrame(false);

    Display::Close();
    Frames(2);
    EXPECT_EQ(produced, 5);  // hooks are gone
    rendertest::LogCatcher log;
    EXPECT_FALSE(Display::SaveScreenshot(path));
    EXPECT_EQ(log.Count("no display"), 1);
}

TEST_F(RenderDisplayTest, ScreenshotToAnUnwritablePlaceFailsWithALogLine) {
    Display::Open(true, 20, 20);
    fs::path blocker = dir / "file";
    std::ofstream(blocker) << "x";
    rendertest::LogCatcher log;
    EXPECT_FALSE(Display::SaveScreenshot((blocker / "shot.png").string()));
    EXPECT_EQ(log.Count("screenshot"), 1);
}

TEST_F(RenderDisplayTest, WindowWithoutADisplayFallsBackOffscreen) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    SdlInit::Shutdown();
    EXPECT_FALSE(Display::Open(/*headless=*/false, 300, 600));
    EXPECT_TRUE(Display::isOpen());
    EXPECT_FALSE(Display::hasWindow());
    EXPECT_EQ(Screen::width(), Display::kDefaultHeadlessWidth);
    EXPECT_EQ(Display::Frame().pixels()[0], kRed);
    Display::Close();
    SdlInit::Shutdown();
    old ? (void)setenv("SDL_VIDEODRIVER", saved.c_str(), 1) : (void)unsetenv("SDL_VIDEODRIVER");
}

TEST(RenderWindowTest, TheFrameFillsTheWindowUnlessAToolAsksForAnAspect) {
    // The game fits its UI to any shape, a tablet's included: the frame is the whole window.
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{450, 975}, std::pair{1600, 900}}) {
        IntRect r = Window::Letterbox(w, h);
        EXPECT_EQ(std::tie(r.x0, r.y0, r.x1, r.y1), std::make_tuple(0, 0, w, h)) << w << "x" << h;
    }
    Window::SetFrameAspect(Window::kReferenceWidth, Window::kReferenceHeight);
    struct Case {
        int w, h;
        IntRect want;
    };
    const Case cases[] = {
        {1125, 2436, {0, 0, 1125, 2436}},
        {450, 975, {0, 0, 450, 974}},       // a little too tall: one spare row
        {1000, 1000, {269, 0, 731, 1000}},  // wide: bars left and right
        {450, 2000, {0, 513, 450, 1487}},   // tall: bars above and below
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        IntRect r = Window::Letterbox(c.w, c.h);
        EXPECT_EQ(std::tie(r.x0, r.y0, r.x1, r.y1), std::tie(c.want.x0, c.want.y0, c.want.x1, c.want.y1))
            << c.w << "x" << c.h;
    }
    // A tool's wide frame keeps its own shape; the phone's shape comes back when asked.
    Window::SetFrameAspect(1600, 1000);
    IntRect wide = Window::Letterbox(1600, 1200);
    EXPECT_EQ(std::tie(wide.x0, wide.y0, wide.x1, wide.y1), std::make_tuple(0, 100, 1600, 1100));
    Window::SetFrameAspect(Window::kReferenceWidth, Window::kReferenceHeight);
    IntRect phone = Window::Letterbox(1000, 1000);
    EXPECT_EQ(std::tie(phone.x0, phone.x1), std::make_tuple(269, 731));
    Window::SetFrameAspect(0, 0);
    IntRect whole = Window::Letterbox(1000, 1000);
    EXPECT_EQ(std::tie(whole.x0, whole.x1), std::make_tuple(0, 1000));
}

TEST(RenderWindowTest, KeysMapToEngineKeyCodes) {
    const std::pair<int32_t, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (auto [sdl, key] : cases) EXPECT_EQ(Window::MapKey(sdl), key) << sdl;
}

// A real window, its events and its picture. Asked for explicitly, since the display libraries
// keep allocations the leak checker reports:
//   DRELK_WINDOW_TEST=1 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a engine_tests --gtest_filter='*RealWindow*'
TEST_F(RenderDisplayTest, RealWindowMapsPointerAndShowsFrames) {
    if (!std::getenv("DISPLAY") || !std::getenv("DRELK_WINDOW_TEST")) GTEST_SKIP() << "no display asked for";
    SdlInit::Shutdown();
    ASSERT_TRUE(Display::Open(/*headless=*/false, 225, 600));
    IntRect view = Window::Letterbox(225, 600);
    EXPECT_EQ(Screen::width(), view.x1 - view.x0);
    EXPECT_EQ(Screen::height(), view.y1 - view.y0);

    // The X server moves the real pointer as it likes, so positions are checked on a finger.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 100.0f / 225.0f;
    e.tfinger.y = float(view.y1 - 10) / 600.0f;  // ten rows above the frame's bottom edge
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    Frames(1);  // presents, then gathers the events for the next frame
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 100 - view.x0, 1.0);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 10, 1.0);
    EXPECT_GE(Display::framesPresented(), 1);
    EXPECT_EQ(Display::ReadPixels()->GetPixel(5, 5), kRed);
    // An unchanged picture is not uploaded again; a changed one is.
    Frames(5);
    int shown = Display::framesPresented();
    Frames(3);
    EXPECT_LE(Display::framesPresented(), shown + 1);  // at most an expose from the X server
    Display::SetClearColor({0, 0, 255, 255});
    shown = Display::framesPresented();
    Frames(1);
    EXPECT_EQ(Display::framesPresented(), shown + 1);
    Display::SetClearColor(kBlack);

    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
    Display::Close();
    SdlInit::Shutdown();
}

// A small steady motion (a bobbing arrow) is drawn at half the frame rate once it has been the
// only change for a second, at a third after three; an event or a bigger change brings the full
// rate back.
TEST_F(RenderDisplayTest, RealWindowDrawsASmallSteadyMotionAtHalfRate) {
    if (!std::getenv("DISPLAY") || !std::getenv("DRELK_WINDOW_TEST")) GTEST_SKIP() << "no display asked for";
    SdlInit::Shutdown();
    float x = 50;
    bool wide = false;
    RenderSources::Register("moving", 1, [&](DrawList& out, int, int) {
        x += 0.1f;
        out.commands.push_back(rendertest::Quad(x, 100, x + 12, 112, kRed));
        if (wide) out.commands.push_back(rendertest::Quad(0, 0, 200, 500, Color32(0, 0, 255, 255)));
    });
    ASSERT_TRUE(Display::Open(/*headless=*/false, 225, 600));
    Input::Reset();  // no finger left down by an earlier test
    const int fps = Application::targetFrameRate();
    Application::SetTargetFrameRate(60);
    Runtime::SetManualStep(1.0 / 60.0);  // the clock moves a frame's time a frame; the pace waits on top
    auto secondsFor = [this](int frames) {
        const auto start = std::chrono::steady_clock::now();
        Frames(frames);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Frames(3);
    EXPECT_FALSE(Display::pacedForSmallMotion());
    secondsFor(75);  // well over a second at the full rate
    EXPECT_TRUE(Display::pacedForSmallMotion());
    EXPECT_GE(secondsFor(20), 20 / 60.0 * 0.9) << "half the rate: a frame's time more each";
    Frames(100);  // over three seconds of it
    EXPECT_GE(secondsFor(20), 20 * 2 / 60.0 * 0.9) << "a third of the rate: two frames' time more each";

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&e);
    Frames(2);
    EXPECT_FALSE(Display::pacedForSmallMotion()) << "an event wakes the full rate";
    secondsFor(75);
    EXPECT_TRUE(Display::pacedForSmallMotion());
    wide = true;
    Frames(2);
    EXPECT_FALSE(Display::pacedForSmallMotion()) << "a bigger change wakes the full rate";

    Application::SetTargetFrameRate(fps);
    Runtime::SetManualStep(1.0 / 45.0);
    RenderSources::Unregister("moving");
    Display::Close();
    SdlInit::Shutdown();
}

}  // namespace
