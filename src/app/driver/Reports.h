#pragma once
// The JSON reports of the driver's scene, dump-tree and dump-save commands.
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {
class GameObject;
}

namespace DrelkGame {

nlohmann::json SceneReport();
// Active objects below `path` (every loaded scene when empty); null json when the path is absent.
nlohmann::json TreeReport(const std::string& path);
nlohmann::json SaveReport();
// The text an object shows, when it has a text display; empty otherwise.
std::string DisplayedText(const Engine::GameObject* go);
// The first active object showing exactly `text`, depth-first through every scene.
Engine::GameObject* FindActiveText(const std::string& text);

}  // namespace DrelkGame
