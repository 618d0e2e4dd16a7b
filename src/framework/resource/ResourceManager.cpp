/*
 * Turns asset names into files of the read-write or read-only folder, loads them and shares the
 * results through a reference-counted cache. A load has three steps: Resolve finds the file or
 * answers from the cache, ReadOffThread reads and decodes, and FinishLoad makes the engine object
 * and caches it. Load runs them in a row, while queued loads pass through Update, which starts
 * them by priority, lets a worker do the reading where the kind allows it, and answers in starting
 * order. The cache, the task lists and the set of served files are used on the main thread without
 * locks; a worker touches only its own Pending. Each successful load takes one reference, which
 * UnloadAsset gives back.
 */
#include "framework/resource/ResourceManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/BackgroundWork.h"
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
    // Reached only by a value outside the enum; the switch has no default.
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

// The error_code overload makes a missing or unreadable path a plain false instead of an
// exception.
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

// A dot counts only after the last slash: "ui/icons.json" has an extension, "v1.2/icons" has none.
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

// A path set on the manager wins. Without one the folder lies under the persistent data path, and
// the result is empty when the platform gives no such path.
std::string ResourceManager::ReadWritePath() const {
    if (!m_ReadWritePath.empty()) return m_ReadWritePath;
    const std::string& persistent = Engine::Application::persistentDataPath();
    return persistent.empty() ? std::string() : Join(persistent, kReadWriteFolderName);
}

// Setting the current mode again changes nothing. A real change forgets the served files and the
// list, so InitResources has to run again before FindFile looks in the read-write folder.
void ResourceManager::SetMode(ResourceMode mode) {
    if (mode == m_Mode) return;
    m_Mode = mode;
    m_Initialised = false;
    m_Served.clear();
    m_ReadWriteList.reset();
}

bool ResourceManager::SetCurrentVariant(const std::string& variant) {
    std::string why;
    // A variant is one folder name put in front of every relative path, so a slash is refused as
    // well. In that case `why` stays empty, which is why the message has a text of its own. An
    // empty variant is accepted and turns variants off.
    if (!variant.empty() && (!IsSafeRelativePath(variant, &why) || variant.find('/') != std::string::npos)) {
        Log::Error(
            Str("resource: refused the variant '", variant, "': ", why.empty() ? "not a folder name" : why));
        return false;
    }
    m_Variant = variant;
    return true;
}

// Reads the shipped list on first use and remembers the outcome, a missing or unusable list
// included, so later calls do not go back to the disk while m_ShippedLoaded is set. The pointer
// leads into m_Shipped and is valid only until that is reset.
const VersionList* ResourceManager::ShippedVersionList() const {
    if (!m_ShippedLoaded) {
        m_ShippedLoaded = true;
        std::string path = Join(ReadOnlyPath(), m_VersionListName);
        m_Shipped.reset();
        if (IsFile(path)) m_Shipped = VersionList::LoadFile(path);
    }
    return m_Shipped ? &*m_Shipped : nullptr;
}

// Asking for the list's own file name gives the version of the whole list. The result is -1 when
// there is no shipped list or it does not name the file.
int ResourceManager::ShippedVersion(const std::string& fileName) const {
    const VersionList* list = ShippedVersionList();
    if (!list) return -1;
    if (fileName == m_VersionListName) return list->Version();
    const VersionFile* f = list->Find(fileName);
    return f ? f->version : -1;
}

// Decides which files the read-write folder may serve. Package mode needs no list and succeeds at
// once. In the other modes a file enters m_Served only if it is listed, not claimed by
// `useShipped`, and passes verification. A false result still leaves the manager initialised, with
// m_Served empty, so that lookups go to the read-only folder.
bool ResourceManager::InitResources(const std::string& versionListPath, const UseShippedCopy& useShipped,
                                    std::string* error) {
    // State from an earlier call is dropped first, so a list that fails to load cannot leave old
    // files being served.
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
    // The list may come from another path, but the files it names are always looked for in the
    // read-write folder.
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

// Adds one file to the served set without a new InitResources. The name is checked before it is
// joined to a folder, and the file must verify against its entry; when either check fails, the set
// and the list stay as they were.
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
    // There may be no list yet, for instance when InitResources found none, so an empty one is
    // started.
    if (!m_ReadWriteList) m_ReadWriteList.emplace();
    m_ReadWriteList->Add(file);
    return true;
}

