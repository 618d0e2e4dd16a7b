/*
 * Draws one character's avatar and keeps its selection look current. FindParts looks the child
 * parts up once, RefreshData draws the whole cell for a character type and binds the tap, and
 * UpdateSelectedState later redraws just what selection affects. The later step relies on the
 * isSelected and isLocked values RefreshData stored, so a cell needs a RefreshData first.
 */
#include "story/directory/StoryCharacterCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/util/UiHelperExtensions.h"
#include "player/tables/DRCharacters.h"
#include "player/util/CharacterNameText.h"
#include "story/directory/StoryCharacterCatalog.h"
#include "story/directory/StoryDirectoryArt.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/UIGray.h"

namespace DrelkGame {

namespace {

// The component type can't be deduced from the arguments, so each call names it. That lets one
// path serve twice, as Banner/Name does for the text and its outline. A missing part is logged and
// yields null.
template <class T>
T* At(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    if (!t) {
        Engine::Log::Warning(Engine::Str("StoryCharacterCell: no part \"", path, "\""));
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

}  // namespace

// Visits the look settings but not the part pointers, which FindParts fills in at run time.
void StoryCharacterCell::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("textOulineColors", textOulineColors);
    v.Field("spriteLocked", spriteLocked);
    v.Field("spriteSelected", spriteSelected);
    v.Field("spriteUnlocked", spriteUnlocked);
}

void StoryCharacterCell::Awake() {
    FindParts();
}

void StoryCharacterCell::FindParts() {
    if (m_Found) return;
    // Set before the lookups, so a missing part is neither searched for nor warned about again on
    // later calls.
    m_Found = true;
    Engine::Transform* t = transform();
    cellRT = dynamic_cast<Engine::RectTransform*>(t);
    avatar = At<Engine::Image>(t, "Avatar");
    avatarRT = avatar ? avatar->rectTransform() : nullptr;
    border = At<Engine::Image>(t, "Border");
    banner = At<Engine::Image>(t, "Banner");
    characterNameTxt = At<Engine::Text>(t, "Banner/Name");
    textOuline = At<Outline8>(t, "Banner/Name");
    // Lock and TopLight are needed as objects, not components, so they bypass At and log nothing
    // when absent.
    if (Engine::Transform* lock = t->Find("Lock")) lockIcon = lock->gameObject();
    if (Engine::Transform* light = t->Find("TopLight")) topLight = light->gameObject();
    btn = GetComponent<Engine::Button>();
}

void StoryCharacterCell::RefreshData(int32_t characterType, int32_t, CharacterClickDelegate clickAction,
                                     bool selected) {
    // Makes the parts available even if the cell is filled before Awake has run; otherwise it
    // returns at once.
    FindParts();
    m_CharacterType = characterType;
    const DRCharacters* row = StoryCharacterCatalog::GetAllCharacterModel(characterType);
    if (!row)
        Engine::Log::Warning(Engine::Str("StoryCharacterCell: character type ", characterType,
                                         " has no character row; the default icon shows"));
    isSelected = selected;
    // Has to precede the drawing below, since the lock icon, grey tint, banner and name all read
    // it.
    isLocked = !StoryCharacterCatalog::IsCharacterUnlocked(characterType);
    StoryDirectoryArt::SetPicture(avatar, StoryDirectoryArt::kCharacterFolder,
                                  row ? row->CharacDirSysIcon() : std::string(kDefaultIcon));
    if (lockIcon) lockIcon->SetActive(isLocked);
    // A character not met yet shows grey.
    if (auto* gray = avatar ? avatar->GetComponent<UIGray>() : nullptr) gray->SetIsGray(isLocked);
    if (banner) banner->gameObject()->SetActive(!isLocked);
    if (!isLocked && characterNameTxt) characterNameTxt->SetText(CharacterNameText::Of(row));
    // Locked outranks selected: a locked cell that is selected gets spriteLocked, while its border
    // and top light still show.
    if (banner)
        StoryDirectoryArt::SetSprite(banner, isLocked   ? spriteLocked
                                             : selected ? spriteSelected
                                                        : spriteUnlocked);
    if (border) {
        border->gameObject()->SetActive(selected);
        if (selected) UiHelperExtensions::SetGraphicAlpha(border, 1.0f);
    }
    if (topLight) topLight->SetActive(selected);
    // Both colours must be configured, as index 0 or 1 is read; with fewer the outline keeps its
    // present colour.
    if (textOuline && textOulineColors.size() >= 2)
        textOuline->SetEffectColor(textOulineColors[selected ? 1 : 0]);
    if (btn) {
        // Clearing first keeps a cell that is refreshed several times from reporting one tap
        // several times, or to an old callback. The new listener holds its own copies of the
        // callback and type.
        btn->onClick().Clear();
        btn->onClick().Add([clickAction, characterType] {
            if (clickAction) clickAction(characterType);
        });
    }
}

void StoryCharacterCell::UpdateSelectedState(bool selected) {
    // An unchanged state returns early, so the directory can call this on every cell and only
    // those that change are redrawn.
    if (selected == isSelected) return;
    isSelected = selected;
    ApplySelection(selected);
}

// Leaves the avatar, lock icon, name and tap listener as RefreshData set them. It doesn't store
// the state; UpdateSelectedState does that before calling.
void StoryCharacterCell::ApplySelection(bool selected) {
    if (selected) {
        if (border) {
            border->gameObject()->SetActive(true);
            UiHelperExtensions::SetGraphicAlpha(border, 1.0f);
            border->rectTransform()->SetSizeDelta({SelectedBorderSize, SelectedBorderSize});
        }
    } else if (border) {
        border->gameObject()->SetActive(false);
    }
    // Uses the lock state from the last RefreshData, so a character met since then needs a
    // RefreshData to change its banner.
    if (banner)
        StoryDirectoryArt::SetSprite(banner, isLocked   ? spriteLocked
                                             : selected ? spriteSelected
                                                        : spriteUnlocked);
    if (textOuline && textOulineColors.size() >= 2)
        textOuline->SetEffectColor(textOulineColors[selected ? 1 : 0]);
    if (topLight) topLight->SetActive(selected);
}

}  // namespace DrelkGame
