#pragma once
// Runs driver script commands between frames. Reports go to `out` as one JSON object a line; a
// failed command prints one "error: ..." line and stops the script.
#include <functional>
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
    bool Execute(const ScriptCommand& cmd);
    bool quitRequested() const { return m_Quit; }

    // The screen point (pixels, origin lower-left) at the centre of an object, for taps.
    static bool ScreenCentre(Engine::GameObject* go, Engine::Vector2& point);

  private:
    bool Fail(const ScriptCommand& cmd, const std::string& message);
    bool RunUntil(const ScriptCommand& cmd, double timeoutSeconds, const std::function<bool()>& done,
                  const std::string& what);
    void TapAt(Engine::Vector2 p);
    std::ostream& m_Out;
    bool m_Quit = false;
};

}  // namespace DrelkGame
