/*
 * Downloads pictures, decodes them, hands them to the loaders that asked and keeps their bytes on
 * disk for the next run. Load and Preload put an entry in the URL map and the download queue;
 * ProcessLoadingImages advances that queue, and CachedImage::GetStatus turns a finished download
 * into a texture. Finished entries move to the cached list, from which SaveCachedImages writes
 * files and the address list that Init reads back. Loaders are held as plain pointers, so each
 * must be taken out with Remove before it is destroyed.
 */
#include "net/WebImageManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "foundations/io/Sha1Hex.h"
#include "framework/core/Components.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "net/WebImageLoader.h"
#include "player/util/PrefsCollections.h"

namespace DrelkGame {
namespace fs = std::filesystem;

namespace {

// Looks only at the three-letter signature, which the GIF versions share.
bool IsGif(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
}

// An empty file counts as unreadable, so Init skips it and the picture is downloaded again when
// asked for.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !out.empty();
}

template <class T>
void Erase(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

Framework::WebRequestInfo RequestOf(const std::string& url) {
    Framework::WebRequestInfo info;
    info.uri = url;
    // Far above any picture the decoder accepts; a longer answer is a failed download.
    info.maxBodyBytes = WebImageManager::kMaxImageBytes;
    return info;
}

}  // namespace

CachedImage::CachedImage(std::string url) : Url(std::move(url)) {
    // The hash gives a file name of fixed length without the slashes of an address. It cannot be
    // turned back, so Init needs the saved address list to find the files.
    EncryptedUrl = Sha1Hex::Compute(Url);
    CacheFilePath = WebImageManager::CachePath() + "/" + EncryptedUrl;
}

// A loader that asks twice is kept once and so gets its texture once.
void CachedImage::AddLoader(WebImageLoader* loader) {
    if (loader && std::find(WebImageLoaders.begin(), WebImageLoaders.end(), loader) == WebImageLoaders.end())
        WebImageLoaders.push_back(loader);
}

void CachedImage::RemoveLoader(WebImageLoader* loader) {
    Erase(WebImageLoaders, loader);
}

// Consumes the download: a finished one is moved out of Www before any callback runs, so its
// result is reported once. NotDone covers both a running download and none at all.
CachedImage::DownloadStatus CachedImage::GetStatus() {
    if (!Www || !Www->finished) return DownloadStatus::NotDone;
    std::shared_ptr<ImageDownload> done = std::move(Www);
    Www.reset();
    // A GIF that arrived without error is refused for good, since ProcessLoadingImages takes it
    // off the queue instead of trying again.
    if (IsGif(done->bytes) && done->error.empty()) {
        ErrorTimer = FailErrorTime;
        if (OnTextureErrorLoading) OnTextureErrorLoading(*this, DownloadStatus::FormatNotSupported);
        return DownloadStatus::FormatNotSupported;
    }
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    if (!done->error.empty() || !texture->LoadImage(done->bytes)) {
        // The finished download is dropped, so the next try fetches anew; each failure waits
        // twice as long as the one before, up to a minute.
        ++Failures;
        float wait = FailErrorTime;
        // The third failure in a row doubles twice and so waits four times FailErrorTime, unless
        // the cap is lower. Stopping at the cap also keeps the loop short however many failures
        // there were.
        for (int i = 1; i < Failures && wait < kMaxErrorTime; ++i) wait *= 2;
        ErrorTimer = std::min(wait, kMaxErrorTime);
        Engine::Log::Info(Engine::Str("WebImageManager: ", Url, " did not give a picture (",
                                      done->error.empty() ? "not an image" : done->error, "); next try in ",
                                      ErrorTimer, " s"));
        if (OnTextureErrorLoading) OnTextureErrorLoading(*this, DownloadStatus::Error);
        return DownloadStatus::Error;
    }
    Failures = 0;
    Texture = texture;
    // A download callback replaces the delivery to the loaders, so it has to place the texture
    // itself.
    if (OnTextureDownloaded) {
        OnTextureDownloaded(*this);
    } else {
        // Walks a copy, because SetTexture is the loader's own code and may attach or remove
        // loaders on this entry.
        std::vector<WebImageLoader*> loaders = WebImageLoaders;
        for (WebImageLoader* loader : loaders) loader->SetTexture(Texture);
    }
    Bytes = std::move(done->bytes);
    return DownloadStatus::Done;
}

std::string WebImageManager::CachePath() {
    return Engine::Application::persistentDataPath() + "/ImageCache";
}

// The caller's texture is replaced only on success; on false it is untouched.
bool WebImageManager::Decode(const std::vector<uint8_t>& bytes, std::shared_ptr<Engine::Texture2D>& texture) {
    if (bytes.empty() || IsGif(bytes)) return false;
    auto t = std::make_shared<Engine::Texture2D>(1, 1);
    if (!t->LoadImage(bytes)) return false;
    texture = t;
    return true;
}

void WebImageManager::Init(int actionLimit) {
    s_ActionLimit = actionLimit;
    Engine::SafeFile::MakeFolders(CachePath());
    for (const std::string& url : PrefsCollections::LoadStringList(UrlsPref, {})) {
        // An address already in the map keeps its entry, so pictures asked for before Init are not
        // replaced by the file's version.
        if (url.empty() || s_UrlCachedImages.count(url)) continue;
        auto entry = std::make_shared<CachedImage>(url);
        if (!ReadFile(entry->CacheFilePath, entry->Bytes)) continue;
        if (!Decode(entry->Bytes, entry->Texture)) entry->Texture = std::make_shared<Engine::Texture2D>(1, 1);
        s_UrlCachedImages[url] = entry;
        s_CachedImages.push_back(entry);
    }
    s_Initialized = true;
}

// Returns at once with a record that the web request fills in later. The callback shares ownership
// of the record, so an answer may arrive after the entry was dropped. When no request can be made,
// the record comes back finished with an error and takes the same retry path as a failed download.
std::shared_ptr<ImageDownload> WebImageManager::StartDownload(const std::string& url) {
    auto download = std::make_shared<ImageDownload>();
    auto* web = Framework::Components::Get<Framework::WebRequestComponent>();
    if (!web || web->AddWebRequest(RequestOf(url), {}, [download](const Framework::WebRequestResult& r) {
            download->finished = true;
            // A failure must have some text here, because GetStatus takes an empty error for
            // success.
            download->error = r.success ? std::string() : (r.error.empty() ? "failed" : r.error);
            download->bytes.assign(r.body.begin(), r.body.end());
        }) == 0) {
        download->finished = true;
        download->error = "no web requests";
    }
    return download;
}

// Spends one unit of the budget on each entry that is done or still running. With a limit of 3 and
// five running downloads, the first three are polled, and the others move up as those finish.
void WebImageManager::ProcessLoadingImages() {
    int budget = s_ActionLimit;
    size_t i = 0;
    while (budget >= 1 && i < s_LoadingImages.size()) {
        std::shared_ptr<CachedImage> entry = s_LoadingImages[i];
        if (entry->ErrorTimer > 0) {
            entry->ErrorTimer -= Engine::Time::deltaTime();
            return;
        }
        if (!entry->Www) entry->Www = StartDownload(entry->Url);
        // GetStatus may run callbacks that queue more pictures. These are appended, so position i
        // still belongs to this entry when it is erased below.
        switch (entry->GetStatus()) {
            case CachedImage::DownloadStatus::Done:
                if (std::find(s_CachedImages.begin(), s_CachedImages.end(), entry) == s_CachedImages.end())
                    s_CachedImages.push_back(entry);
                // The next entry slides into position i, so i is not advanced.
                s_LoadingImages.erase(s_LoadingImages.begin() + static_cast<long>(i));
                --budget;
                break;
            case CachedImage::DownloadStatus::NotDone:
                --budget;
                ++i;
                break;
            case CachedImage::DownloadStatus::Error:
                // The failed entry goes to the back of the queue so that the others get their
                // turn. If it is the only one, i + 1 is 1, which reaches the size, and the pass
                // ends.
                s_LoadingImages.erase(s_LoadingImages.begin() + static_cast<long>(i));
                s_LoadingImages.push_back(entry);
                // Everything behind it moved up; once only the failed entries remain, stop.
                if (i + 1 >= s_LoadingImages.size()) return;
                break;
            case CachedImage::DownloadStatus::FormatNotSupported:
                s_LoadingImages.erase(s_LoadingImages.begin() + static_cast<long>(i));
                break;
        }
    }
}

// When the texture is already there it goes straight to the loader, the result is true and neither
// callback is called.
bool WebImageManager::Load(
    WebImageLoader* loader, std::function<void(CachedImage&)> onTextureDownloaded,
    std::function<void(CachedImage&, CachedImage::DownloadStatus)> onTextureErrorLoading) {
    const std::string url = loader->Url;
    auto it = s_UrlCachedImages.find(url);
    if (it != s_UrlCachedImages.end()) {
        std::shared_ptr<CachedImage> entry = it->second;
        entry->AddLoader(loader);
        if (!entry->Texture && !entry->Www) Decode(entry->Bytes, entry->Texture);
        if (entry->Texture) {
            loader->SetTexture(entry->Texture);
            return true;
        }
        s_UrlCachedImages.erase(it);
        Preload(url);
        if (onTextureDownloaded) s_UrlCachedImages[url]->OnTextureDownloaded = std::move(onTextureDownloaded);
        return false;
    }
    Preload(url);
    auto& fresh = s_UrlCachedImages[url];
    // The loader is attached only when there is no callback, since GetStatus serves one or the
    // other.
    if (onTextureDownloaded)
        fresh->OnTextureDownloaded = std::move(onTextureDownloaded);
    else
        fresh->AddLoader(loader);
    if (onTextureErrorLoading) fresh->OnTextureErrorLoading = std::move(onTextureErrorLoading);
    return false;
}

// For an address already listed, the callback runs at once with the entry as it stands, whose
// Texture may still be null.
void WebImageManager::Preload(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded) {
    auto it = s_UrlCachedImages.find(url);
    if (it == s_UrlCachedImages.end()) {
        auto entry = std::make_shared<CachedImage>(url);
        if (onTextureDownloaded) entry->OnTextureDownloaded = std::move(onTextureDownloaded);
        s_UrlCachedImages[url] = entry;
        s_LoadingImages.push_back(entry);
        return;
    }
    if (onTextureDownloaded) onTextureDownloaded(*it->second);
}

void WebImageManager::Remove(WebImageLoader* loader) {
    if (!loader || loader->Url.empty()) return;
    if (auto it = s_UrlCachedImages.find(loader->Url); it != s_UrlCachedImages.end())
        it->second->RemoveLoader(loader);
    // The loader may still be attached to an entry no longer listed by URL.
    for (auto& e : s_LoadingImages) e->RemoveLoader(loader);
    for (auto& e : s_CachedImages) e->RemoveLoader(loader);
}

std::shared_ptr<CachedImage> WebImageManager::Find(const std::string& url) {
    auto it = s_UrlCachedImages.find(url);
    return it == s_UrlCachedImages.end() ? nullptr : it->second;
}

// Does nothing before Init, as saving then would overwrite the address list of the last run before
// it was read.
void WebImageManager::SaveCachedImages() {
    if (!s_Initialized) return;
    std::vector<std::string> list;
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    for (const auto& entry : s_CachedImages) {
        std::error_code ec;
        if (fs::exists(entry->CacheFilePath, ec)) {
            struct stat st {};
            // The age counts from when the file was written, not from its last use, as an existing
            // file is not rewritten below. With seven days, or 604800 s, a file written at 1000000
            // is kept at 1604800 and removed one second later.
            if (::stat(entry->CacheFilePath.c_str(), &st) == 0 &&
                st.st_mtime + CachedImage::CacheExpirySeconds < now) {
                fs::remove(entry->CacheFilePath, ec);
                // With the address out of the map, the next Load downloads the picture again.
                if (entry->Texture || !entry->Bytes.empty()) s_UrlCachedImages.erase(entry->Url);
                continue;
            }
        }
        if (!entry->Texture && entry->Bytes.empty()) continue;
        if (entry->Www || std::find(list.begin(), list.end(), entry->Url) != list.end()) continue;
        // An address is listed only when its file exists or was just written, so a failed write
        // leaves it out of the list.
        if (!fs::exists(entry->CacheFilePath, ec) &&
            !Engine::SafeFile::WriteReplacing(entry->CacheFilePath, entry->Bytes.data(), entry->Bytes.size()))
            continue;
        list.push_back(entry->Url);
    }
    PrefsCollections::SaveStringCollection(UrlsPref, list);
    ++s_SaveCount;
}

// Clears memory only: the files and the saved address list stay, and a later Init reads them
// again.
void WebImageManager::ResetState() {
    s_ActionLimit = 3;
    s_Initialized = false;
    s_SaveCount = 0;
    s_LoadingImages.clear();
    s_UrlCachedImages.clear();
    s_CachedImages.clear();
}

}  // namespace DrelkGame
