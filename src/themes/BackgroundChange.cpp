/*
 * Puts the selected background's picture on a sprite renderer or a UI image and sizes it to cover
 * its area. Start fetches the picture and takes one of the two paths; CoverSize does the
 * arithmetic for both. FitToView keeps its view in m_View, so it may be called before Start, which
 * then repeats the fit with the sprite in place.
 */
#include "themes/BackgroundChange.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "themes/ThemeSprites.h"
#include "themes/TileThemeManager.h"

namespace DrelkGame {

// Compares the aspects to pick the side that must fit exactly; the other side overflows. A
// 1000x2000 picture (0.5) on a 1080x1920 canvas (0.5625) at factor 1 takes width 1080 and height
// 2160.
Engine::Vector2 BackgroundChange::CoverSize(Engine::Vector2 picture, Engine::Vector2 canvas,
                                            float scaleFactor) {
    if (picture.x <= 0 || picture.y <= 0 || canvas.x <= 0 || canvas.y <= 0) return {0, 0};
    const float f = scaleFactor > 0 ? scaleFactor : 1.0f;
    if (picture.x / picture.y > canvas.x / canvas.y) {
        const float height = canvas.y / f;
        return {height * picture.x / picture.y, height};
    }
    const float width = canvas.x / f;
    return {width, width * picture.y / picture.x};
}

void BackgroundChange::Start() {
    std::shared_ptr<Engine::Sprite> sprite =
        ThemeSprites::Background(TileThemeManager::Instance().SelectBgId);
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSprite(sprite);
        if (m_View.x > 0) FitToView(m_View.x, m_View.y);
        return;
    }
    auto* image = GetComponent<Engine::Image>();
    if (!image) return;
    image->SetSprite(sprite);
    // The sprite goes on this object's image, but the size goes to `background` when that is set.
    Engine::Image* target = background ? background : image;
    Engine::Canvas* canvas = target->canvas();
    if (!sprite || !canvas) return;
    const Engine::Rect px = canvas->pixelRect();
    const Engine::Rect r = sprite->rect();
    target->rectTransform()->SetSizeDelta(
        CoverSize({r.width, r.height}, {px.width, px.height}, canvas->scaleFactor()));
}

void BackgroundChange::FitToView(float viewWidth, float viewHeight) {
    m_View = {viewWidth, viewHeight};
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return;
    const Engine::Vector2 size = renderer->sprite()->boundsSize();
    const Engine::Vector2 cover = CoverSize(size, {viewWidth, viewHeight}, 1.0f);
    // A hair over the view so no edge shows at the border.
    const float scale = cover.x / size.x * 1.01f;
    transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace DrelkGame
