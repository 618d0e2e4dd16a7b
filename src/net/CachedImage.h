#pragma once
// One picture of the web image cache: its address, the file it is kept in, the decoded texture
// and raw bytes once there, the download under way, and the loaders that show it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace DrelkGame {

class WebImageLoader;

// A download as the cache polls it.
struct ImageDownload {
    bool finished = false;
    std::string error;  // empty when the transfer succeeded
    std::vector<uint8_t> bytes;
};

class CachedImage {
  public:
    enum class DownloadStatus { Done = 0, NotDone = 1, Error = 2, FormatNotSupported = 3 };

    static constexpr float FailErrorTime = 0.5f;  // design name
    // Failures back off, doubling from FailErrorTime up to this.
    static constexpr float kMaxErrorTime = 60.0f;
    static constexpr int64_t CacheExpirySeconds = 7 * 86400;

    explicit CachedImage(std::string url);

    std::string Url;                               // design names
    std::string EncryptedUrl;                      // design name
    std::string CacheFilePath;                     // design name
    std::shared_ptr<Engine::Texture2D> Texture;    // design name
    std::vector<uint8_t> Bytes;                    // design name
    std::shared_ptr<ImageDownload> Www;            // design name
    std::vector<WebImageLoader*> WebImageLoaders;  // design name
    float ErrorTimer = 0;                          // design name
    int Failures = 0;
    std::function<void(CachedImage&)> OnTextureDownloaded;                    // design name
    std::function<void(CachedImage&, DownloadStatus)> OnTextureErrorLoading;  // design name

    // Polls the download; see WebImageManager.
    DownloadStatus GetStatus();
    void AddLoader(WebImageLoader* loader);
    void RemoveLoader(WebImageLoader* loader);
};

}  // namespace DrelkGame
