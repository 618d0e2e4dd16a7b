/*
 * Moves a component from one picture address to another: it leaves the cache entry of the old
 * address, then asks the cache for the new one and shows its default picture if there is none yet.
 * Disabling or destroying the component detaches it as well, because the cache holds plain
 * pointers to its loaders.
 */
#include "net/WebImageLoader.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/RawImage.h"
#include "net/WebImageManager.h"

namespace DrelkGame {

bool WebImageLoader::LoadTexture(std::function<void(CachedImage&)> onTextureDownloaded,
                                 std::function<void(CachedImage&, CachedImage::DownloadStatus)> onError) {
    if (Url.empty()) return false;
    return WebImageManager::Load(this, std::move(onTextureDownloaded), std::move(onError));
}

void WebImageLoader::Load(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded,
                          std::function<void(CachedImage&, CachedImage::DownloadStatus)> onError) {
    // Must come before Url changes, because Remove finds the old entry through it.
    WebImageManager::Remove(this);
    Url = url;
    if (!LoadTexture(std::move(onTextureDownloaded), std::move(onError))) SetDefaultTexture();
}

void WebImageLoader::OnDisable() {
    WebImageManager::Remove(this);
}

void WebImageLoader::OnDestroy() {
    WebImageManager::Remove(this);
}

void CommonImageLoader::Load(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded,
                             std::function<void(CachedImage&, CachedImage::DownloadStatus)> onError) {
    // Neither callback is called for a local path. An empty address goes on to the base class,
    // which falls back to the default picture.
    if (!url.empty() && url.find(WebUrlProof) == std::string::npos) {
        auto texture = Engine::TextureLoader::TryLoad(url);
        if (texture)
            SetTexture(texture);
        else if (DefaultTexture)
            SetTexture(DefaultTexture);
        return;
    }
    WebImageLoader::Load(url, std::move(onTextureDownloaded), std::move(onError));
}

void CommonImageLoader::SetDefaultTexture() {
    if (DefaultTexture) SetTexture(DefaultTexture);
}

void CommonImageLoader::SetTexture(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (Engine::RawImage* image = Image()) image->SetTexture(texture);
}

// Null without an object or a raw image on it; SetTexture then does nothing.
Engine::RawImage* CommonImageLoader::Image() {
    return gameObject() ? gameObject()->GetComponent<Engine::RawImage>() : nullptr;
}

}  // namespace DrelkGame
