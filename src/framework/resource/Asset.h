#pragma once
// One loaded asset, shared by everyone who loaded it. The resource manager keeps it cached with a
// reference count: each load adds one, each UnloadAsset takes one away, and at zero the cache lets
// it go (holders keep theirs alive as long as they hold the handle).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/resource/AssetKind.h"

namespace Engine {
class AudioClip;
class Font;
class Sprite;
class SpriteAtlas;
class Template;
class Texture2D;
}  // namespace Engine

namespace Framework {

// A scene file: its root objects, in order.
struct SceneContent {
    std::vector<std::shared_ptr<const Engine::Template>> roots;
};

class Asset {
  public:
    using Value = std::variant<std::monostate, std::string, std::shared_ptr<Engine::Texture2D>,
                               std::shared_ptr<Engine::Sprite>, std::shared_ptr<const Engine::Template>,
                               std::shared_ptr<Engine::SpriteAtlas>, std::shared_ptr<const SceneContent>,
                               std::shared_ptr<Engine::Font>, std::shared_ptr<Engine::AudioClip>>;

    Asset(std::string name, AssetKind kind, std::string path, Value value);

    // The name it was asked for, and the file it came from.
    const std::string& Name() const { return m_Name; }
    AssetKind Kind() const { return m_Kind; }
    const std::string& Path() const { return m_Path; }

    // The file's content for text and bytes assets; empty for the others.
    std::string_view Text() const;
    std::span<const uint8_t> Bytes() const;

    // The decoded object, or null when the asset is of another kind.
    std::shared_ptr<Engine::Texture2D> Texture() const;
    std::shared_ptr<Engine::Sprite> Sprite() const;
    std::shared_ptr<const Engine::Template> Template() const;
    std::shared_ptr<Engine::SpriteAtlas> Atlas() const;
    std::shared_ptr<const SceneContent> Scene() const;
    std::shared_ptr<Engine::Font> Font() const;
    std::shared_ptr<Engine::AudioClip> Clip() const;

  private:
    friend class ResourceManager;
    template <class T>
    T Get() const {
        const T* p = std::get_if<T>(&m_Value);
        return p ? *p : T{};
    }
    std::string m_Name;
    AssetKind m_Kind;
    std::string m_Path;
    Value m_Value;
    std::string m_CacheKey;
};

using AssetHandle = std::shared_ptr<const Asset>;

}  // namespace Framework