// Applies the naming rules and returns an empty string for a path that is not a safe relative one.
// Callers take empty as refused, so the result must be tested before it is joined to a folder.
std::string ResourceManager::DataPathOf(const std::string& assetName, std::string* why) const {
    std::string rel = m_Rules.ToDataPath(assetName);
    return IsSafeRelativePath(rel, why) ? rel : std::string();
}

// Tries the variant's path before the plain one, and for each of them the read-write folder before
// the read-only one. With variant "de" and "ui/logo.png" the order is updated "de/ui/logo.png",
// shipped "de/ui/logo.png", updated "ui/logo.png", shipped "ui/logo.png". A shipped variant file
// therefore wins over an updated plain one. Returns empty when nothing is found, and
// `fromReadWrite` is then left untouched.
std::string ResourceManager::FindFile(const std::string& relPath, bool* fromReadWrite) const {
    bool useReadWrite = IsUpdatableMode() && m_Initialised && !m_Served.empty();
    std::string readWrite = useReadWrite ? ReadWritePath() : std::string();
    std::string readOnly = ReadOnlyPath();
    std::vector<std::string> candidates;
    if (!m_Variant.empty()) candidates.push_back(m_Variant + "/" + relPath);
    candidates.push_back(relPath);
    for (const std::string& c : candidates) {
        // Being present in the read-write folder is not enough: only names in m_Served count, so a
        // leftover or unverified file there is passed over.
        if (useReadWrite && m_Served.count(c)) {
            std::string p = Join(readWrite, c);
            // A served file may have been removed since it was verified; the search then goes on
            // to the shipped copy.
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
    // A sprite inside an atlas has no file of its own, so its name resolves to the atlas file,
    // with ".json" added when the atlas name has no extension.
    if (SplitAtlasSprite(assetName, atlas, sprite)) name = HasExtension(atlas) ? atlas : atlas + ".json";
    std::string why;
    std::string rel = DataPathOf(name, &why);
    if (rel.empty()) {
        Log::Error(Str("resource: refused the asset name '", assetName, "': ", why));
        return {};
    }
    return FindFile(rel, fromReadWrite);
}

// For a sprite in an atlas this tells only that the atlas file exists; whether the atlas holds
// that sprite is found out when it is loaded.
HasAssetResult ResourceManager::HasAsset(const std::string& assetName) const {
    if (!IsReady()) return HasAssetResult::NotReady;
    bool readWrite = false;
    if (ResolveFile(assetName, &readWrite).empty()) return HasAssetResult::NotExist;
    bool binary = IsBinaryKind(GuessAssetKind(assetName));
    if (binary) return readWrite ? HasAssetResult::BinaryOnReadWrite : HasAssetResult::BinaryOnDisk;
    return readWrite ? HasAssetResult::AssetOnReadWrite : HasAssetResult::AssetOnDisk;
}

// A hit adds a reference, so this is not a way to peek: whoever gets the handle owes one
// UnloadAsset.
AssetHandle ResourceManager::Cached(const std::string& key) {
    auto it = m_Cache.find(key);
    if (it == m_Cache.end()) return nullptr;
    ++it->second.refCount;
    return it->second.asset;
}

// Starts the entry with one reference, that of the load which made it. The key is also stored in
// the asset, because UnloadAsset and ReferenceCount get only the handle and find the entry through
// it.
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
    // Parsing runs without exceptions. Broken JSON gives a discarded value that is not an object,
    // so it ends in the "names no image" error below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::string image =
        j.is_object() && j.contains("image") && j["image"].is_string() ? j["image"].get<std::string>() : "";
    if (image.empty()) {
        error = "the atlas names no image";
        return nullptr;
    }
    // The image name is relative to the folder of the atlas: "ui/icons.json" with image
    // "icons.png" looks for "ui/icons.png". The joined path is checked again, since the image name
    // comes from file content and not from the caller.
    std::string parent = fs::path(relPath).parent_path().string();
    std::string imageRel = parent.empty() ? image : parent + "/" + image;
    std::string why;
    if (!IsSafeRelativePath(imageRel, &why)) {
        error = "refused the atlas image '" + image + "': " + why;
        return nullptr;
    }
    // The image goes through the same folder and variant search as any asset, so it may come from
    // another folder than the atlas file does.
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

// Loads the atlas as an asset of its own and caches the sprite as a second one that keeps the
// atlas referenced. Two different sprites of one atlas leave the atlas with two references.
// Loading the same sprite twice raises only the sprite's count, because the cache is asked before
// the atlas is loaded. A missing atlas or sprite gives NotExist; an atlas that is there but does
// not load gives DependencyError.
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
        // Gives back the reference Load just took, since no sprite entry will hold it.
        UnloadAsset(atlas.asset);
        return {nullptr, LoadResourceStatus::NotExist,
                "the atlas '" + atlasAsset + "' has no sprite '" + sprite + "'"};
    }
    auto asset = std::make_shared<Asset>(assetName, AssetKind::Sprite, atlasFile, spriteObject);
    AssetHandle handle = Insert(key, asset);
    // The reference from Load passes to the sprite's entry; UnloadAsset releases it when the last
    // reference to the sprite goes.
    m_Cache[key].dependency = atlas.asset;
    return Found(handle);
}

