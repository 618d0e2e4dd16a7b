/*
 * Copies a rectangle from the active render texture into a texture, trimming it to fit both first.
 */
#include "engine/render/PixelReadback.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

bool ReadPixels(Texture2D& dest, int x, int y, int width, int height, int destX, int destY) {
    const RenderTexture* source = ActiveRenderTexture::Get();
    if (!source) {
        Log::Warning(Str("texture '", dest.name(), "': ReadPixels without an active render texture"));
        return false;
    }
    // Clip to the source, then to the destination, moving both corners together.
    if (x < 0) width += x, destX -= x, x = 0;
    // With y = -3, height = 10 and destY = 0 this leaves y = 0, height = 7, destY = 3, so each
    // kept row still lands where it would have.
    if (y < 0) height += y, destY -= y, y = 0;
    if (destX < 0) width += destX, x -= destX, destX = 0;
    if (destY < 0) height += destY, y -= destY, destY = 0;
    width = std::min({width, source->width() - x, dest.width() - destX});
    height = std::min({height, source->height() - y, dest.height() - destY});
    // No overlap counts as success and leaves dest untouched, because mutablePixels is called only
    // after this.
    if (width <= 0 || height <= 0) return true;
    const std::vector<Color32>& from = source->pixels();
    std::vector<Color32>& to = dest.mutablePixels();
    for (int row = 0; row < height; ++row)
        std::copy_n(&from[size_t(y + row) * source->width() + x], width,
                    &to[size_t(destY + row) * dest.width() + destX]);
    return true;
}

}  // namespace Engine
