/*
 * Runs one session of the executable, from the command line to the exit code. Options and a script
 * file are parsed before anything starts, so bad input returns 2 without touching the engine.
 * Paths, log, clock and preferences come up next, then the display, then the game, and one of five
 * run modes drives the frames. A failed boot goes through the same teardown as a finished run.
 * Code 1 means that the boot, the script or the final screenshot failed; 2 means bad arguments, an
 * unusable script or save folder.
 */
#include "app/driver/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/driver/DriverHooks.h"
#include "app/driver/DriverOptions.h"
#include "app/driver/GameBoot.h"
#include "app/driver/ScriptReader.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "match/board/TileDealer.h"

namespace DrelkGame {
namespace {

// Changing this number changes the boards that headless runs deal, and so breaks scripts that rely
// on a given board.
constexpr uint32_t kHeadlessDealSeed = 20260101u;

// Reads the environment only, where a variable that is set but empty counts as none. A window that
// still fails to open is dealt with after Display::Open.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// An empty file succeeds with an empty string: inserting nothing sets the fail bit on ss, which is
// not checked.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}
}  // namespace

int Driver::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    DriverOptions opt;
    std::string error;
    if (!ParseDriverOptions(args, opt, error)) {
        std::cerr << "drelk: " << error << "\n" << DriverUsage();
        return 2;
    }
    if (opt.help) {
        std::cout << DriverUsage();
        return 0;
    }
    std::vector<ScriptCommand> script;
    // A dash puts off parsing until the lines arrive, so a bad line shows up in mid-run, while a
    // script file is refused whole before the game starts.
    const bool scriptFromStdin = opt.scriptFile == "-";
    if (!opt.scriptFile.empty() && !scriptFromStdin) {
        std::string text;
        if (!ReadFile(opt.scriptFile, text)) {
            std::cerr << "drelk: cannot read script " << opt.scriptFile << "\n";
            return 2;
        }
        if (!ParseScript(text, script, error)) {
            std::cerr << "drelk: " << opt.scriptFile << ": " << error << "\n";
            return 2;
        }
    }

    // Paths, log, clock.
    Engine::Application::SetDataPath(opt.dataDir.empty() ? Engine::Application::DefaultDataPath(argv[0])
                                                         : opt.dataDir);
    std::string save = opt.saveDir.empty() ? Engine::Application::DefaultPersistentPath() : opt.saveDir;
    if (!Engine::Application::SetPersistentDataPath(save)) {
        std::cerr << "drelk: cannot use save folder " << save << "\n";
        return 2;
    }
    // The log waits for the save folder to be accepted, because its default place is inside that
    // folder.
    Engine::Log::SetStderr(opt.logToStderr);
    if (!opt.logFile.empty())
        Engine::Log::OpenFileAt(opt.logFile);
    else
        Engine::Log::OpenFile(save + "/logs");

