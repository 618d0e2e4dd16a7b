#pragma once
// The home page's way into the dress-up mode: its picture is clothes for a person and furniture
// for a room, after the player's current character. It refreshes itself whenever it shows.
//
// Template fields: the icon's path below the button, and atlas keys.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class HomeDressEnterBtn : public Engine::MonoBehaviour {
  public:
    // design names
    std::string icon = "Icon";
    std::string ClothSprite, RoomSprite;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void RefreshUI();
};

}  // namespace DrelkGame