// One load's inputs, and what its file reading and decoding produced. The reading part runs on
// a worker for the kinds whose decoding needs no engine objects; the rest, and everything that
// makes engine objects or touches the cache, runs on the main thread.
struct ResourceManager::Pending {
    // Filled by Resolve or Begin before any reading starts. `rel` is the path inside the resource
    // folders, `full` the file that was found, and `key` the cache key made from the kind and
    // `full`.
    std::string assetName, rel, full, key;
    AssetKind kind = AssetKind::Auto;
    // Set only for a load given to a worker. The fields below may be read on the main thread only
    // once the job is done.
    std::shared_ptr<Engine::BackgroundWork::Job> job;
    // Results of ReadOffThread.
    bool readFailed = false;
    std::string error, text;
    std::vector<uint8_t> bytes;
    std::shared_ptr<Engine::Texture2D> texture;
    // Empty for a template whose text did not parse; `text` is then kept so that FinishLoad can
    // parse it again.
    std::optional<nlohmann::json> json;
};

// Must agree with ReadOffThread. Atlases and fonts are not listed there either: FinishLoad reads
// their files itself, on the main thread.
bool ResourceManager::ReadsOffThread(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
        case AssetKind::Texture:
        case AssetKind::Sprite:
        case AssetKind::Template:
        case AssetKind::Scene:
        case AssetKind::AudioClip:
            return true;
        default:
            return false;
    }
}

// Static and limited to `p`, so it can run on a worker without a lock; it must not touch the cache
// or other members of the manager. Failures are written into `p` and become an AssetError in
// FinishLoad. Load calls it directly on the main thread, so both ways of loading share this code.
void ResourceManager::ReadOffThread(Pending& p) {
    auto failWith = [&](std::string why) {
        p.readFailed = true;
        p.error = std::move(why);
    };
    switch (p.kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
            // Text and bytes are both kept in a string, which can hold zero bytes too.
            if (!ReadText(p.full, p.text)) failWith("cannot read the file");
            break;
        case AssetKind::Texture:
        case AssetKind::Sprite: {
            std::string why;
            p.texture = Engine::TextureLoader::ReadFile(p.full, &why);
            if (!p.texture) failWith(why);
            break;
        }
        case AssetKind::Template:
        case AssetKind::Scene: {
            if (!ReadText(p.full, p.text)) {
                failWith(p.kind == AssetKind::Template ? "not a usable template" : "cannot read the file");
                break;
            }
            auto doc = nlohmann::json::parse(p.text, nullptr, false);
            if (doc.is_discarded()) {
                if (p.kind == AssetKind::Template) {
                    // Parsed again on the main thread for the template reader's own error line.
                    break;
                }
                failWith("is not valid JSON");
                break;
            }
            // The parsed document replaces the text, so a large scene or template is not held
            // twice while it waits for its answer.
            p.json = std::move(doc);
            p.text.clear();
            break;
        }
        case AssetKind::AudioClip:
            if (!Engine::ReadFileBytes(p.full, p.bytes)) failWith("cannot read the file");
            break;
        default:
            break;
    }
}

