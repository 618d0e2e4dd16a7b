/*
 * Puts pictures, sprites and texts into the story directory's cells, with a fallback for whatever
 * cannot be loaded. Pictures are loaded from a folder by a checked name and give way to that
 * folder's placeholder, sprites are resolved by key and leave the image as it was on failure, and
 * a text without a localization component shows its key.
 */
#include "story/directory/StoryDirectoryArt.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

// Accepts only relative names whose pieces between slashes are neither empty nor dots: "a/b"
// passes, "a//b" and "../a" do not. For "a/" the loop runs once more with start equal to the size,
// finds an empty piece and refuses it.
bool StoryDirectoryArt::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find(':') != std::string::npos || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = name.find('/', start);
        const std::string piece =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (piece.empty() || piece == "." || piece == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

void StoryDirectoryArt::SetPicture(Engine::Image* image, const std::string& folder, const std::string& name) {
    if (!image) return;
    std::shared_ptr<Engine::Sprite> sprite;
    if (IsSafeName(name)) {
        sprite = AssetUtility::LoadSpriteSync(folder + name);
        if (sprite && sprite->isPlaceholder()) sprite = nullptr;
        if (!sprite)
            Engine::Log::Warning(
                Engine::Str("story directory: no picture \"", folder, name, "\"; the placeholder shows"));
    } else {
        Engine::Log::Warning(Engine::Str("story directory: the picture name \"", name, "\" under ", folder,
                                         " is refused; the placeholder shows"));
    }
    if (!sprite) sprite = AssetUtility::LoadSpriteSync(folder + kPlaceholder);
    image->SetSprite(sprite);
    // If even the placeholder is missing, the image is switched off instead of being drawn without
    // a sprite.
    image->SetEnabled(sprite != nullptr);
}

void StoryDirectoryArt::SetSprite(Engine::Image* image, const std::string& key) {
    if (!image || key.empty()) return;
    std::shared_ptr<Engine::Sprite> sprite = Engine::UIAssetResolver::ResolveSprite(key);
    if (!sprite || sprite->isPlaceholder()) {
        Engine::Log::Warning(Engine::Str("story directory: no sprite \"", key, "\""));
        return;
    }
    image->SetSprite(sprite);
}

std::string StoryDirectoryArt::Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

}  // namespace DrelkGame
