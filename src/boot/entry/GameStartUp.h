#pragma once
// Brings the game up on a ready engine (paths, clock, log and preferences set): the component
// types by name, the framework object with its components, the UI and sound groups as the first
// scene sets them, the entry object, the procedures with ProcedureLaunch as the entrance, and the
// rest of the first scene. The entrance is entered at the end of the next frame.
namespace Engine {
class GameObject;
}

namespace DrelkGame {

class GameStartUp {
  public:
    // The framework object; null (logged) when the framework cannot run the game.
    static Engine::GameObject* Start();
    // Forgets what Start set outside the scenes; the engine's reset then takes the objects.
    static void Stop();
    // The resource update's error panel and download progress wait for the first scene to have
    // shown; a path that shows them sooner makes them now.
    static void MakeStartUpPanels();
};

}  // namespace DrelkGame
