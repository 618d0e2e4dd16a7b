/*
 * Draws the dark mask as a texture the size of the screen, one texel per screen pixel, with a
 * clear hole cut into it. The showing methods turn a world position into a screen point, work out
 * the hole's size in pixels and pass both to one of the two cutters. A cutter runs PrepareTexture,
 * clears pixels and then runs ApplyTexture; since the first step refills the whole texture, there
 * is one hole at a time. Close hides the object at once or after a fade.
 */
#include "guides/tip/MaskView.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"

namespace DrelkGame {
namespace {

// The starting value of every pixel: white, opaque, so the tint alone sets the dark.
constexpr Engine::Color32 kStart{255, 255, 255, 255};
constexpr Engine::Color32 kClear{0, 0, 0, 0};

Engine::Vector2 ScreenPointOf(Engine::Vector3 world) {
    Engine::GameObject* go = Engine::GameObject::Find("Main Camera");
    Engine::Camera* cam = go ? go->GetComponent<Engine::Camera>() : nullptr;
    return Engine::RectTransformUtility::WorldToScreenPoint(cam, world);
}

}  // namespace

void MaskView::Awake() {
    if (Engine::Transform* t = transform()->Find("BgImg"))
        bgImg = t->gameObject()->GetComponent<Engine::RawImage>();
    if (!bgImg) bgImg = GetComponent<Engine::RawImage>();
    if (Engine::Transform* t = transform()->Find("PlaceHolder"))
        placeHolder1 = t->gameObject()->rectTransform();
}

void MaskView::PrepareTexture() {
    const int w = std::max(1, Engine::Screen::width()), h = std::max(1, Engine::Screen::height());
    // The texture is kept while the screen size is unchanged, and refilling it wipes the last
    // hole. A new size needs a new texture, as holes are cut in screen pixels.
    if (!m_Texture || m_Texture->width() != w || m_Texture->height() != h)
        m_Texture = std::make_shared<Engine::Texture2D>(w, h, kStart);
    else
        std::fill(m_Texture->mutablePixels().begin(), m_Texture->mutablePixels().end(), kStart);
    // Dividing by the pixel's own alpha makes tint times pixel come out at kDarkAlpha; this also
    // brings back the dark after a fade has changed the tint.
    if (bgImg) bgImg->SetColor({0, 0, 0, kDarkAlpha / (kStart.a / 255.0f)});
}

void MaskView::ApplyTexture() {
    m_Texture->Apply();
    if (bgImg) bgImg->SetTexture(m_Texture);
}

void MaskView::CutRoundedHole(Engine::Vector2 pos, int width, int height, float roundRatio) {
    PrepareTexture();
    const int x0 = static_cast<int>(pos.x), y0 = static_cast<int>(pos.y);
    const int hw = width / 2, hh = height / 2;
    const int r = static_cast<int>(std::fabs(height * roundRatio));
    const int tw = m_Texture->width(), th = m_Texture->height();
    const int left = x0 - hw, right = x0 + hw, bottom = y0 - hh, top = y0 + hh;
    for (int i = std::max(0, left); i <= std::min(tw - 1, right); ++i)
        for (int j = std::max(0, bottom); j <= std::min(th - 1, top); ++j) {
            // Inside is a cross of two bands plus a disc at each corner. For 200 by 100 at (300,
            // 400) with ratio 0.2, r is 20 and the lower left disc is centred on (220, 370): pixel
            // (206, 356) gives 196 + 196 = 392, under 400, and is cleared, while (205, 355) gives
            // 450 and stays dark.
            bool inside = (i >= left + r && i <= right - r) || (j >= bottom + r && j <= top - r);
            for (int cx : {left + r, right - r})
                for (int cy : {bottom + r, top - r}) {
                    const int dx = i - cx, dy = j - cy;
                    inside = inside || dx * dx + dy * dy < r * r;
                }
            if (inside) m_Texture->SetPixel(i, j, kClear);
        }
    ApplyTexture();
}

void MaskView::CutRectHole(Engine::Vector2 pos, int width, int height) {
    PrepareTexture();
    const int x0 = static_cast<int>(pos.x), y0 = static_cast<int>(pos.y);
    const int tw = m_Texture->width(), th = m_Texture->height();
    for (int i = std::max(0, x0 - width / 2); i <= std::min(tw - 1, x0 + width / 2); ++i)
        for (int j = std::max(0, y0 - height / 2); j <= std::min(th - 1, y0 + height / 2); ++j)
            m_Texture->SetPixel(i, j, kClear);
    ApplyTexture();
}

void MaskView::ShowRounded(Engine::RectTransform* t, float refW, float refH, float dx, float dw, float dh) {
    gameObject()->SetActive(true);
    if (!t) return;
    const Engine::Vector2 s = ScreenPointOf(t->position());
    const float sw = static_cast<float>(Engine::Screen::width()),
                sh = static_cast<float>(Engine::Screen::height());
    const Engine::Rect r = t->rect();
    // A target 320 wide against 1280 on a 1080 wide screen gives 270 pixels, then dw is added
    // unscaled. A positive dx moves the hole left.
    CutRoundedHole({s.x - dx, s.y}, static_cast<int>(r.width / refW * sw + dw),
                   static_cast<int>(r.height / refH * sh + dh), 0.2f);
}

void MaskView::ShowArea(Engine::RectTransform* transform1, float dx, float dw, float dh) {
    ShowRounded(transform1, 1280, 1920, dx, dw, dh);
}

void MaskView::ShowArea720(Engine::RectTransform* transform1, float dx, float dw, float dh) {
    ShowRounded(transform1, 720, 1440, dx, dw, dh);
}

void MaskView::ShowAreaForPlay(Engine::RectTransform* transform1) {
    gameObject()->SetActive(true);
    if (!transform1) return;
    const Engine::Vector2 s = ScreenPointOf(transform1->position());
    const float sw = static_cast<float>(Engine::Screen::width()),
                sh = static_cast<float>(Engine::Screen::height());
    const float w = transform1->rect().width / 1280 * sw;
    // Leaves out the right third: for w = 300 the hole is 200 wide and centred 50 to the left, so
    // it runs from 150 left of the point to 50 right of it.
    CutRoundedHole({s.x - w / 6, s.y}, static_cast<int>(w - w / 3),
                   static_cast<int>(transform1->rect().height / 1920 * sh * 1.5f), 0.2f);
}

void MaskView::Show() {
    gameObject()->SetActive(true);
    if (!placeHolder1) return;
    const Engine::Vector2 s = ScreenPointOf(placeHolder1->position());
    const float sw = static_cast<float>(Engine::Screen::width()),
                sh = static_cast<float>(Engine::Screen::height());
    CutRectHole(s, static_cast<int>(placeHolder1->rect().width / 1280 * sw * 1.2f),
                static_cast<int>(placeHolder1->rect().height / 1920 * sh));
}

void MaskView::ShowBlock(Engine::Vector3 pos) {
    gameObject()->SetActive(true);
    const int side = Engine::Screen::width() / 9;
    CutRectHole(ScreenPointOf(pos), side, side);
}

void MaskView::Close(bool closeSlow) {
    if (!closeSlow) {
        gameObject()->SetActive(false);
        return;
    }
    // A running fade is stopped first, or the older one would hide the mask on its own time.
    if (m_Fading) StopCoroutine(m_Fade);
    m_Fade = StartCoroutine(FadeOut());
    m_Fading = true;
}

Engine::Coroutine MaskView::FadeOut() {
    float t = 0;
    while (t < 0.3f) {
        // Waiting before anything else means m_Fading cannot be reset here before Close has set
        // it.
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
        if (bgImg) bgImg->SetColor({0, 0, 0, 1 - std::min(t / 0.3f, 1.0f)});
    }
    m_Fading = false;
    gameObject()->SetActive(false);
}

}  // namespace DrelkGame
