/*
 * Works out picture sizes and paths, and copies a render target's pixels into a texture.
 */
#include "makeover/pictures/HeroPictureTextureUtil.h"

#include <cmath>

#include "engine/io/Application.h"
#include "engine/render/PixelReadback.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace DrelkGame {

std::pair<int, int> HeroPictureTextureUtil::GetScreenAspectSize(int maxSize) {
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    if (w <= 0 || h <= 0) return {maxSize, maxSize};
    // Single precision, and nearbyint rounds a half to even in the default rounding mode.
    if (h < w) return {maxSize, int(std::nearbyint(float(maxSize) * float(h) / float(w)))};
    // Portrait and square screens: 1080 by 1920 with maxSize 1024 gives 1024 * 1080 / 1920 = 576,
    // so 576 by 1024; equal sides give maxSize twice.
    return {int(std::nearbyint(float(maxSize) * float(w) / float(h))), maxSize};
}

void HeroPictureTextureUtil::ReadRenderTexture(Engine::Texture2D& texture,
                                               Engine::RenderTexture& renderTarget) {
    Engine::RenderTexture* previous = Engine::ActiveRenderTexture::Get();
    // ReadPixels is given no source and reads the active target, so this one is made active for
    // the copy and the earlier one put back after; otherwise later drawing could land in the
    // picture.
    Engine::ActiveRenderTexture::Set(&renderTarget);
    if (texture.width() != renderTarget.width() || texture.height() != renderTarget.height())
        texture.Resize(renderTarget.width(), renderTarget.height());
    Engine::ReadPixels(texture, 0, 0, renderTarget.width(), renderTarget.height(), 0, 0);
    Engine::ActiveRenderTexture::Set(previous);
}

std::string HeroPictureTextureUtil::GetPicturePath(const std::string& folder, const std::string& fileName) {
    return Engine::Application::persistentDataPath() + "/" + folder + "/" + fileName + ".png";
}

}  // namespace DrelkGame
