#pragma once
// Finding a decoration scene's skeleton view: on the object itself or on a named child.
#include <string>

namespace Engine {
class GameObject;
class SkeletonGraphic;
}  // namespace Engine

namespace DrelkGame {

Engine::SkeletonGraphic* FindDecorationView(Engine::GameObject* owner, const std::string& childPath);

}  // namespace DrelkGame

namespace DrelkGame {

// The object at `path` below `owner`'s object, or none.
Engine::GameObject* DecorationChild(Engine::GameObject* owner, const std::string& path);
// Sets the text of the label at `path` below `owner`, when there is one.
void DecorationSetText(Engine::GameObject* owner, const std::string& path, const std::string& text);

}  // namespace DrelkGame