// The synchronous path, also used by Answer for tasks that got no worker and by LoadAtlasSprite
// for the atlas.
ResourceManager::Outcome ResourceManager::Load(const std::string& assetName, AssetKind kind) {
    Pending p;
    Outcome early;
    if (!Resolve(assetName, kind, p, early)) return early;
    ReadOffThread(p);
    return FinishLoad(p);
}

// Returns true with `p` filled when a file has to be read. False means that `early` already holds
// the final answer, which may be a success: a cache hit or a sprite from an atlas ends here too.
bool ResourceManager::Resolve(const std::string& assetName, AssetKind kind, Pending& p, Outcome& early) {
    auto stop = [&](Outcome o) {
        early = std::move(o);
        return false;
    };
    if (!IsReady()) return stop({nullptr, LoadResourceStatus::NotReady, "resources are not initialised yet"});
    if (kind == AssetKind::Auto) kind = GuessAssetKind(assetName);
    std::string atlasName, spriteName;
    if (kind == AssetKind::Sprite && SplitAtlasSprite(assetName, atlasName, spriteName))
        return stop(LoadAtlasSprite(assetName, atlasName, spriteName));

    std::string why;
    std::string rel = DataPathOf(assetName, &why);
    if (rel.empty()) {
        Log::Error(Str("resource: refused the asset name '", assetName, "': ", why));
        return stop({nullptr, LoadResourceStatus::NotExist, "refused the asset name: " + why});
    }
    std::string full = FindFile(rel, nullptr);
    if (full.empty())
        return stop({nullptr, LoadResourceStatus::NotExist, "no file " + rel + " in the resource folders"});
    // The key uses the file found, not the name asked for. After a change of variant the same name
    // can lead to another file and so to another entry, and one image loaded as Texture and as
    // Sprite gives two entries.
    std::string key = Str(AssetKindName(kind), ":", full);
    if (auto hit = Cached(key)) return stop(Found(hit));
    p.assetName = assetName;
    p.rel = rel;
    p.full = full;
    p.key = key;
    p.kind = kind;
    return true;
}

// Makes the engine object on the main thread from what ReadOffThread left in `p`, then caches it.
// Contents are moved out of `p`, so each Pending can be finished only once. When two queued loads
// want the same file, both may have read it, but the second takes the first one's asset from the
// cache and its own reading is dropped.
ResourceManager::Outcome ResourceManager::FinishLoad(Pending& p) {
    if (auto hit = Cached(p.key)) return Found(hit);  // loaded by another task meanwhile
    const std::string &full = p.full, &rel = p.rel, &assetName = p.assetName;
    const AssetKind kind = p.kind;
    std::string why;

    auto fail = [&](const std::string& reason) -> Outcome {
        return {nullptr, LoadResourceStatus::AssetError, Str(full, ": ", reason)};
    };
    if (p.readFailed) return fail(p.error);
    Asset::Value value;
    switch (kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
            value = std::move(p.text);
            break;
        case AssetKind::Texture:
        case AssetKind::Sprite: {
            auto texture = std::move(p.texture);
            if (kind == AssetKind::Texture) {
                value = texture;
            } else {
                // A sprite loaded from an image file covers the whole texture: an image of 64 by
                // 32 gives the rectangle (0, 0, 64, 32).
                Engine::Rect rect(0, 0, static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height()));
                auto sprite = Engine::Sprite::Create(texture, rect);
                sprite->SetName(texture->name());
                value = sprite;
            }
            break;
        }
        case AssetKind::Template: {
            auto tpl =
                p.json ? Engine::Template::FromJson(*p.json, full) : Engine::Template::Parse(p.text, full);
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
            // For a scene the JSON is present here, because ReadOffThread marks a scene that does
            // not parse as failed.
            const nlohmann::json& doc = *p.json;
            auto content = std::make_shared<SceneContent>();
            // An object with "roots" gives one template per element, and an empty list gives a
            // scene without roots. Any other document is read as a single root. One unusable root
            // fails the whole scene, and its index in the message counts from 0.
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
            auto clip = Engine::AudioClip::FromBytes(Stem(full), std::move(p.bytes), &why);
            if (!clip) return fail(why);
            value = clip;
            break;
        }
        case AssetKind::Auto:
            return fail("no kind");
    }
    return Found(Insert(p.key, std::make_shared<Asset>(assetName, kind, full, std::move(value))));
}

