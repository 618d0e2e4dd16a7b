/*
 * Turns text keys into sprites, textures and materials, and hands out keys for live objects that
 * have none. An empty key gives null and a "#" key is looked up among the live objects; other
 * sprite and texture keys go to an installed hook or, without one, to the default loaders. There
 * is one table per asset type, and it holds weak pointers, so a key does not keep its object
 * alive.
 */
#include "engine/ui/UIAssetResolver.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureLoader.h"

namespace Engine {

namespace {
// A static inside a function is built on first use, so a resolver can be installed even during
// static initialisation.
UIAssetResolver::SpriteResolver& SpriteHook() {
    static UIAssetResolver::SpriteResolver r;
    return r;
}
UIAssetResolver::TextureResolver& TextureHook() {
    static UIAssetResolver::TextureResolver r;
    return r;
}
// Live objects by transient key; expired entries are swept as new keys are handed out.
template <class T>
struct Transients {
    std::map<std::string, std::weak_ptr<T>> byKey;
    // The address serves only for comparison and is not dereferenced; its object may be long gone.
    std::map<const T*, std::string> byObject;
    uint64_t next = 1;

    std::string KeyFor(const std::shared_ptr<T>& obj, const char* prefix) {
        if (!obj) return {};
        auto it = byObject.find(obj.get());
        if (it != byObject.end()) {
            // A new object can get the address of a dead one. The stored key is reused only if it
            // still locks to this very object; otherwise a fresh key replaces it.
            auto k = byKey.find(it->second);
            if (k != byKey.end() && k->second.lock() == obj) return it->second;
        }
        // True when next is a multiple of 64, so the cost of sweeping is spread over many keys.
        if ((next & 63) == 0) Sweep();
        std::string key = std::string(prefix) + std::to_string(next++);
        byKey[key] = obj;
        byObject[obj.get()] = key;
        return key;
    }
    std::shared_ptr<T> Find(const std::string& key) {
        auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : it->second.lock();
    }
    void Sweep() {
        for (auto it = byKey.begin(); it != byKey.end();) {
            if (it->second.expired()) {
                for (auto o = byObject.begin(); o != byObject.end(); ++o)
                    if (o->second == it->first) {
                        byObject.erase(o);
                        break;
                    }
                it = byKey.erase(it);
            } else {
                ++it;
            }
        }
    }
};
Transients<Sprite>& SpriteKeys() {
    static Transients<Sprite> t;
    return t;
}
Transients<Texture2D>& TextureKeys() {
    static Transients<Texture2D> t;
    return t;
}
Transients<Material>& MaterialKeys() {
    static Transients<Material> t;
    return t;
}

// An unknown key and a dead object look the same here: both log the warning and give null.
template <class T>
std::shared_ptr<T> FromTransient(Transients<T>& t, const std::string& key, const char* what) {
    auto obj = t.Find(key);
    if (!obj)
        Log::Warning(Str("the ", what, " named '", key, "' exists only while the game runs; left empty"));
    return obj;
}
}  // namespace

std::string UIAssetResolver::TransientKey(const std::shared_ptr<Sprite>& s) {
    return SpriteKeys().KeyFor(s, "#sprite:");
}
std::string UIAssetResolver::TransientKey(const std::shared_ptr<Texture2D>& t) {
    return TextureKeys().KeyFor(t, "#texture:");
}
std::string UIAssetResolver::TransientKey(const std::shared_ptr<Material>& m) {
    return MaterialKeys().KeyFor(m, "#material:");
}

std::shared_ptr<Material> UIAssetResolver::ResolveMaterial(const std::string& key) {
    if (key.empty()) return nullptr;
    if (key[0] == '#') return FromTransient(MaterialKeys(), key, "material");
    return Material::Create(key);  // a plain material of that shader
}

void UIAssetResolver::SetSpriteResolver(SpriteResolver r) {
    SpriteHook() = std::move(r);
}
void UIAssetResolver::SetTextureResolver(TextureResolver r) {
    TextureHook() = std::move(r);
}

std::shared_ptr<Sprite> UIAssetResolver::ResolveSprite(const std::string& key) {
    if (key.empty()) return nullptr;
    if (key[0] == '#') return FromTransient(SpriteKeys(), key, "sprite");
    // The hook sees the key whole, "image:" prefix included, and its answer is final: a null does
    // not fall back to the loaders.
    if (auto& hook = SpriteHook()) return hook(key);
    if (key.rfind("image:", 0) == 0) return TextureLoader::LoadSprite(key.substr(6));
    // The first ":" takes precedence over "/": "ui/icons:star" and "ui/icons/star" both give atlas
    // "ui/icons" and sprite "star", while plain "star" is loaded as an image.
    size_t split = key.find(':');
    if (split == std::string::npos) split = key.rfind('/');
    if (split == std::string::npos) return TextureLoader::LoadSprite(key);
    return SpriteAtlas::GetSprite(key.substr(0, split), key.substr(split + 1));
}

std::shared_ptr<Texture2D> UIAssetResolver::ResolveTexture(const std::string& key) {
    if (key.empty()) return nullptr;
    if (key[0] == '#') return FromTransient(TextureKeys(), key, "texture");
    if (auto& hook = TextureHook()) return hook(key);
    return TextureLoader::Load(key);
}

}  // namespace Engine
