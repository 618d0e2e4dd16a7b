#pragma once
// A UI component that shows a picture by address through the web image cache, or its default
// picture while none is there. CommonImageLoader draws on the raw image of its object; a local
// path (no "://") is read from the shipped data and never reaches the cache.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Texture.h"
#include "net/CachedImage.h"

namespace Engine {
class RawImage;
}

namespace DrelkGame {

class WebImageLoader : public Engine::MonoBehaviour {
  public:
    std::string Url;  // design name

    virtual std::string Tag() const { return "WebImageLoader"; }
    virtual bool LoadTexture(std::function<void(CachedImage&)> onTextureDownloaded = {},
                             std::function<void(CachedImage&, CachedImage::DownloadStatus)> onError = {});
    virtual void Load(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded = {},
                      std::function<void(CachedImage&, CachedImage::DownloadStatus)> onError = {});
    virtual void SetDefaultTexture() = 0;
    virtual void SetTexture(const std::shared_ptr<Engine::Texture2D>& texture) = 0;

    bool WantsUpdates() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;
};

class CommonImageLoader : public WebImageLoader {
  public:
    static constexpr const char* WebUrlProof = "://";  // design name

    std::shared_ptr<Engine::Texture2D> DefaultTexture;  // design name

    std::string Tag() const override { return "CommonImageLoader"; }
    void Load(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded = {},
              std::function<void(CachedImage&, CachedImage::DownloadStatus)> onError = {}) override;
    void SetDefaultTexture() override;
    void SetTexture(const std::shared_ptr<Engine::Texture2D>& texture) override;
    // The raw image the picture goes on: the one on this object.
    Engine::RawImage* Image();
};

}  // namespace DrelkGame
