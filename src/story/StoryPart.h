#pragma once
// One story part to play, read from its asset: a JSON text with the part's "name". The story
// player's own format replaces this when the story code exists.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/resource/Asset.h"
#include "framework/resource/AssetKind.h"

namespace DrelkGame {

struct StoryPart {
    std::string name;

    // None when the asset is not a story part (not a JSON object text).
    static std::shared_ptr<const StoryPart> FromAsset(const Framework::AssetHandle& asset) {
        if (!asset || asset->Kind() != Framework::AssetKind::Text) return nullptr;
        auto j = nlohmann::json::parse(asset->Text(), nullptr, false);
        if (!j.is_object()) return nullptr;
        auto part = std::make_shared<StoryPart>();
        part->name = j.value("name", std::string());
        return part;
    }
};

}  // namespace DrelkGame
