#pragma once
// The celebration shown on a decoration choice's confirm: the object pops in and pulses.
namespace Engine {
class GameObject;
}

namespace DrelkGame {

struct DecorationCelebration {
    static void Play(Engine::GameObject* celebration);
};

}  // namespace DrelkGame
