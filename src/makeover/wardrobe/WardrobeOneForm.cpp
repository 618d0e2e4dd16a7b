/*
 * Lets the player pick a wardrobe character from a row of icons, beside a set of character cards.
 * The icons and cards are copied from hidden templates on the first open and refreshed on later
 * ones. The choice lives in WardrobeManager's ShowCharcterId, which the form remembers on opening.
 * Confirming closes the form and either opens the wardrobe for that character or swaps the
 * character in the one already open; closing puts the remembered character back.
 */
#include "makeover/wardrobe/WardrobeOneForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/CameraManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/CharaShowItem.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeRole.h"
#include "player/tables/DRCharacters.h"
#include "player/util/CharacterNameText.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"

namespace DrelkGame {

void WardrobeOneForm::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("listGroup", listGroup);
    v.Field("wardrobeRole", wardrobeRole);
    v.Field("cardGroup", cardGroup);
    v.Field("cardTemplate", cardTemplate);
}

// An empty path counts as not set and gives null, as does a path that matches nothing; callers
// then leave out that piece of the form.
Engine::GameObject* WardrobeOneForm::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The character with FirstCharacterId is put in front and the others keep table order: rows 2001,
// 2002, 2003 with 2003 as the first give 2003, 2001, 2002. The pointers refer to table rows and
// are not owned by the list.
std::vector<const DRCharacters*> WardrobeOneForm::WardrobeCharacters() {
    std::vector<const DRCharacters*> list;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    if (!rows) return list;
    for (const DRCharacters& row : *rows) {
        if (row.Wardrobe() != 1) continue;
        if (row.Id() == FirstCharacterId)
            list.insert(list.begin(), &row);
        else
            list.push_back(&row);
    }
    return list;
}

void WardrobeOneForm::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Engine::Ref<WardrobeOneForm> self(this);
    auto button = [&](const std::string& path, void (WardrobeOneForm::*run)()) {
        if (Engine::GameObject* go = Find(path))
            if (auto* b = go->GetComponent<Engine::Button>())
                b->onClick().Add([self, run] {
                    if (self) (self.get()->*run)();
                });
    };
    button(confirmButton, &WardrobeOneForm::OnClickRole);
    button(closeButton, &WardrobeOneForm::OnClickClose);
    // The templates serve only as sources for copies. They are hidden here, and MakeRoles and
    // MakeCards switch each copy on.
    for (const std::string& path : {wardrobeRole, cardTemplate})
        if (Engine::GameObject* go = Find(path)) go->SetActive(false);
}

void WardrobeOneForm::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateOneWardrobe);
    // Must be read before the player can choose another icon, because OnClickClose restores this
    // value.
    savedCharacterId = WardrobeManager::Instance().ShowCharcterId;
    if (rolesMade) {
        for (auto& icon : roles)
            if (icon) icon->UpdateData(icon->dR);
    } else {
        MakeRoles();
    }
    // Cards have no flag like rolesMade: as long as none exists, each open tries to make them
    // again.
    if (cards.empty()) MakeCards();
    RefreshCards();
}

void WardrobeOneForm::MakeRoles() {
    Engine::GameObject* group = Find(listGroup);
    Engine::GameObject* tpl = Find(wardrobeRole);
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    if (!group || !tpl || !rows) return;
    // Set only once the group, the template and the table are all found, so an open that came too
    // early is made good by the next one.
    rolesMade = true;
    Engine::Ref<WardrobeOneForm> self(this);
    int i = 0;
    for (const DRCharacters& row : *rows) {
        if (row.Wardrobe() != 1) continue;
        Engine::GameObject* go = Engine::Instantiate(tpl, group->transform(), false);
        go->SetName("roleIcon" + std::to_string(i++));
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        go->SetActive(true);
        auto* icon = go->GetComponent<WardrobeRole>();
        if (!icon) continue;
        icon->UpdateData(&row);
        // The choice moves from one icon to another, so a click updates the whole row and not just
        // the clicked icon.
        icon->ClickAction = [self] {
            if (self) self->RefreshRoles();
        };
        icon->ChangeWardrobe();
        // Moves only the object on screen; the roles vector stays in table order.
        if (row.Id() == FirstCharacterId) go->transform()->SetAsFirstSibling();
        roles.emplace_back(icon);
    }
}

void WardrobeOneForm::MakeCards() {
    Engine::GameObject* group = Find(cardGroup);
    Engine::GameObject* tpl = Find(cardTemplate);
    if (!group || !tpl) return;
    for (const DRCharacters* row : WardrobeCharacters()) {
        Engine::GameObject* go = Engine::Instantiate(tpl, group->transform(), false);
        go->SetName("card" + std::to_string(row->Id()));
        go->SetActive(true);
        auto* card = go->GetComponent<CharaShowItem>();
        if (!card) continue;
        // The id must be in place before RefreshCards calls UpdateInfo, which OnOpen does right
        // after the cards are made.
        card->characterID = row->Id();
        if (Engine::Transform* name = go->transform()->Find(cardName))
            if (auto* text = name->gameObject()->GetComponent<Engine::Text>())
                text->SetText(CharacterNameText::Of(row));
        cards.emplace_back(card);
    }
}

void WardrobeOneForm::RefreshCards() {
    auto* canvas = gameObject()->GetComponent<Engine::Canvas>();
    // Read again at each open, so the cards follow the form's current sorting order; without a
    // canvas they use 0.
    const int order = canvas ? canvas->sortingOrder() : 0;
    for (auto& card : cards) {
        if (!card) continue;
        card->UpdateInfo();
        card->ChangeRamImageRT();
        card->UpdateScaleByRatios(1.0f);
        card->UpdateOrderInLayer(order);
    }
}

void WardrobeOneForm::RefreshRoles() {
    UISound::Play(2004);
    for (auto& icon : roles)
        if (icon) icon->ChangeWardrobe();
}

void WardrobeOneForm::OnClickRole() {
    UISound::Play(2003);
    Close();
    WardrobeManager& manager = WardrobeManager::Instance();
    // From the tab bar there is no wardrobe to show the choice in: the choice opens it.
    if (!WardrobeIsOpen()) {
        manager.OpenDialogAfterLoadAsset(manager.ShowCharcterId);
        return;
    }
    ShowInOpenWardrobe();
}

// Swaps the character while the wardrobe form stays open. The new one is stored in curCharacter
// before the events go out, so listeners to ChangeWardrobeRole already find it there.
void WardrobeOneForm::ShowInOpenWardrobe() {
    WardrobeManager& manager = WardrobeManager::Instance();
    manager.curCharacter =
        Engine::Ref<MixAndMatchSkinBaseManager>(DressUpDataLoader::SpawnCharacter(manager.ShowCharcterId));
    // The spawn may yield nothing; the camera change and the events still follow in that case.
    if (manager.curCharacter) manager.curCharacter->ResetLastSkins();
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeViewPortType(CameraViewPortType::CameraWardrobeViewDressUpType, nullptr, {}, 0.01f);
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeRole);
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot);
}

bool WardrobeOneForm::WardrobeIsOpen() {
    return UIExtension::GetUIForm(UIExtension::UI(), WardrobeDialogId) != nullptr;
}

// Cancels the choice. The old id must be back before the event is sent, so that listeners reading
// ShowCharcterId see the restored character and not the one just tried.
void WardrobeOneForm::OnClickClose() {
    WardrobeManager::Instance().ShowCharcterId = savedCharacterId;
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeRole);
    Close();
}

}  // namespace DrelkGame
