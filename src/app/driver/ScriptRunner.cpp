/*
 * Executes driver commands one at a time against the running engine and writes reports and errors
 * to the output stream. Commands arrive as a parsed list or line by line from a stream, and both
 * ways end in one dispatcher that stops the run at the first failure. Nothing moves in the game
 * unless a command runs frames, so input, waits and pauses each step the engine themselves. Taps
 * on a path or a text are first resolved to a screen point and then fed as mouse input, so they
 * take the same way as a tap on raw coordinates.
 */
#include "app/driver/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "app/driver/DriverHooks.h"
#include "app/driver/LayoutCheck.h"
#include "app/driver/Reports.h"
#include "app/driver/TapTargets.h"
#include "app/driver/UntranslatedCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/WorldRenderer.h"
#include "framework/core/Components.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "services/ServiceLocator.h"
#include "services/notifications/NotificationService.h"

namespace DrelkGame {
namespace {
// Finite numbers only: "nan" and "inf" parse as numbers but would make a wait that never ends.
bool ToNumber(const std::string& s, double& v) {
    // The whole string must be used up, so "5s" and an empty string are refused.
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(v);
}
// A missing argument counts as valid and leaves v at the default the caller put there.
bool ToTimeout(const std::vector<std::string>& a, size_t at, double& v) {
    return a.size() <= at || (ToNumber(a[at], v) && v >= 0);
}
// Texts from outside (paths, object names, debug replies) may hold bytes that are not UTF-8; a
// report shows them replaced rather than failing.
std::string Line(const nlohmann::json& report) {
    // An indent of -1 keeps the report on one line, so a reader can take the output line by line.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
// from_chars takes no leading space or plus sign and reports overflow as an error, so "+3" and a
// number too big for int are refused; "-1" parses but fails the range test.
bool ToCount(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= 0;
}
}  // namespace

// Returns false in every case, so a command can report and stop in one return statement.
bool ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& message) {
    m_Out << "error: line " << cmd.line << ": " << cmd.name << ": " << message << std::endl;
    Engine::Log::Error(Engine::Str("script line ", cmd.line, " (", cmd.name, ") failed: ", message));
    return false;
}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (auto& c : commands) {
        if (!Execute(c)) return false;
        // A quit ends the run as a success: the commands after it are skipped and the result is
        // still true.
        if (m_Quit || Engine::Application::quitRequested()) break;
    }
    return true;
}

// Runs each line before reading the next, so whoever writes the stream can choose a command from
// the previous one's output. badLine tells a line that could not be split from a command that
// failed, as both return false.
bool ScriptRunner::RunStream(std::istream& in, bool& badLine) {
    badLine = false;
    std::string line, error;
    int n = 0;
    // The quit tests come before getline; the other way round, a finished run would block waiting
    // for one more line.
    while (!m_Quit && !Engine::Application::quitRequested() && std::getline(in, line)) {
        ScriptCommand cmd;
        bool isCommand = false;
        if (!ParseScriptLine(line, ++n, cmd, isCommand, error)) {
            m_Out << "error: " << error << std::endl;
            Engine::Log::Error("script from standard input: " + error);
            badLine = true;
            return false;
        }
        if (isCommand && !Execute(cmd)) return false;
        m_Out.flush();
    }
    return true;
}

// Steps frames until done() holds. The condition is tested before the clock, so a timeout of 0
// still succeeds when it already holds, and a condition met by the last frame wins over the
// timeout. Unscaled time keeps the limit working while the game's time scale is 0.
bool ScriptRunner::RunUntil(const ScriptCommand& cmd, double timeout, const std::function<bool()>& done,
                            const std::string& what) {
    double start = Engine::Time::unscaledTimeAsDouble();
    while (!done()) {
        if (Engine::Time::unscaledTimeAsDouble() - start >= timeout)
            return Fail(cmd, Engine::Str("timed out after ", timeout, " s waiting for ", what));
        if (Engine::Application::quitRequested()) return Fail(cmd, "the game quit while waiting for " + what);
        Engine::Runtime::Frame();
    }
    return true;
}

