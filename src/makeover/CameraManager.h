#pragma once
// The home scene's camera: moves it and scales the background canvas between the views the home
// page, the make-up steps and the wardrobe need. A new view request kills the running move where
// it stands and drops its completion.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/world/Camera.h"
#include "foundations/singleton/MonoSingleton.h"

#include "engine/core/GameObject.h"

namespace DrelkGame {

enum class CameraViewPortType {
    CameraViewPortTypeDressUp = 0,
    CameraViewPortTypeMakeUp = 1,
    CameraViewPortLegHair = 2,
    CameraViewPortArmHair = 3,
    CameraViewPortDryHair = 4,
    CameraViewPortBracelet = 5,
    CameraViewPortLipMask = 6,
    CameraViewPorNoseHair = 7,  // design name
    CameraViewPortRoom = 8,
    CameraViewPorFaceCloseUp = 9,  // design name
    CameraViewPorSunblock = 10,    // design name
    CameraWardrobeViewType = 11,
    CameraWardrobeViewDressUpType = 12,
    CameraWardrobeViewMakeUpType = 13
};

class CameraManager : public MonoSingleton<CameraManager> {
  public:
    static constexpr const char* HomeBgCanvasTag = "HomeBgCanvas";

    bool WantsUpdates() const override { return false; }
    void OnDestroy() override;

    // Callers pass 0.3 s, 0.01 s or 0. The completion always runs once (also when the scene lacks
    // the camera, the background or the character row), unless a later request replaces the move.
    void ChangeViewPortType(CameraViewPortType type, std::function<void()> completion,
                            Engine::Vector3 RealPosition, float duration);
    void ChangeViewPort(Engine::Vector3 position, float scale, float duration,
                        std::function<void()> completion);
    void ResetView();
    CameraViewPortType GetCameraViewPortType() const { return currentViewPortType; }
    CameraViewPortType ViewPort() const { return currentViewPortType; }

    // The scene's camera: the one set here, else the scene's main camera.
    Engine::Camera* MainCamera() const;
    void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
    Engine::GameObject* HomeBgCanvas() const { return homeBgCanvas.get(); }

  private:
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::GameObject> homeBgCanvas;
    CameraViewPortType currentViewPortType = CameraViewPortType::CameraViewPortTypeDressUp;
    Engine::Sequence viewSequence;
};

}  // namespace DrelkGame