    bool headless = opt.headless;
    if (!headless && !HasDisplay()) {
        Engine::Log::Info("no display found; running headless");
        headless = true;
    }
    Engine::Application::SetHeadless(headless);
    if (headless) {
        // The manual clock counts microseconds: a --clock one minute after the epoch parses to 60
        // and starts it at 60000000. Without --clock, the present time is cut to a whole second.
        int64_t start = opt.clockUtc ? *opt.clockUtc : Engine::SystemClock().UtcMicros() / 1000000;
        Engine::SetCurrentClock(std::make_shared<Engine::ManualClock>(start * 1000000));
    } else {
        if (opt.clockUtc)
            Engine::Log::Warning("--clock is only used headless; the window runs on the system clock");
        Engine::SetCurrentClock(std::make_shared<Engine::SystemClock>());
    }
    // Headless runs repeat: the same entries deal the same boards, as the manual clock repeats time.
    if (headless) DrelkGame::TileDealer::SetStreamSeed(kHeadlessDealSeed);
    Engine::Runtime::SetManualStep(opt.fixedDt);
    Engine::Runtime::Reset();
    Engine::Log::Info(Engine::Str("drelk ", Engine::Application::version(), " starting ",
                                  headless ? "headless" : "in a window", "; data ",
                                  Engine::Application::dataPath(), ", save ", save, ", clock ",
                                  Engine::WallClock::FormatIso8601Utc(Engine::WallClock::UtcNowSeconds())));
    Engine::Preferences::Open(save);
    // The log may be in the folder that cannot be written, so the reason goes to stderr as well.
    if (auto db = Engine::Preferences::Database(); db && !db->Problem().empty())
        std::cerr << "drelk: " << db->Problem() << std::endl;
    // The display comes before the game so its input step runs ahead of the UI's.
    // The editor is a desktop tool: a wide window for its grid and controls.
    const int width = opt.editor && !opt.windowWidth ? 1600 : opt.windowWidth;
    // --window sets both sizes or neither, so the editor gets either 1600x1000 or exactly what was
    // asked for. Outside the editor a 0 is passed on.
    const int height = opt.editor && !opt.windowHeight ? 1000 : opt.windowHeight;
    if (opt.editor) Engine::Window::SetFrameAspect(width, height);
    bool window = Engine::Display::Open(headless, width, height, opt.editor ? "Drelk level editor" : "Drelk");
    // With no window there is nobody to ask for a quit, so the flag moves the mode choice below
    // from the endless loop to the 100-frame run. The clock chosen above stays.
    if (!window && !headless) Engine::Application::SetHeadless(true);
    // The rectangle's y starts at the bottom edge. Insets 132,102 on a 450x975 screen give y 102
    // and height 741; insets taller than the screen give height 0.
    if (opt.safeTop || opt.safeBottom) {
        const int w = Engine::Screen::width(), h = Engine::Screen::height();
        Engine::Screen::SetSafeArea(Engine::Rect(0, float(opt.safeBottom), float(w),
                                                 float(std::max(0, h - opt.safeTop - opt.safeBottom))));
    }
    // Set here and not in GameBoot, so it also works in the editor, where Boot returns before
    // installing its own hooks.
    DriverHooks::Get().screenshot = [](const std::string& path) {
        return Engine::Display::SaveScreenshot(path);
    };

    int code = 0;
    // The first match wins, so --frames is ignored beside a script. A script file that yields no
    // commands falls through to the frame modes.
    if (!GameBoot::Boot(opt)) {
        std::cout << "error: the game failed to start (see the log)" << std::endl;
        code = 1;
    } else if (scriptFromStdin) {
        ScriptRunner runner(std::cout);
        bool badLine = false;
        // A line that does not parse gives 2, as it would in a script file; any other failure
        // gives 1.
        if (!runner.RunStream(std::cin, badLine)) code = badLine ? 2 : 1;
    } else if (!script.empty()) {
        ScriptRunner runner(std::cout);
        // Whatever a command meets, the game still shuts down below and saves.
        try {
            if (!runner.Run(script)) code = 1;
        } catch (const std::exception& e) {
            std::cout << "error: the script stopped: " << e.what() << std::endl;
            Engine::Log::Error(Engine::Str("driver: the script stopped: ", e.what()));
            code = 1;
        }
    } else if (opt.frames) {
        Engine::Runtime::RunFrames(*opt.frames);
    } else if (Engine::Application::isHeadless()) {
        Engine::Runtime::RunFrames(100);
    } else {
        while (!Engine::Application::quitRequested()) Engine::Runtime::Frame();
    }

    // Taken before the teardown, while the display is still open, and skipped after a failure so
    // that the first error code stands.
    if (code == 0 && !opt.screenshotFile.empty()) {
        ScriptRunner runner(std::cout);
        if (!runner.Execute({0, "screenshot", {opt.screenshotFile}})) code = 1;
    }
    // The game goes down while the preferences are still open, so that its last save can reach
    // them. The log closes last to record the exit code.
    Engine::Application::Quit();
    GameBoot::Shutdown();
    Engine::Display::Close();
    Engine::Preferences::Close();
    Engine::Runtime::Reset();
    Engine::Log::Info(Engine::Str("drelk stopped with code ", code));
    Engine::Log::CloseFile();
    return code;
}

}  // namespace DrelkGame
