// WardrobeDialog: trying an item or a background on the shown character.
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/DressItem.h"
#include "makeover/wardrobe/WardrobeDialog.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRWardrobe.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UISound.h"

namespace DrelkGame {

namespace {

// Handles a click on a grid cell, which tries its item or background on the shown character.
// ClickItem works as a switch: a skin already worn gives way to the part's default, and any other
// goes on through PutOn, which first clears the parts that clash with it. An owned item is then
// recorded and confirmed as worn, while one not owned can bring up its buy button. ClickBgItem
// follows the same pattern for backgrounds but announces the picture by event. Both work on the
// manager's curCharacter and the dialog's pooled cells, and do nothing without a character.
const DRSkins* SkinRow(int id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRSkins>() : nullptr;
    return rows ? rows->GetDataRow(id) : nullptr;
}

// The tables write 0 in MultiSkins for "none": only the flag makes a set.
bool IsSet(const DRSkins* skin) {
    return skin && skin->IsMultiSkin() && !skin->MultiSkins().empty();
}

// Parts 101 to 103 share one sound, and a part not listed gets 2004, the ordinary button click.
int PartSound(int part) {
    if (part >= 101 && part <= 103) return 2012;
    switch (part) {
        case 104:
            return 2013;
        case 105:
            return 2016;
        case 203:
            return 2014;
        case 204:
            return 2015;
        default:
            return 2004;
    }
}

// An empty path is how a slot is cleared, as EmptyPart does.
void Change(MixAndMatchSkinBaseManager& c, int section, int slot, const std::string& path) {
    c.ChangeSkin(static_cast<ChangeSectionType>(section), slot, {path}, nullptr, nullptr, "", false, nullptr);
}

}  // namespace

void WardrobeDialog::EmptyPart(int section, int part) {
    if (MixAndMatchSkinBaseManager* c = WardrobeManager::Instance().curCharacter.get())
        Change(*c, section, DressUpManager::GetWardrobeTypeBySkinType(part), "");
}

// Needs a cell with wardrobe data; background clicks have their own handler.
void WardrobeDialog::ClickItem(DrelkGame::DressItem* cell) {
    WardrobeManager& manager = WardrobeManager::Instance();
    MixAndMatchSkinBaseManager* c = manager.curCharacter.get();
    if (!c || !cell || !cell->Data) return;
    // Buy buttons go from all cells, but the clicked one keeps its selection mark for the branches
    // below to set.
    for (auto& other : tempList)
        if (other) {
            other->ShowPurchase(false);
            if (other.get() != cell) other->ShowSelectBg(false);
        }
    GuideOnItemClick();
    const DRWardrobe& row = *cell->Data;
    if (row.StarLevel() == 3) manager.RemoveWardrobePartInfo(row.Id());
    UISound::Play(PartSound(row.Part()));
    const DRSkins* skin = SkinRow(row.Id());
    // Without a skin row the section comes from the wardrobe row, whose Type counts from 1: Type 2
    // gives section 1. PutOn works out the same pair and must stay in step.
    const int section = skin ? skin->SceneType() : row.Type() - 1;
    const int slot = skin ? skin->Type() : DressUpManager::GetWardrobeTypeBySkinType(row.Part());
    const bool multi = IsSet(skin);
    std::string path = cell->skinPath;
    // A set is worn as its member skins, so the first member's path stands for the whole set when
    // asking whether it is on.
    if (multi)
        if (const DRSkins* first = SkinRow(skin->MultiSkins().front())) path = first->SkinPath();
    const int character = manager.ShowCharcterId;

    if (c->HasSkinPath(path)) {
        // A second tap takes it off: the part's default goes on, or nothing.
        if (const DRWardrobe* def = manager.DefaultPartSkin(character, row.Part())) {
            Change(*c, section, slot, def->SkinPathWardrobe());
            manager.RecordCharacterSkin(character, row.Part(), def->Id());
        } else {
            Change(*c, section, slot, "");
            manager.RecordCharacterSkin(character, row.Part(), 0);
        }
        c->ConfirmWardrobeSkin(character);
        cell->ShowSelectBg(false);
    } else {
        PutOn(cell, row);
    }
    // Follows both branches, so the skin is looked up again: after a take-off the path is normally
    // gone and the default recorded above stands, while after PutOn this item's id is recorded.
    if (manager.GetUnlockPartState(row.Id()) != 0) {
        if (c->HasSkinPath(path)) manager.RecordCharacterSkin(character, row.Part(), row.Id());
        c->ConfirmWardrobeSkin(character);
    } else if (cell->ForSale()) {
        cell->ShowPurchase(true);
    }
    Engine::Log::Info(Engine::Str("clothId :", row.Id(), " clothTime :", manager.GetWardrodeTime(row.Id())));
}

// Uses curCharacter unchecked, relying on ClickItem's test. The previous try is dropped before any
// change, as a later reset could undo the new one.
void WardrobeDialog::PutOn(DrelkGame::DressItem* cell, const DRWardrobe& row) {
    WardrobeManager& manager = WardrobeManager::Instance();
    MixAndMatchSkinBaseManager& c = *manager.curCharacter;
    const int character = manager.ShowCharcterId;
    const DRSkins* skin = SkinRow(row.Id());
    const int section = skin ? skin->SceneType() : row.Type() - 1;
    const int slot = skin ? skin->Type() : DressUpManager::GetWardrobeTypeBySkinType(row.Part());
    c.ResetLastSkins();
    cell->ShowSelectBg(true);
    // Without a default for the part, the slot is left as it is.
    auto wearDefault = [&](int part) {
        if (const DRWardrobe* def = manager.DefaultPartSkin(character, part)) {
            Change(c, def->Type() - 1, DressUpManager::GetWardrobeTypeBySkinType(part),
                   def->SkinPathWardrobe());
            manager.RecordCharacterSkin(character, part, def->Id());
            c.ConfirmWardrobeSkin(character);
        }
    };
    // Part 101 replaces both 102 and 103, and either of those replaces 101. Tapping a 102 item
    // while a 101 is worn clears 101 and, if no trousers skin is on, adds the default 103, so the
    // character is not left half dressed.
    if (row.Part() == 101) {
        EmptyPart(section, 102);
        EmptyPart(section, 103);
        manager.RecordCharacterSkin(character, 102, 0);
        manager.RecordCharacterSkin(character, 103, 0);
        c.ConfirmWardrobeSkin(character);
    } else if (row.Part() == 102) {
        EmptyPart(section, 101);
        manager.RecordCharacterSkin(character, 101, 0);
        c.ConfirmWardrobeSkin(character);
        if (!c.HasDressUpTypeTrousersSkin()) wearDefault(103);
    } else if (row.Part() == 103) {
        EmptyPart(section, 101);
        c.ConfirmWardrobeSkin(character);
        manager.RecordCharacterSkin(character, 101, 0);
        if (!c.HasDressUpTypeShirtSkin()) wearDefault(102);
    }
    // These parts are emptied without a record, whereas the row's own exclusive parts below are
    // also recorded as 0.
    for (int part : manager.ExclusivePartBylock(character, row.Part(), row.Id())) EmptyPart(section, part);
    for (int part : row.ExclusivePart())
        if (part > 0) {
            EmptyPart(section, part);
            manager.RecordCharacterSkin(character, part, 0);
        }
    // Each member of a set goes to its own section and slot; ids without a skin row are skipped.
    if (IsSet(skin)) {
        for (int id : skin->MultiSkins())
            if (const DRSkins* part = SkinRow(id))
                Change(c, part->SceneType(), part->Type(), part->SkinPath());
    } else {
        Change(c, section, slot, cell->skinPath);
    }
}

void WardrobeDialog::ClickBgItem(DrelkGame::DressItem* cell) {
    WardrobeManager& manager = WardrobeManager::Instance();
    if (!manager.curCharacter || !cell) return;
    for (auto& other : tempList)
        if (other) {
            other->ShowPurchase(false);
            other->ShowSelectBg(false);
        }
    cell->ShowSelectBg(true);
    // Only an owned background is saved as the selection; one not owned is just displayed by the
    // event below.
    const bool owned = manager.GetUnlockBgState(cell->itemId) == 1;
    if (owned) manager.UpdateSelectBg(cell->itemId);
    manager.ClickBgItem(cell->itemId);
    cell->ShowRedDot();
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeBg, {std::any(cell->skinPath)});
    if (!owned && cell->ForSale()) cell->ShowPurchase(true);
}

}  // namespace DrelkGame
