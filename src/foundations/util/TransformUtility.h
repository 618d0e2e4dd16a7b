#pragma once
// Screen, world and UI-rectangle conversions with two shared cameras. The game never assigns the
// cameras, so the calls that use them work without a camera (screen-space canvases).
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector.h"
#include "engine/world/Camera.h"

namespace DrelkGame {

class TransformUtility {
  public:
    // Held weakly: a destroyed camera reads as none.
    static Engine::Camera* ScenceCamera() { return s_ScenceCamera.get(); }  // design name
    static void SetScenceCamera(Engine::Camera* camera) { s_ScenceCamera = camera; }
    static Engine::Camera* UGUICamera() { return s_UGUICamera.get(); }
    static void SetUGUICamera(Engine::Camera* camera) { s_UGUICamera = camera; }

    static Engine::Vector2 WorldToScreenPoint(Engine::Vector3 worldPoint);
    static Engine::Vector2 WorldToScreenPoint(Engine::Camera* camera, Engine::Vector3 worldPoint);

    // False (and a zero point) when the screen point's ray misses the rectangle's plane or the
    // rectangle is missing.
    static bool ScreenPointToWorldPointInRectangle(Engine::RectTransform* rect, Engine::Vector2 screenPoint,
                                                   Engine::Vector3& worldPoint);
    static bool ScreenPointToWorldPointInRectangle(Engine::RectTransform* rect, Engine::Vector2 screenPoint,
                                                   Engine::Camera* camera, Engine::Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(Engine::RectTransform* rect, Engine::Vector2 screenPoint,
                                                   Engine::Vector2& localPoint);
    static bool ScreenPointToLocalPointInRectangle(Engine::RectTransform* rect, Engine::Vector2 screenPoint,
                                                   Engine::Camera* camera, Engine::Vector2& localPoint);

  private:
    static inline Engine::Ref<Engine::Camera> s_ScenceCamera;
    static inline Engine::Ref<Engine::Camera> s_UGUICamera;
};

}  // namespace DrelkGame