bool ScriptRunner::WaitForNetIdle(double realSeconds) {
    // Answers come on wall time while headless frames run on the manual clock, so this waits on
    // the wall clock; an answer is handed over on the frame after its transfer ends.
    auto* web = Framework::Components::Get<Framework::WebRequestComponent>();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    int quiet = 0;
    // Three idle frames in a row are needed, because an answer handed over in one frame may start
    // another request. With idle, idle, busy the count goes 1, 2, 0 and starts again. Without a
    // web component every frame counts as idle.
    while (quiet < 3) {
        if (std::chrono::steady_clock::now() > end || Engine::Application::quitRequested()) return false;
        Engine::Runtime::Frame();
        const bool busy = web && (web->WorkingAgentCount() > 0 || web->WaitingTaskCount() > 0);
        quiet = busy ? 0 : quiet + 1;
        // Gives the transfer some wall time instead of spinning through frames.
        if (busy) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Finds the screen point at the middle of an object, returning false when no camera can supply
// one. Objects with a RectTransform use their rect; others use world bounds and a search through
// the cameras.
bool ScriptRunner::ScreenCentre(Engine::GameObject* go, Engine::Vector2& p) {
    if (auto* rt = go->rectTransform()) {
        Engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 are diagonal opposites, so their average is the centre even of a rotated
        // rect: (100, 50) and (300, 90) give (200, 70).
        Engine::Vector3 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, (c[0].z + c[2].z) / 2};
        // Screen canvases lay out in screen pixels; a world-space canvas goes through its camera.
        Engine::Canvas* canvas = go->GetComponentInParent<Engine::Canvas>();
        Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        if (root) {
            Engine::Camera* cam =
                root->renderMode() == Engine::RenderMode::WorldSpace ? root->worldCamera() : nullptr;
            p = Engine::RectTransformUtility::WorldToScreenPoint(cam, mid);
            // A null camera is right for a screen canvas, but a world-space canvas without one has
            // no screen point to offer.
            return root->renderMode() != Engine::RenderMode::WorldSpace || cam;
        }
        p = {mid.x, mid.y};
        return true;
    }
    // A world object: the middle of what a finger would touch (its collider, else what draws it),
    // through the topmost screen camera that shows it.
    Engine::Vector3 mid = go->transform()->position();
    if (auto* col = go->GetComponent<Engine::Collider2D>(); col && col->isActiveAndEnabled())
        mid = col->bounds().center;
    else if (auto* r = go->GetComponent<Engine::WorldRenderer>(); r && r->isActiveAndEnabled())
        mid = r->bounds().center;
    auto cams = Engine::Camera::allCameras();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        Engine::Camera* cam = *it;
        // A camera that draws into a texture has no place of its own on the screen, so its
        // coordinates would be no use for a tap.
        if (cam->targetTexture() || cam->Culls(go)) continue;
        Engine::Vector3 s = cam->WorldToScreenPoint(mid);
        // A point behind a perspective camera still projects to some x and y, so depth has to rule
        // it out.
        if (!cam->orthographic() && s.z <= 0) continue;
        if (!cam->pixelRect().Contains({s.x, s.y})) continue;
        p = {s.x, s.y};
        return true;
    }
    return false;
}

// Press and release go into separate frames, so the game gets a frame with the button down and
// another with it up. The move comes first so that the pointer is already at p when the press
// arrives.
void ScriptRunner::TapAt(Engine::Vector2 p) {
    Engine::Input::FeedMouseMove(p);
    Engine::Input::FeedMouseButton(0, true, p);
    Engine::Runtime::Frame();
    Engine::Input::FeedMouseButton(0, false, p);
    Engine::Runtime::Frame();
}

