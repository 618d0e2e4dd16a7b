#pragma once
// The back key as the game's screens hear it: escapeClick fires once for each press of the back
// key (Escape on a desktop). The procedures add their handler on enter and take it off on leave.
#include "engine/core/Action.h"
#include "engine/input/Input.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class InputManager : public MonoSingleton<InputManager> {
  public:
    Engine::Action<> escapeClick;

    // Nothing to prepare.
    void Init() {}

    void Update() override {
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) escapeClick.Invoke();
    }
};

}  // namespace DrelkGame
