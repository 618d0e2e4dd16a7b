#pragma once
// Sets the engine's target frame rate when its scene starts.
#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/io/Application.h"

namespace DrelkGame::MatchGame::Core {

class SetFps : public Engine::MonoBehaviour {
  public:
    int fps = 60;  // design name
    void Reflect(Engine::FieldVisitor& v) override { v.Field("fps", fps); }
    void Start() override { Engine::Application::SetTargetFrameRate(fps); }
    bool WantsUpdates() const override { return false; }
};

}  // namespace DrelkGame::MatchGame::Core
