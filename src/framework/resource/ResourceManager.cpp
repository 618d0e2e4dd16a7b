#include "framework/resource/ResourceManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"

namespace Framework {

namespace fs = std::filesystem;
using Engine::Log;
using Engine::Str;

const char* LoadResourceStatusName(LoadResourceStatus status) {
    switch (status) {
        case LoadResourceStatus::Success:
            return "Success";
        case LoadResourceStatus::NotExist:
            return "NotExist";
        case LoadResourceStatus::NotReady:
            return "NotReady";
        case LoadResourceStatus::DependencyError:
            return "DependencyError";
        case LoadResourceStatus::TypeError:
            return "TypeError";
        case LoadResourceStatus::AssetError:
            return "AssetError";
    }
    return "?";
}

const char* HasAssetResultName(HasAssetResult result) {
    switch (result) {
        case HasAssetResult::NotExist:
            return "NotExist";
        case HasAssetResult::NotReady:
            return "NotReady";
        case HasAssetResult::AssetOnDisk:
            return "AssetOnDisk";
        case HasAssetResult::AssetOnReadWrite:
            return "AssetOnReadWrite";
        case HasAssetResult::BinaryOnDisk:
            return "BinaryOnDisk";
        case HasAssetResult::BinaryOnReadWrite:
            return "BinaryOnReadWrite";
    }
    return "?";
}

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string Join(const std::string& folder, const std::string& rel) {
    if (folder.empty()) return rel;
    return folder.back() == '/' ? folder + rel : folder + "/" + rel;
}

std::string StripFileScheme(const std::string& path) {
    constexpr std::string_view scheme = "file://";
    return path.rfind(scheme, 0) == 0 ? path.substr(scheme.size()) : path;
}

std::string Stem(const std::string& path) {
    return fs::path(path).stem().string();
}

bool HasExtension(const std::string& name) {
    size_t slash = name.find_last_of('/');
    size_t dot = name.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

bool ReadText(const std::string& path, std::string& out) {
    std::vector<uint8_t> bytes;
    if (!Engine::ReadFileBytes(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

std::string ResourceManager::ReadOnlyPath() const {
    return m_ReadOnlyPath.empty() ? Engine::Application::dataPath() : m_ReadOnlyPath;
}

std::string ResourceManager::ReadWritePath() const {
    if (!m_ReadWritePath.empty()) return m_ReadWritePath;
    const std::string& persistent = Engine::Application::persistentDataPath();
    return persistent.empty() ? std::string() : Join(persistent, kReadWriteFolderName);
}

void ResourceManager::SetMode(ResourceMode mode) {
    if (mode == m_Mode) return;
    m_Mode = mode;
    m_Initialised = false;
    m_Served.clear();
    m_ReadWriteList.reset();
}

bool ResourceManager::SetCurrentVariant(const std::string& variant) {
    std::string why;
    if (!variant.empty() && (!IsSafeRelativePath(variant, &why) || variant.find('/') != std::string::npos)) {
        Log::Error(
            Str("resource: refused the variant '", variant, "': ", why.empty() ? "not a folder name" : why));
        return false;
    }
    m_Variant = variant;
    return true;
}

const VersionList* ResourceManager::ShippedVersionList() const {
    if (!m_ShippedLoaded) {
        m_ShippedLoaded = true;
        std::string path = Join(ReadOnlyPath(), m_VersionListName);
        m_Shipped.reset();
        if (IsFile(path)) m_Shipped = VersionList::LoadFile(path);
    }
    return m_Shipped ? &*m_Shipped : nullptr;
}

int ResourceManager::ShippedVersion(const std::string& fileName) const {
    const VersionList* list = ShippedVersionList();
    if (!list) return -1;
    if (fileName == m_VersionListName) return list->Version();
    const VersionFile* f = list->Find(fileName);
    return f ? f->version : -1;
}

bool ResourceManager::InitResources(const std::string& versionListPath, const UseShippedCopy& useShipped,
                                    std::string* error) {
    m_Initialised = true;
    m_Served.clear();
    m_ReadWriteList.reset();
    if (!IsUpdatableMode()) return true;
    std::string path =
        versionListPath.empty() ? Join(ReadWritePath(), m_VersionListName) : StripFileScheme(versionListPath);
    std::string why;
    auto list = IsFile(path) ? VersionList::LoadFile(path, &why) : std::nullopt;
    if (!list) {
        if (why.empty()) why = "no version list at " + path;
        Log::Warning(Str("resource: ", why, "; only shipped files are used"));
        if (error) *error = why;
        return false;
    }
    std::string folder = ReadWritePath();
    for (const VersionFile& f : list->Files()) {
        if (useShipped && useShipped(f.name)) continue;
        std::string fileWhy;
        if (VersionList::Verify(f, Join(folder, f.name), &fileWhy))
            m_Served.insert(f.name);
        else
            Log::Warning(Str("resource: updated file '", f.name, "' is not used (", fileWhy,
                             "); the shipped copy serves"));
    }
    m_ReadWriteList = std::move(list);
    return true;
}

bool ResourceManager::AddReadWriteFile(const VersionFile& file, std::string* why) {
    std::string reason;
    if (!IsSafeRelativePath(file.name, &reason)) {
        Log::Error(Str("resource: refused the file name '", file.name, "': ", reason));
        if (why) *why = reason;
        return false;
    }
    if (!VersionList::Verify(file, Join(ReadWritePath(), file.name), &reason)) {
        Log::Warning(Str("resource: updated file '", file.name, "' is not used (", reason, ")"));
        if (why) *why = reason;
        return false;
    }
    m_Served.insert(file.name);
    if (!m_ReadWriteList) m_ReadWriteList.emplace();
    m_ReadWriteList->Add(file);
    return true;
}

std::string ResourceManager::DataPathOf(const std::string& assetName, std::string* why) const {
    std::string rel = m_Rules.ToDataPath(assetName);
    return IsSafeRelativePath(rel, why) ? rel : std::string();
}

std::string ResourceManager::FindFile(const std::string& relPath, bool* fromReadWrite) const {
    bool useReadWrite = IsUpdatableMode() && m_Initialised && !m_Served.empty();
    std::string readWrite = useReadWrite ? ReadWritePath() : std::string();
    std::string readOnly = ReadOnlyPath();
    std::vector<std::string> candidates;
    if (!m_Variant.empty()) candidates.push_back(m_Variant + "/" + relPath);
    candidates.push_back(relPath);
    for (const std::string& c : candidates) {
        if (useReadWrite && m_Served.count(c)) {
            std::string p = Join(readWrite, c);
            if (IsFile(p)) {
                if (fromReadWrite) *fromReadWrite = true;
                return p;
            }
        }
        std::string p = Join(readOnly, c);
        if (IsFile(p)) {
            if (fromReadWrite) *fromReadWrite = false;
            return p;
        }
    }
    return {};
}

std::string ResourceManager::ResolveFile(const std::string& assetName, bool* fromReadWrite) const {
    std::string name = assetName;
    std::string atlas, sprite;
    if (SplitAtlasSprite(assetName, atlas, sprite)) name = HasExtension(atlas) ? atlas : atlas + ".json";
    std::string why;
    std::string rel = DataPathOf(name, &why);
    if (rel.empty()) {
        Log::Error(Str("resource: refused the asset name '", assetName, "': ", why));
        return {};
    }
    return FindFile(rel, fromReadWrite);
}

HasAssetResult ResourceManager::HasAsset(const std::string& assetName) const {
    if (!IsReady()) return HasAssetResult::NotReady;
    bool readWrite = false;
    if (ResolveFile(assetName, &readWrite).empty()) return HasAssetResult::NotExist;
    bool binary = IsBinaryKind(GuessAssetKind(assetName));
    if (binary) return readWrite ? HasAssetResult::BinaryOnReadWrite : HasAssetResult::BinaryOnDisk;
    return readWrite ? HasAssetResult::AssetOnReadWrite : HasAssetResult::AssetOnDisk;
}

AssetHandle ResourceManager::Cached(const std::string& key) {
    auto it = m_Cache.find(key);
    if (it == m_Cache.end()) return nullptr;
    ++it->second.refCount;
    return it->second.asset;
}

AssetHandle ResourceManager::Insert(const std::string& key, std::shared_ptr<Asset> asset) {
    asset->m_CacheKey = key;
    m_Cache[key] = CacheEntry{asset, 1, nullptr};
    return asset;
}

std::shared_ptr<Engine::SpriteAtlas> ResourceManager::ReadAtlas(const std::string& relPath,
                                                                const std::string& fullPath,
                                                                std::string& error) const {
    std::string text;
    if (!ReadText(fullPath, text)) {
        error = "cannot read " + fullPath;
        return nullptr;
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::string image =
        j.is_object() && j.contains("image") && j["image"].is_string() ? j["image"].get<std::string>() : "";
    if (image.empty()) {
        error = "the atlas names no image";
        return nullptr;
    }
    std::string parent = fs::path(relPath).parent_path().string();
    std::string imageRel = parent.empty() ? image : parent + "/" + image;
    std::string why;
    if (!IsSafeRelativePath(imageRel, &why)) {
        error = "refused the atlas image '" + image + "': " + why;
        return nullptr;
    }
    std::string imagePath = FindFile(imageRel, nullptr);
    if (imagePath.empty()) {
        error = "the atlas image " + imageRel + " does not exist";
        return nullptr;
    }
    auto texture = Engine::TextureLoader::ReadFile(imagePath, &why);
    if (!texture) {
        error = "the atlas image " + imageRel + ": " + why;
        return nullptr;
    }
    std::string atlasName = fs::path(relPath).replace_extension().string();
    return Engine::SpriteAtlas::Parse(atlasName, text, texture, &error);
}

ResourceManager::Outcome ResourceManager::LoadAtlasSprite(const std::string& assetName,
                                                          const std::string& atlasName,
                                                          const std::string& sprite) {
    std::string atlasAsset = HasExtension(atlasName) ? atlasName : atlasName + ".json";
    std::string atlasFile = ResolveFile(atlasAsset);
    if (atlasFile.empty())
        return {nullptr, LoadResourceStatus::NotExist, "the atlas '" + atlasAsset + "' does not exist"};
    std::string key = Str("sprite:", atlasFile, "#", sprite);
    if (auto hit = Cached(key)) return Found(hit);
    Outcome atlas = Load(atlasAsset, AssetKind::Atlas);
    if (!atlas.asset) return {nullptr, LoadResourceStatus::DependencyError, atlas.error};
    auto spriteObject =
        atlas.asset->Atlas()->HasSprite(sprite) ? atlas.asset->Atlas()->GetSprite(sprite) : nullptr;
    if (!spriteObject) {
        UnloadAsset(atlas.asset);
        return {nullptr, LoadResourceStatus::NotExist,
                "the atlas '" + atlasAsset + "' has no sprite '" + sprite + "'"};
    }
    auto asset = std::make_shared<Asset>(assetName, AssetKind::Sprite, atlasFile, spriteObject);
    AssetHandle handle = Insert(key, asset);
    m_Cache[key].dependency = atlas.asset;
    return Found(handle);
}

ResourceManager::Outcome ResourceManager::Load(const std::string& assetName, AssetKind kind) {
    if (!IsReady()) return {nullptr, LoadResourceStatus::NotReady, "resources are not initialised yet"};
    if (kind == AssetKind::Auto) kind = GuessAssetKind(assetName);
    std::string atlasName, spriteName;
    if (kind == AssetKind::Sprite && SplitAtlasSprite(assetName, atlasName, spriteName))
        return LoadAtlasSprite(assetName, atlasName, spriteName);

    std::string why;
    std::string rel = DataPathOf(assetName, &why);
    if (rel.empty()) {
        Log::Error(Str("resource: refused the asset name '", assetName, "': ", why));
        return {nullptr, LoadResourceStatus::NotExist, "refused the asset name: " + why};
    }
    std::string full = FindFile(rel, nullptr);
    if (full.empty())
        return {nullptr, LoadResourceStatus::NotExist, "no file " + rel + " in the resource folders"};
    std::string key = Str(AssetKindName(kind), ":", full);
    if (auto hit = Cached(key)) return Found(hit);

    auto fail = [&](const std::string& reason) -> Outcome {
        return {nullptr, LoadResourceStatus::AssetError, Str(full, ": ", reason)};
    };
    Asset::Value value;
    switch (kind) {
        case AssetKind::Text:
        case AssetKind::Bytes: {
            std::string content;
            if (!ReadText(full, content)) return fail("cannot read the file");
            value = std::move(content);
            break;
        }
        case AssetKind::Texture:
        case AssetKind::Sprite: {
            auto texture = Engine::TextureLoader::ReadFile(full, &why);
            if (!texture) return fail(why);
            if (kind == AssetKind::Texture) {
                value = texture;
            } else {
                Engine::Rect rect(0, 0, static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height()));
                auto sprite = Engine::Sprite::Create(texture, rect);
                sprite->SetName(texture->name());
                value = sprite;
            }
            break;
        }
        case AssetKind::Template: {
            auto tpl = Engine::Template::LoadFile(full);
            if (!tpl) return fail("not a usable template");
            value = tpl;
            break;
        }
        case AssetKind::Atlas: {
            auto atlas = ReadAtlas(rel, full, why);
            if (!atlas) return fail(why);
            value = atlas;
            break;
        }
        case AssetKind::Scene: {
            std::string text;
            if (!ReadText(full, text)) return fail("cannot read the file");
            nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            if (doc.is_discarded()) return fail("is not valid JSON");
            auto content = std::make_shared<SceneContent>();
            if (doc.is_object() && doc.contains("roots")) {
                const auto& roots = doc["roots"];
                if (!roots.is_array()) return fail("\"roots\" is not a list");
                for (size_t i = 0; i < roots.size(); ++i) {
                    auto tpl = Engine::Template::FromJson(roots[i], Str(full, " root ", i));
                    if (!tpl) return fail(Str("root ", i, " is not a usable object"));
                    content->roots.push_back(std::move(tpl));
                }
            } else {
                auto tpl = Engine::Template::FromJson(doc, full);
                if (!tpl) return fail("not a usable template");
                content->roots.push_back(std::move(tpl));
            }
            value = std::shared_ptr<const SceneContent>(std::move(content));
            break;
        }
        case AssetKind::Font: {
            auto font = Engine::Font::Load(Stem(full), full);
            if (!font) return fail("not a usable font");
            value = font;
            break;
        }
        case AssetKind::AudioClip: {
            std::vector<uint8_t> bytes;
            if (!Engine::ReadFileBytes(full, bytes)) return fail("cannot read the file");
            auto clip = Engine::AudioClip::FromBytes(Stem(full), std::move(bytes), &why);
            if (!clip) return fail(why);
            value = clip;
            break;
        }
        case AssetKind::Auto:
            return fail("no kind");
    }
    return Found(Insert(key, std::make_shared<Asset>(assetName, kind, full, std::move(value))));
}

AssetHandle ResourceManager::LoadAssetSync(const std::string& assetName, AssetKind kind,
                                           LoadResourceStatus* status, std::string* error) {
    Outcome o = Load(assetName, kind);
    if (status) *status = o.status;
    if (error) *error = o.error;
    if (!o.asset)
        Log::Warning(Str("resource: '", assetName, "' did not load (", LoadResourceStatusName(o.status),
                         "): ", o.error));
    return o.asset;
}

int ResourceManager::LoadAsset(const std::string& assetName, AssetKind kind, int priority,
                               LoadAssetCallbacks callbacks, std::any userData) {
    Task t;
    t.serialId = ++m_Serial;
    t.order = ++m_Order;
    t.assetName = assetName;
    t.kind = kind;
    t.priority = priority;
    t.callbacks = std::move(callbacks);
    t.userData = std::move(userData);
    t.frame = Engine::Time::frameCount();
    t.requestTime = Engine::Time::realtimeSinceStartupAsDouble();
    m_Tasks.push_back(std::move(t));
    return m_Serial;
}

bool ResourceManager::CancelLoad(int serialId) {
    auto it = std::find_if(m_Tasks.begin(), m_Tasks.end(),
                           [serialId](const Task& t) { return t.serialId == serialId; });
    if (it == m_Tasks.end()) return false;
    m_Tasks.erase(it);
    return true;
}

bool ResourceManager::IsLoading(int serialId) const {
    return std::any_of(m_Tasks.begin(), m_Tasks.end(),
                       [serialId](const Task& t) { return t.serialId == serialId; });
}

void ResourceManager::Update() {
    if (m_Tasks.empty()) return;
    int64_t frame = Engine::Time::frameCount();
    std::vector<size_t> due;
    for (size_t i = 0; i < m_Tasks.size(); ++i)
        if (m_Tasks[i].frame < frame) due.push_back(i);
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        const Task& x = m_Tasks[a];
        const Task& y = m_Tasks[b];
        return x.priority != y.priority ? x.priority > y.priority : x.order < y.order;
    });
    if (due.size() > static_cast<size_t>(m_MaxLoadsPerFrame))
        due.resize(static_cast<size_t>(m_MaxLoadsPerFrame));
    std::vector<int> batch;
    for (size_t i : due) batch.push_back(m_Tasks[i].serialId);

    // Each task is taken out just before it runs, so callbacks may queue or cancel loads freely.
    for (int serial : batch) {
        auto it = std::find_if(m_Tasks.begin(), m_Tasks.end(),
                               [serial](const Task& t) { return t.serialId == serial; });
        if (it == m_Tasks.end()) continue;  // cancelled by an earlier callback
        Task task = std::move(*it);
        m_Tasks.erase(it);
        Outcome o = Load(task.assetName, task.kind);
        float duration = static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - task.requestTime);
        try {
            if (o.asset) {
                if (task.callbacks.success)
                    task.callbacks.success(task.assetName, o.asset, duration, task.userData);
            } else {
                Log::Warning(Str("resource: '", task.assetName, "' did not load (",
                                 LoadResourceStatusName(o.status), "): ", o.error));
                if (task.callbacks.failure)
                    task.callbacks.failure(task.assetName, o.status, o.error, task.userData);
            }
        } catch (const std::exception& e) {
            Log::Error(Str("resource: a load callback of '", task.assetName, "' failed: ", e.what()));
        }
    }
}

bool ResourceManager::UnloadAsset(const AssetHandle& asset) {
    if (!asset) return false;
    auto it = m_Cache.find(asset->m_CacheKey);
    if (it == m_Cache.end() || it->second.asset != asset) return false;
    if (--it->second.refCount > 0) return true;
    AssetHandle dependency = std::move(it->second.dependency);
    m_Cache.erase(it);
    if (dependency) UnloadAsset(dependency);
    return true;
}

int ResourceManager::ReferenceCount(const AssetHandle& asset) const {
    if (!asset) return 0;
    auto it = m_Cache.find(asset->m_CacheKey);
    return it == m_Cache.end() || it->second.asset != asset ? 0 : it->second.refCount;
}

void ResourceManager::Clear() {
    m_Tasks.clear();
    m_Cache.clear();
}

}  // namespace Framework
