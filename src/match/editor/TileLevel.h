#pragma once
// A component of the editor's area that only holds references; nothing reads them.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class TileItem;

class TileLevel : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }

    // design names
    Engine::GameObject* baseObj = nullptr;
    Engine::InputField* text = nullptr;
    std::vector<TileItem*> list;
    Engine::Transform* parent = nullptr;
    Engine::Text* infoText = nullptr;
    Engine::GameObject* tilePool = nullptr;
};

}  // namespace DrelkGame
