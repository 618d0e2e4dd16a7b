#pragma once
// The cache of pictures downloaded by address: entries by URL, the queue of downloads (at most
// ActionLimit advance a frame), and the files in "<persistent>/ImageCache" named by the SHA-1 of
// the address, listed in the preference "WebImageManagerUrls" and dropped 7 days after they were
// written. A failed download is dropped and tried again after a wait that doubles up to 60 s.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/CachedImage.h"

namespace DrelkGame {

class WebImageManager {
  public:
    static constexpr const char* UrlsPref = "WebImageManagerUrls";  // design name
    static constexpr const char* kUrlsKey = UrlsPref;
    // The longest picture download taken.
    static constexpr size_t kMaxImageBytes = 32u << 20;

    static void Init(int actionLimit);
    // The per-frame pass.
    static void ProcessLoadingImages();
    static void LateUpdate() { ProcessLoadingImages(); }
    static void SaveCachedImages();
    // True when the loader got its image at once, false when a download was queued.
    static bool Load(
        WebImageLoader* loader, std::function<void(CachedImage&)> onTextureDownloaded = {},
        std::function<void(CachedImage&, CachedImage::DownloadStatus)> onTextureErrorLoading = {});
    static void Preload(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded = {});
    static void Remove(WebImageLoader* loader);

    static std::string CachePath();  // design name
    static std::string CacheFolder() { return CachePath(); }
    static int ActionLimit() { return s_ActionLimit; }
    static bool IsInitialized() { return s_Initialized; }
    static int SaveCount() { return s_SaveCount; }
    static const std::vector<std::shared_ptr<CachedImage>>& LoadingImages() { return s_LoadingImages; }
    static const std::vector<std::shared_ptr<CachedImage>>& CachedImages() { return s_CachedImages; }
    static std::shared_ptr<CachedImage> Find(const std::string& url);
    // Starts a download of `url` (GET through the web request component).
    static std::shared_ptr<ImageDownload> StartDownload(const std::string& url);
    // A new run (tests).
    static void ResetState();

  private:
    static bool Decode(const std::vector<uint8_t>& bytes, std::shared_ptr<Engine::Texture2D>& texture);

    static inline int s_ActionLimit = 3;
    static inline bool s_Initialized = false;
    static inline int s_SaveCount = 0;
    static inline std::vector<std::shared_ptr<CachedImage>> s_LoadingImages;
    static inline std::map<std::string, std::shared_ptr<CachedImage>> s_UrlCachedImages;
    static inline std::vector<std::shared_ptr<CachedImage>> s_CachedImages;
};

}  // namespace DrelkGame
