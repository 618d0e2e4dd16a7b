/*
 * Paints one tab of the home bar in its selected or deselected look. Selected finds the current
 * chapter's character, LookFor turns it into an icon key and a title key without touching the
 * scene, and Selected then applies these with the colours. Title, background and icon are
 * independent: a part missing from the template doesn't stop the others.
 */
#include "home/page/HomeTabBarBtn.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "home/tasks/HomeText.h"
#include "makeover/tasks/DressUpManager.h"
#include "player/tables/DRCharacters.h"

namespace DrelkGame {

// A missing character counts as a person. The man's pictures are used only if both are set, so a
// tab never mixes the two sets: with IsHuman 1, IsFemale 0 and only ManSelectedSprite filled, the
// selected tab still takes SelectedSprite. A room has one pair and its own title.
HomeTabBarBtn::Look HomeTabBarBtn::LookFor(const DRCharacters* character, bool isSelect) const {
    Look look;
    look.lit = isSelect;
    if (!character || character->IsHuman() == 1) {
        const bool man = character && character->IsFemale() == 0 && !ManSelectedSprite.empty() &&
                         !ManDeselectSprite.empty();
        look.icon = man ? (isSelect ? ManSelectedSprite : ManDeselectSprite)
                        : (isSelect ? SelectedSprite : DeselectSprite);
        look.titleKey = HumanText;
    } else {
        look.icon = isSelect ? RoomOfficeSelect : RoomOfficeDeselect;
        look.titleKey = RoomText;
    }
    return look;
}

void HomeTabBarBtn::Reflect(Engine::FieldVisitor& v) {
    v.Field("Icon", Icon);
    v.Field("Title", Title);
    v.Field("BgImage", BgImage);
    v.Field("SelectedSprite", SelectedSprite);
    v.Field("DeselectSprite", DeselectSprite);
    v.Field("ManSelectedSprite", ManSelectedSprite);
    v.Field("ManDeselectSprite", ManDeselectSprite);
    v.Field("RoomOfficeSelect", RoomOfficeSelect);
    v.Field("RoomOfficeDeselect", RoomOfficeDeselect);
    v.Field("HumanText", HumanText);
    v.Field("RoomText", RoomText);
}

void HomeTabBarBtn::Selected(bool isSelect) {
    // The chapter's character decides between the person's and the room's looks.
    const DRCharacters* character = nullptr;
    // Without a config, a table or a matching row the character stays null, and LookFor falls back
    // to the person's look.
    const auto& config = DressUpManager::Instance().CurrentConfigModel;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    if (const auto* table = tables ? tables->GetDataTable<DRCharacters>() : nullptr; table && config)
        character = table->GetDataRow(config->characterID);
    const Look look = LookFor(character, isSelect);
    if (Engine::Transform* t = transform()->Find(Title))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) {
            // White when selected, brown otherwise. Channels run from 0 to 1, so 145 becomes about
            // 0.57.
            text->SetColor(isSelect ? Engine::Color(1, 1, 1, 1)
                                    : Engine::Color(145 / 255.0f, 80 / 255.0f, 49 / 255.0f, 1));
            text->SetText(HomeText::Localized(look.titleKey));
        }
    // The background is hidden through alpha 0 and its object stays active.
    if (Engine::Transform* t = transform()->Find(BgImage))
        if (auto* bg = t->gameObject()->GetComponent<Engine::Image>())
            bg->SetColor(Engine::Color(1, 1, 1, isSelect ? 1.0f : 0.0f));
    // A key that doesn't resolve keeps the old icon, although title and background have already
    // changed.
    if (Engine::Transform* t = transform()->Find(Icon))
        if (auto* icon = t->gameObject()->GetComponent<Engine::Image>())
            if (auto sprite = Engine::UIAssetResolver::ResolveSprite(look.icon)) icon->SetSprite(sprite);
}

}  // namespace DrelkGame
