#pragma once
// A reward icon with an "x" count. Template fields are paths below the component's object.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class ItemIcon : public Engine::MonoBehaviour {
  public:
    std::string imageIcon = "Icon";   // design name
    std::string textCount = "Count";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetText(int number);
};

}  // namespace DrelkGame
