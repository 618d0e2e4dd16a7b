#pragma once
// A screen-sized dim drawn into a texture with one hole cut in it (rounded or square), for the
// guide tips of templates. The hole is only drawn: it does not let touches through. The texture
// is made once and cut again for every hole (the design made a new one each time).
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"

namespace Engine {
class RawImage;
class RectTransform;
class Texture2D;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class MaskView : public Engine::MonoBehaviour {
  public:
    static constexpr float kDarkAlpha = 0.7f;

    void Awake() override;
    void Start() override {}

    void ShowArea(Engine::RectTransform* transform1, float dx, float dw, float dh);
    void ShowArea720(Engine::RectTransform* transform1, float dx, float dw, float dh);
    void ShowAreaForPlay(Engine::RectTransform* transform1);
    void Show();
    void ShowBlock(Engine::Vector3 pos);
    void Close(bool closeSlow);
    // Screen pixels, from the lower-left corner.
    void CutRoundedHole(Engine::Vector2 pos, int width, int height, float roundRatio);
    void CutRectHole(Engine::Vector2 pos, int width, int height);

    // design names
    Engine::RawImage* bgImg = nullptr;
    Engine::RectTransform* placeHolder1 = nullptr;

    const std::shared_ptr<Engine::Texture2D>& texture() const { return m_Texture; }

  private:
    // The texture at the screen's size, every pixel at its starting value, the image tinted.
    void PrepareTexture();
    void ApplyTexture();
    void ShowRounded(Engine::RectTransform* t, float refW, float refH, float dx, float dw, float dh);
    Engine::Coroutine FadeOut();

    std::shared_ptr<Engine::Texture2D> m_Texture;
    Engine::CoroutineHandle m_Fade;
    bool m_Fading = false;
};

}  // namespace DrelkGame
