/*
 * Draws the dress-up button's picture from the current character's row: ClothSprite for a person,
 * RoomSprite for anything else. Each enabling asks the user proxy again, so a change of character
 * shows the next time the button appears.
 */
#include "home/page/HomeDressEnterBtn.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

// These names tie the template's values to the fields, so a rename here has to be made in the
// template too.
void HomeDressEnterBtn::Reflect(Engine::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("ClothSprite", ClothSprite);
    v.Field("RoomSprite", RoomSprite);
}

void HomeDressEnterBtn::OnEnable() {
    RefreshUI();
}

void HomeDressEnterBtn::RefreshUI() {
    auto user = ProxyManager::userProxy();
    const DRCharacters* character = user ? user->GetCurrentDRCharacter() : nullptr;
    // Without a character row the page shows a person.
    const std::string& key = !character || character->IsHuman() == 1 ? ClothSprite : RoomSprite;
    Engine::Transform* t = transform()->Find(icon);
    auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    // An empty key or a sprite that doesn't resolve leaves the previous picture in place.
    if (!image || key.empty()) return;
    if (auto sprite = Engine::UIAssetResolver::ResolveSprite(key)) image->SetSprite(sprite);
}

}  // namespace DrelkGame
