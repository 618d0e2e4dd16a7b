/*
 * Finds the picture of a reward record and puts it into the cell's image. RefreshUI keeps the
 * record and asks PictureOf, which first tries a separate picture under kPictureFolder and then
 * uses AtlasKey to look in the character's atlas.
 */
#include "makeover/effects/ChapterFinishSkinItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

void ChapterFinishSkinItem::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("ContenImage", ContenImage);
}

std::string ChapterFinishSkinItem::AtlasKey(const std::string& imageName, bool front) {
    // Accepts exactly one slash with text on both sides: "/dress", "Mia/" and "a/b/c" all give an
    // empty key.
    const auto slash = imageName.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= imageName.size()) return {};
    if (imageName.find('/', slash + 1) != std::string::npos) return {};
    return "atlas/Characters/" + imageName.substr(0, slash) + ":" + imageName.substr(slash + 1) +
           (front ? "_front" : "");
}

std::shared_ptr<Engine::Sprite> ChapterFinishSkinItem::PictureOf(const std::string& imageName) {
    if (imageName.empty()) return nullptr;
    const std::string path = kPictureFolder + imageName;
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    // Asked first, so that a skin drawn only in its character's atlas logs no failed load.
    if (resources &&
        resources->HasAsset(AssetUtility::GetAsset(path + ".png")) != Framework::HasAssetResult::NotExist)
        if (auto sprite = AssetUtility::LoadSpriteSync(path)) return sprite;
    // The plain part is tried before the "_front" one, so the front is used only for items whose
    // atlas has no sprite under the bare name.
    for (bool front : {false, true}) {
        const std::string key = AtlasKey(imageName, front);
        const auto colon = key.find(':');
        // An empty key has no colon. The second pass would fail on the same name, so the search
        // ends here.
        if (colon == std::string::npos) return nullptr;
        auto atlas = Engine::SpriteAtlas::Get(key.substr(0, colon));
        if (atlas && atlas->HasSprite(key.substr(colon + 1)))
            return Engine::UIAssetResolver::ResolveSprite(key);
    }
    return nullptr;
}

void ChapterFinishSkinItem::RefreshUI(const ChapterSkinRewardData& record, int) {
    data = record;
    Engine::Transform* t = transform()->Find(ContenImage);
    auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    // The record has been kept by now even if the cell has no image to show it.
    if (!image) return;
    image->SetSprite(PictureOf(record.imageName));
    image->SetPreserveAspect(true);
}

}  // namespace DrelkGame
