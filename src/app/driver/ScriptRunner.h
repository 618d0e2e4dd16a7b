#pragma once
// Runs driver script commands between frames. Reports go to `out` as one JSON object a line; a
// failed command prints one "error: ..." line and stops the script.
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/driver/ScriptReader.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class ScriptRunner {
  public:
    explicit ScriptRunner(std::ostream& out) : m_Out(out) {}
    // Runs the commands in order; false at the first failure (after printing its error line).
    bool Run(const std::vector<ScriptCommand>& commands);
    // Reads commands from `in` one line at a time, running each as it arrives (its report is
    // flushed before the next line is read); the end of input ends the script as `quit` does.
    // False at the first failed command; `badLine` is set when a line could not be split.
    bool RunStream(std::istream& in, bool& badLine);
    bool Execute(const ScriptCommand& cmd);
    bool quitRequested() const { return m_Quit; }

    // The screen point (pixels, origin lower-left) at the centre of an object, for taps: UI through
    // its canvas (and a world-space canvas's camera), world objects through the topmost screen
    // camera that draws them. False when no camera shows the object.
    static bool ScreenCentre(Engine::GameObject* go, Engine::Vector2& point);

  private:
    bool Fail(const ScriptCommand& cmd, const std::string& message);
    bool RunUntil(const ScriptCommand& cmd, double timeoutSeconds, const std::function<bool()>& done,
                  const std::string& what);
    // Frames until no web request is under way, for at most `realSeconds` of wall time.
    bool WaitForNetIdle(double realSeconds);
    void TapAt(Engine::Vector2 p);
    std::ostream& m_Out;
    bool m_Quit = false;
};

}  // namespace DrelkGame
