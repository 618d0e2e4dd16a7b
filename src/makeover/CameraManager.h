#pragma once
// The home scene's camera: which view it shows. Moving between views with a tween belongs to the
// dress-up code; here a change of view takes effect at once and the completion runs at once.
#include <functional>

#include "engine/math/Vector.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

enum class CameraViewPortType {
    CameraViewPortTypeDressUp = 0,
    CameraViewPortBracelet = 5,
    CameraViewPortRoom = 8
};

class CameraManager : public MonoSingleton<CameraManager> {
  public:
    bool WantsUpdates() const override { return false; }

    void ChangeViewPortType(CameraViewPortType type, std::function<void()> completion,
                            Engine::Vector3 position, float duration) {
        (void)position;
        (void)duration;
        m_ViewPort = type;
        if (completion) completion();
    }
    CameraViewPortType ViewPort() const { return m_ViewPort; }

  private:
    CameraViewPortType m_ViewPort = CameraViewPortType::CameraViewPortTypeDressUp;
};

}  // namespace DrelkGame