// Matches the command by name, checks its arguments before acting, and returns false only through
// Fail. Waits hand their own result straight back; the other branches fall through to the final
// true.
bool ScriptRunner::Execute(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    auto wantArgs = [&](size_t lo, size_t hi) { return a.size() >= lo && a.size() <= hi; };
    if (cmd.name == "frames") {
        int n = 0;
        if (!wantArgs(1, 1) || !ToCount(a[0], n)) return Fail(cmd, "wants a frame count");
        Engine::Runtime::RunFrames(n);
    } else if (cmd.name == "seconds") {
        double s = 0;
        if (!wantArgs(1, 1) || !ToNumber(a[0], s) || s < 0)
            return Fail(cmd, "wants 0 or more finite seconds");
        // Game seconds: with time scale 0 this could never end, so real time caps it.
        double startGame = Engine::Time::timeAsDouble(), startReal = Engine::Time::unscaledTimeAsDouble();
        // The small slack stops rounding in the summed frame times from costing an extra frame.
        // The cap is four times the wait plus one second: "seconds 2" gives up after 9 unscaled
        // seconds, and reaching the cap is not a failure.
        while (Engine::Time::timeAsDouble() - startGame < s - 1e-9 &&
               Engine::Time::unscaledTimeAsDouble() - startReal < s * 4 + 1 &&
               !Engine::Application::quitRequested())
            Engine::Runtime::Frame();
    } else if (cmd.name == "quit") {
        m_Quit = true;
    } else if (cmd.name == "until") {
        double t = 30;
        if (!wantArgs(1, 2) || !ToTimeout(a, 1, t))
            return Fail(cmd, "wants PATH [SECONDS], a timeout of 0 or more finite seconds");
        const std::string path = a[0];
        // The path is looked up again before each frame rather than kept as a pointer, since the
        // object may be created, destroyed or replaced during the wait.
        return RunUntil(
            cmd, t,
            [&] {
                auto* g = Engine::GameObject::Find(path);
                return g && g->activeInHierarchy();
            },
            "'" + path + "'");
    } else if (cmd.name == "until-text") {
        double t = 30;
        if (!wantArgs(1, 2) || !ToTimeout(a, 1, t))
            return Fail(cmd, "wants TEXT [SECONDS], a timeout of 0 or more finite seconds");
        const std::string text = a[0];
        return RunUntil(
            cmd, t, [&] { return FindActiveText(text) != nullptr; }, "the text \"" + text + "\"");
    } else if (cmd.name == "tap") {
        if (!wantArgs(1, 1)) return Fail(cmd, "wants PATH");
        auto* g = Engine::GameObject::Find(a[0]);
        if (!g || !g->activeInHierarchy()) return Fail(cmd, "no active object at '" + a[0] + "'");
        Engine::Vector2 p;
        // Only a screen point is worked out here; the input system decides what receives the tap,
        // so an object lying on top can catch it.
        if (!ScreenCentre(g, p)) return Fail(cmd, "no camera shows '" + a[0] + "'");
        TapAt(p);
    } else if (cmd.name == "tap-text") {
        if (!wantArgs(1, 1)) return Fail(cmd, "wants TEXT");
        auto* g = FindActiveText(a[0]);
        if (!g) return Fail(cmd, "no active text shows \"" + a[0] + "\"");
        Engine::Vector2 p;
        if (!ScreenCentre(g, p)) return Fail(cmd, "no camera shows \"" + a[0] + "\"");
        TapAt(p);
    } else if (cmd.name == "tapxy") {
        double x = 0, y = 0;
        if (!wantArgs(2, 2) || !ToNumber(a[0], x) || !ToNumber(a[1], y)) return Fail(cmd, "wants X Y");
        TapAt({static_cast<float>(x), static_cast<float>(y)});
    } else if (cmd.name == "key") {
        if (!wantArgs(1, 1)) return Fail(cmd, "wants a key name");
        Engine::KeyCode k = Engine::KeyCodeFromName(a[0]);
        if (k == Engine::KeyCode::None) return Fail(cmd, "unknown key '" + a[0] + "'");
        // As with a tap, the key is held for one full frame before it is released.
        Engine::Input::FeedKey(k, true);
        Engine::Runtime::Frame();
        Engine::Input::FeedKey(k, false);
        Engine::Runtime::Frame();
    } else if (cmd.name == "type") {
        if (!wantArgs(1, 1)) return Fail(cmd, "wants a TEXT");
        // Text for the focused input, as a keyboard types it.
        Engine::Input::FeedText(a[0]);
        Engine::Runtime::Frame();
    } else if (cmd.name == "scene") {
        m_Out << Line(SceneReport()) << std::endl;
    } else if (cmd.name == "buttons") {
        if (!wantArgs(0, 0)) return Fail(cmd, "wants no arguments");
        m_Out << Line(TapTargetsReport()) << std::endl;
    } else if (cmd.name == "dump-tree") {
        if (!wantArgs(0, 1)) return Fail(cmd, "wants at most one PATH");
        auto r = TreeReport(a.empty() ? "" : a[0]);
        // a[0] can be read here because TreeReport returns null only for a non-empty path, which
        // means an argument was given.
        if (r.is_null()) return Fail(cmd, "no object at '" + a[0] + "'");
        m_Out << Line(r) << std::endl;
    } else if (cmd.name == "pause") {
        if (!wantArgs(0, 0)) return Fail(cmd, "wants no arguments");
        // Each half gets a frame of its own, so the game runs once while paused and once after it
        // resumes.
        Engine::Runtime::BroadcastPause(true);
        Engine::Runtime::Frame();
        Engine::Runtime::BroadcastPause(false);
        Engine::Runtime::Frame();
        m_Out << Line(nlohmann::json{{"paused", true}}) << std::endl;
    } else if (cmd.name == "background" || cmd.name == "resume") {
        // One half of a pause: the app stays in the background until "resume".
        if (!wantArgs(0, 0)) return Fail(cmd, "wants no arguments");
        // Sends true for "background" and false for "resume". The count of pending notifications
        // is read after the frame, so it includes those scheduled in answer to the broadcast.
        Engine::Runtime::BroadcastPause(cmd.name == "background");
        Engine::Runtime::Frame();
        m_Out << Line(nlohmann::json{
                     {cmd.name, true},
                     {"notifications", Services::ServiceLocator::Notifications().Pending().size()}})
              << std::endl;
    } else if (cmd.name == "net-idle") {
        double t = 10;
        if (!wantArgs(0, 1) || !ToTimeout(a, 0, t))
            return Fail(cmd, "wants [SECONDS], a timeout of 0 or more finite seconds");
        if (!WaitForNetIdle(t)) return Fail(cmd, Engine::Str("requests still under way after ", t, " s"));
        m_Out << Line(nlohmann::json{{"net-idle", true}}) << std::endl;
    } else if (cmd.name == "layout-check") {
        if (!wantArgs(0, 0)) return Fail(cmd, "wants no arguments");
        nlohmann::json report = LayoutCheck::Run();
        // Indexing by "layout" adds a null entry when the key is absent, so the second check has a
        // value to work on before the report is printed.
        UntranslatedCheck::Run(report["layout"]);
        m_Out << Line(report) << std::endl;
    } else if (cmd.name == "dump-save") {
        m_Out << Line(SaveReport()) << std::endl;
    } else if (cmd.name == "screenshot") {
        if (!wantArgs(1, 1)) return Fail(cmd, "wants a FILE");
        auto& hooks = DriverHooks::Get();
        // The hook is optional, so a run without one fails here instead of calling an empty
        // function.
        if (!hooks.screenshot) return Fail(cmd, "no renderer to take a screenshot with");
        if (!hooks.screenshot(a[0])) return Fail(cmd, "could not write '" + a[0] + "'");
        m_Out << Line(nlohmann::json{{"screenshot", a[0]}}) << std::endl;
    } else if (cmd.name == "debug") {
        if (a.empty()) return Fail(cmd, "wants a COMMAND");
        std::string line;
        // Rejoins the words with single spaces, so quotes and wider gaps are lost: give "a b" 3
        // becomes give a b 3.
        for (auto& w : a) line += (line.empty() ? "" : " ") + w;
        auto& hooks = DriverHooks::Get();
        std::string reply;
        // The hook can explain a failure through reply; an empty reply is reported as an unknown
        // command.
        if (!hooks.debugCommand || !hooks.debugCommand(line, reply))
            return Fail(cmd, reply.empty() ? "unknown debug command '" + line + "'" : reply);
        // A reply that is a JSON object is reported as one, so scripts read it without unquoting.
        auto parsed = nlohmann::json::parse(reply, nullptr, false);
        // Text that is not JSON parses to a discarded value, which is no object and so stays a
        // string. Other JSON stays text too: a reply of 42 is reported as "42".
        nlohmann::json replyValue = parsed.is_object() ? parsed : nlohmann::json(reply);
        m_Out << Line(nlohmann::json{{"debug", line}, {"reply", replyValue}}) << std::endl;
    } else {
        return Fail(cmd, "unknown command");
    }
    return true;
}

}  // namespace DrelkGame