// Loads within the call and does not wait for Update or count against its limit. A failure gives a
// null handle and a warning in the log; `status` and `error` may be null when the caller does not
// need them.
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

// Only queues the request. A refused name or a missing file is also reported through the failure
// callback, from a later Update, and not by the returned id. The frame is recorded so that Update
// can skip requests made in the current frame, and the time so that the reported duration includes
// the wait in the queue.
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

// Looks among the waiting loads and then among the started ones; neither callback of a cancelled
// load is called. A load whose callback is running has already left both lists, so cancelling it
// from there returns false.
bool ResourceManager::CancelLoad(int serialId) {
    auto match = [serialId](const Task& t) { return t.serialId == serialId; };
    for (auto* list : {&m_Tasks, &m_InFlight}) {
        auto it = std::find_if(list->begin(), list->end(), match);
        if (it == list->end()) continue;
        list->erase(it);  // a job still reading finishes unseen
        return true;
    }
    return false;
}

bool ResourceManager::IsLoading(int serialId) const {
    auto match = [serialId](const Task& t) { return t.serialId == serialId; };
    return std::any_of(m_Tasks.begin(), m_Tasks.end(), match) ||
           std::any_of(m_InFlight.begin(), m_InFlight.end(), match);
}

// Starts the reading ahead of the answer where that is possible. Returning without `task.pending`
// is not a failure: Answer then runs the whole load, which also finds and reports the error for a
// bad name or a missing file.
void ResourceManager::Begin(Task& task) {
    auto p = std::make_shared<Pending>();
    AssetKind kind = task.kind == AssetKind::Auto ? GuessAssetKind(task.assetName) : task.kind;
    // Only a file that is found, not cached and of a kind a worker can read goes to a worker; the
    // rest loads on the main thread when its answer is due, as a synchronous load does.
    std::string atlasName, spriteName;
    bool inAtlas = kind == AssetKind::Sprite && SplitAtlasSprite(task.assetName, atlasName, spriteName);
    if (!IsReady() || inAtlas || !ReadsOffThread(kind)) return;
    std::string rel = DataPathOf(task.assetName);
    std::string full = rel.empty() ? std::string() : FindFile(rel, nullptr);
    if (full.empty()) return;
    std::string key = Str(AssetKindName(kind), ":", full);
    // Only asks whether the entry exists. Cached would add a reference here, and Answer will take
    // its own.
    if (m_Cache.count(key)) return;
    p->assetName = task.assetName;
    p->rel = rel;
    p->full = full;
    p->key = key;
    p->kind = kind;
    Pending* raw = p.get();
    // The job keeps a share of the Pending, so a load that is cancelled or cleared while the
    // worker reads does not take the buffers away from under it.
    p->job = Engine::BackgroundWork::Submit([raw, keep = p] { ReadOffThread(*raw); });
    task.pending = std::move(p);
}

// Finishes the load and calls one of the two callbacks. The reference taken by the load goes to
// the receiver of the handle, who gives it back with UnloadAsset.
void ResourceManager::Answer(Task& task) {
    Outcome o = task.pending ? FinishLoad(*task.pending) : Load(task.assetName, task.kind);
    task.pending.reset();
    float duration = static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - task.requestTime);
    // A standard exception from a callback is logged and goes no further, so the remaining answers
    // of this Update are still given.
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

