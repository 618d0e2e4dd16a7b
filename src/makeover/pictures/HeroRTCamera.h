#pragma once
// The hero picture camera (on the "Prefabs/HeroRTCamera" template): disabled except while it takes
// a picture into its render target, which has the screen's aspect. It survives scene loads.
#include <memory>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/world/Camera.h"

namespace DrelkGame {

class HeroRTCamera : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Awake() override;

    // Makes the render target (`size` as its long side) and turns the camera off onto it.
    void Init(int size);
    // Draws one frame into the render target; nothing before Init or without a camera.
    void TakePicture();
    Engine::RenderTexture* GetRT() const { return mRenderTexture.get(); }

    // design names
    Engine::Ref<Engine::Camera> mCamera;
    std::shared_ptr<Engine::RenderTexture> mRenderTexture;
    std::pair<int, int> mSize{0, 0};
};

}  // namespace DrelkGame
