/*
 * Fills the cells of the choice dialogs and passes their taps to the host. RefreshUI keeps the row
 * and sets the picture, and Awake wires the button to the virtual Click, which hands that row and
 * the cell to clickBlock. Selected changes one cell's border and flag only, so the host has to
 * deselect the previous cell itself.
 */
#include "makeover/decoration/DecorationCollectionCells.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/tables/DRDinnerSkin.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRSpecialTaskSkin.h"

namespace DrelkGame {

// The folder names the atlas and the colon splits off the sprite: "BookDInner" and "rose" give
// "atlas/BookDInner:rose".
std::string DecorationIconKey(const std::string& folder, const std::string& spriteName) {
    return "atlas/" + folder + ":" + spriteName;
}

std::string DecorationText(int32_t localId, const std::string& fallback) {
    // Only -1 means no key; 0 is looked up like any other number. Without a localization component
    // the digits themselves come back, so 1234 shows as "1234".
    if (localId == -1) return fallback;
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    const std::string key = std::to_string(localId);
    return localization ? localization->GetString(key) : key;
}

void DecorationCellBase::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("SelectBorderSprite", SelectBorderSprite);
    v.Field("DefaultBorderSprite", DefaultBorderSprite);
    v.Field("BorderImage", BorderImage);
    v.Field("Icon", Icon);
}

void DecorationCellBase::Awake() {
    if (auto* button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().Add([this] { Click(); });
}

void DecorationCellBase::Selected(bool selected) {
    // Set before the lookup, so IsSelected stays right even when the cell has no border child or
    // image.
    m_Selected = selected;
    if (Engine::Transform* t = transform()->Find(BorderImage))
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>())
            image->SetSprite(
                Engine::UIAssetResolver::ResolveSprite(selected ? SelectBorderSprite : DefaultBorderSprite));
}

void DecorationCellBase::ShowIcon(const std::string& spriteKey) {
    if (Engine::Transform* t = transform()->Find(Icon))
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>()) {
            image->SetSprite(Engine::UIAssetResolver::ResolveSprite(spriteKey));
            image->SetPreserveAspect(true);
        }
}

void DecorationCellBase::ShowLabel(const std::string& path, const std::string& text) {
    if (Engine::Transform* t = transform()->Find(path))
        if (auto* label = t->gameObject()->GetComponent<Engine::Text>()) label->SetText(text);
}

void DinnerDialogCollectionCell::Reflect(Engine::FieldVisitor& v) {
    DecorationCellBase::Reflect(v);
    v.Field("Lable", Lable);
}

void DinnerDialogCollectionCell::RefreshUI(const DRDinnerSkin& row) {
    // The row is kept by address, not copied, so it must stay alive as long as the cell can be
    // tapped.
    data = &row;
    ShowIcon(DecorationIconKey("BookDInner", row.SpriteName()));
    ShowLabel(Lable, row.Title());
}

void DinnerDialogCollectionCell::Click() {
    // A tap before RefreshUI, or with no clickBlock set, does nothing.
    if (clickBlock && data) clickBlock(*data, this);
}

void NailArtDialogCollectionCell::RefreshUI(const DRSkins& row) {
    data = &row;
    if (Engine::Transform* t = transform()->Find(Icon))
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>()) {
            // This picture is loaded by its path rather than by an atlas key, which is why
            // ShowIcon is not used here.
            image->SetSprite(AssetUtility::LoadSpriteSync("DressUp/" + row.SpriteName()));
            image->SetPreserveAspect(true);
        }
}

void NailArtDialogCollectionCell::Click() {
    if (clickBlock && data) clickBlock(*data, this);
}

void SpecialTaskCollectionCell::Reflect(Engine::FieldVisitor& v) {
    DecorationCellBase::Reflect(v);
    v.Field("Lable", Lable);
}

void SpecialTaskCollectionCell::RefreshUI(const DRSpecialTaskSkin& row) {
    data = &row;
    ShowIcon(DecorationIconKey("SpecialIcons", row.SpriteName()));
    ShowLabel(Lable, DecorationText(row.TitleLocalID(), row.Title()));
}

void SpecialTaskCollectionCell::Click() {
    if (clickBlock && data) clickBlock(*data, this);
}

}  // namespace DrelkGame