// Moves waiting tasks into m_InFlight, then answers from its front. Priority decides only the
// order of starting: a load that has started is not overtaken, even by a smaller file that is
// ready earlier.
void ResourceManager::Update() {
    int64_t frame = Engine::Time::frameCount();
    // Start the loads asked for before this frame, highest priority first, then in the order asked.
    std::vector<size_t> due;
    // A load asked for in frame 10 starts in frame 11 at the earliest, so no callback comes in the
    // frame of the request. This also holds for loads queued by the callbacks below.
    for (size_t i = 0; i < m_Tasks.size(); ++i)
        if (m_Tasks[i].frame < frame) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        const Task& x = m_Tasks[a];
        const Task& y = m_Tasks[b];
        return x.priority != y.priority ? x.priority > y.priority : x.order < y.order;
    });
    // The limit is on starts per frame, not on answers. Tasks cut off here stay in m_Tasks and are
    // sorted again next frame, where a newer request of higher priority can go before them.
    if (due.size() > static_cast<size_t>(m_MaxLoadsPerFrame))
        due.resize(static_cast<size_t>(m_MaxLoadsPerFrame));
    std::vector<Task> started;
    for (size_t i : due) started.push_back(std::move(m_Tasks[i]));
    // Tasks are moved out in priority order, but their emptied slots are erased from the highest
    // index down so that the remaining indices stay right. With due {4, 1}, task 4 starts before
    // task 1, and then slot 4 is erased before slot 1.
    std::sort(due.begin(), due.end());
    for (size_t k = due.size(); k-- > 0;) m_Tasks.erase(m_Tasks.begin() + std::ptrdiff_t(due[k]));
    for (Task& t : started) {
        Begin(t);
        m_InFlight.push_back(std::move(t));
    }
    if (m_InFlight.empty()) return;
    // On a manual clock every answer comes in the frame its load started, whatever the machine.
    if (Engine::BackgroundWork::Deterministic())
        for (auto& t : m_InFlight)
            if (t.pending && t.pending->job) t.pending->job->Wait();

    // Answers in the order the loads started; one still being read holds back those after it.
    // Each is taken out just before it is answered, so callbacks may queue or cancel loads freely.
    while (!m_InFlight.empty()) {
        Task& front = m_InFlight.front();
        if (front.pending && front.pending->job && !front.pending->job->done()) break;
        Task task = std::move(front);
        m_InFlight.erase(m_InFlight.begin());
        Answer(task);
    }
}

// Gives back one reference and drops the entry with the last one. Returns false for a null handle
// or one the cache does not hold.
bool ResourceManager::UnloadAsset(const AssetHandle& asset) {
    if (!asset) return false;
    auto it = m_Cache.find(asset->m_CacheKey);
    // The entry must hold this very asset. If the file was dropped and loaded again, the key
    // matches but the asset differs, and an old handle must not lower the count of the new entry.
    if (it == m_Cache.end() || it->second.asset != asset) return false;
    if (--it->second.refCount > 0) return true;
    // The dependency is moved out before the erase destroys the entry. Releasing it afterwards may
    // erase a second entry, as when the last sprite of an atlas goes and the atlas follows.
    AssetHandle dependency = std::move(it->second.dependency);
    m_Cache.erase(it);
    if (dependency) UnloadAsset(dependency);
    return true;
}

// Gives 0 for a null handle and for an asset that is no longer the cached one, by the same
// identity test as UnloadAsset.
int ResourceManager::ReferenceCount(const AssetHandle& asset) const {
    if (!asset) return 0;
    auto it = m_Cache.find(asset->m_CacheKey);
    return it == m_Cache.end() || it->second.asset != asset ? 0 : it->second.refCount;
}

// Drops waiting and started loads without calling their callbacks, and empties the cache whatever
// the reference counts are. UnloadAsset returns false for handles given out before. The serial
// counter goes on, so ids from before are not handed out again.
void ResourceManager::Clear() {
    m_Tasks.clear();
    m_InFlight.clear();
    m_Cache.clear();
}

}  // namespace Framework
