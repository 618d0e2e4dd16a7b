/*
 * Holds one loaded value in a variant and gives typed access to it. The accessors go by the
 * alternative actually stored, not by m_Kind, so a mismatch yields an empty view or a null pointer
 * instead of an exception.
 */
#include "framework/resource/Asset.h"

#include <utility>

namespace Framework {

Asset::Asset(std::string name, AssetKind kind, std::string path, Value value)
    : m_Name(std::move(name)), m_Kind(kind), m_Path(std::move(path)), m_Value(std::move(value)) {}

std::string_view Asset::Text() const {
    // Text and bytes assets share the string alternative. The view points into this asset, so it
    // must not outlive the handle.
    const std::string* s = std::get_if<std::string>(&m_Value);
    return s ? std::string_view(*s) : std::string_view();
}

std::span<const uint8_t> Asset::Bytes() const {
    std::string_view t = Text();
    return {reinterpret_cast<const uint8_t*>(t.data()), t.size()};
}

// Get copies the shared pointer, so the texture can outlive this asset; the accessors below work
// the same way.
std::shared_ptr<Engine::Texture2D> Asset::Texture() const {
    return Get<std::shared_ptr<Engine::Texture2D>>();
}
std::shared_ptr<Engine::Sprite> Asset::Sprite() const {
    return Get<std::shared_ptr<Engine::Sprite>>();
}
std::shared_ptr<const Engine::Template> Asset::Template() const {
    return Get<std::shared_ptr<const Engine::Template>>();
}
std::shared_ptr<Engine::SpriteAtlas> Asset::Atlas() const {
    return Get<std::shared_ptr<Engine::SpriteAtlas>>();
}
std::shared_ptr<const SceneContent> Asset::Scene() const {
    return Get<std::shared_ptr<const SceneContent>>();
}
std::shared_ptr<Engine::Font> Asset::Font() const {
    return Get<std::shared_ptr<Engine::Font>>();
}
std::shared_ptr<Engine::AudioClip> Asset::Clip() const {
    return Get<std::shared_ptr<Engine::AudioClip>>();
}

}  // namespace Framework
