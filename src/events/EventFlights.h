#pragma once
// A few pictures flying from one object to another on the events' screens, one after another;
// each arrival is reported with the number that arrived before it.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace DrelkGame::EventFlights {

// False when either end is missing (nothing is called then).
bool Fly(Engine::GameObject* from, Engine::GameObject* to, const std::string& sprite, int pieces,
         float duration, std::function<void(int arrivedBefore)> onArrive, std::function<void()> done = {});

}  // namespace DrelkGame::EventFlights
