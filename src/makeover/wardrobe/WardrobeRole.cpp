/*
 * Draws a character's head icon and turns taps on it into a choice of character. UpdateData binds
 * a table row and sets the pictures and the lock; ChangeWardrobe, run by the event, then brings
 * the selection mark and the red dot in line with WardrobeManager. A tap on an unlocked picker
 * icon writes the manager's ShowCharcterId, runs ClickAction and stores the id in the preferences.
 * A picker icon needs UpdateData before its first tap or refresh, since both go by roleId.
 */
#include "makeover/wardrobe/WardrobeRole.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/tables/DRCharacters.h"
#include "player/util/CharacterNameText.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// Gives null when the table component, the table or the row is absent. UpdateData ignores a null
// row, so the icon then keeps what it showed.
const DRCharacters* CharacterRow(int id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    return rows ? rows->GetDataRow(id) : nullptr;
}

void ShowPicture(Engine::GameObject* go, const std::string& name) {
    if (!go) return;
    if (auto* image = go->GetComponent<Engine::Image>())
        image->SetSprite(AssetUtility::LoadSpriteSync(WardrobeRole::PictureFolder + name));
}

}  // namespace

void WardrobeRole::Reflect(Engine::FieldVisitor& v) {
    v.Field("role", role);
    v.Field("select", select);
    v.Field("isHead", isHead);
    v.Field("lockImg", lockImg);
    v.Field("redDot", redDot);
}

void WardrobeRole::Awake() {
    Engine::Ref<WardrobeRole> self(this);
    if (auto* button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().Add([self] {
            if (self) self->OnClick();
        });
    EventManager::Instance().AddEventListener(Constant::Event::ChangeWardrobeRole,
                                              EventDelegate(this, &WardrobeRole::OnChangeWardrobe));
}

void WardrobeRole::OnDestroy() {
    // At teardown the event manager can be gone before this icon, so its existence is tested
    // before Instance() is called.
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::ChangeWardrobeRole,
                                                     EventDelegate(this, &WardrobeRole::OnChangeWardrobe));
}

Engine::GameObject* WardrobeRole::Child(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Replaces each "{0}" and resumes the search behind the inserted name, so a name that itself holds
// "{0}" can't loop forever. In "Unlock {0} first" with the name "Mia", the match is at 7 and the
// search goes on at 10.
std::string WardrobeRole::LockedText(int characterId) {
    const DRCharacters* row = CharacterRow(characterId);
    const std::string name = CharacterNameText::Of(row);
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    std::string text = localization ? localization->GetString(LockedToastKey) : std::string(LockedToastKey);
    // The name is put in as it is: a brace in it is no format.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
        text.replace(at, 3, name);
    return text;
}

void WardrobeRole::UpdateData(const DRCharacters* row) {
    if (!row) return;
    // Only the pointer is kept, so the row has to outlive its use through dR.
    dR = row;
    roleId = row->Id();
    ShowPicture(Child(role), row->WardrobeHead());
    Engine::GameObject* lock = Child(lockImg);
    ShowPicture(lock, row->WardrobeHeadLock());
    if (lock) lock->SetActive(!WardrobeManager::Instance().IsUnlockCharacters(roleId));
}

void WardrobeRole::ChangeWardrobe() {
    WardrobeManager& manager = WardrobeManager::Instance();
    if (isHead)
        UpdateData(CharacterRow(manager.ShowCharcterId));
    else if (Engine::GameObject* mark = Child(select))
        mark->SetActive(roleId == manager.ShowCharcterId);
    Engine::GameObject* dot = Child(redDot);
    if (!dot) return;
    // The dot goes off before the saved data is read, so a missing record leaves it hidden instead
    // of showing an old state.
    dot->SetActive(false);
    const WardrobeData* data = manager.Saved();
    if (!data) return;
    const auto& list = data->redDotCharaList;
    // The head button sums up the list, while a picker icon looks for its own id. With only 2005
    // listed, the head button and icon 2005 show a dot and icon 2003 doesn't.
    dot->SetActive(isHead ? !list.empty() : std::find(list.begin(), list.end(), roleId) != list.end());
}

void WardrobeRole::OnClick() {
    if (isHead) {
        UIExtension::OpenUIForm(UIExtension::UI(), WardrobeOneForm, {}, true, false);
        return;
    }
    WardrobeManager& manager = WardrobeManager::Instance();
    // Done before the lock test, so a tap on a locked character clears its new mark too.
    manager.RemoveCharaRedData(roleId);
    if (!manager.IsUnlockCharacters(roleId)) {
        // Its mark is gone from the record: the dot goes with it, not at the next refresh.
        if (Engine::GameObject* dot = Child(redDot)) dot->SetActive(false);
        UIManager::Toast(LockedText(roleId));
        return;
    }
    // Set before ClickAction runs, so the callback already finds the new character in the manager.
    // A locked character never gets here and leaves both the manager and the stored id unchanged.
    manager.ShowCharcterId = roleId;
    if (ClickAction) ClickAction();
    Engine::Preferences::SetInt(ShowCharacterKey, roleId);
    Engine::Preferences::Save();
}

}  // namespace DrelkGame
