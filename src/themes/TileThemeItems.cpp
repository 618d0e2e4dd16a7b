/*
 * Draws one list entry from a manager record and turns a tap into the action that fits the
 * record's state. Awake caches the parts and hooks up the button, and it has to run before
 * UpdateData, which would otherwise find null pointers and change nothing. UpdateData hides the
 * state parts first, then shows those of the current state and remembers that state for Click.
 * Click does not redraw anything: a selection goes to TileThemeManager, whose event refreshes the
 * list, while other states lead to another form.
 */
#include "themes/TileThemeItems.h"

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/tables/DRCharacters.h"
#include "shell/ui/UIExtension.h"
#include "themes/BackgroundPackDialog.h"
#include "themes/ThemeSprites.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeServices.h"

namespace DrelkGame {

namespace {

// Each value is handed to a different receiver, so the first two stay separate constants although
// they are equal.
constexpr int kLuckySpinSourceFromThemes = 3;
constexpr int kStoryDirSourceFromThemes = 3;
constexpr int kPackSourceFromThemes = 1111;

// Same lookup as ThemeUi::Find, but a missing part is logged. Null is still returned, and Show
// accepts it, so an entry with an incomplete template works with the parts it has.
Engine::GameObject* Part(Engine::Transform* root, const char* path) {
    Engine::GameObject* go = ThemeUi::Find(root, path);
    if (!go) Engine::Log::Warning(Engine::Str("theme entry: no part \"", path, "\""));
    return go;
}

void Show(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// Passes both picture lists to the visitor under fixed names, after the base class has passed its
// own fields. The names are what ties the lists to any data stored under them, so renaming one
// here breaks that link.
void TileThemeItem::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("bgSprites", bgSprites);
    v.Field("iconSprites", iconSprites);
}

// The parts switched by state are fetched with Part and log when absent. The images and texts are
// fetched with Get, which stays silent, so UpdateData tests them for null before use.
void TileThemeItem::Awake() {
    Engine::Transform* t = transform();
    bgImg = ThemeUi::Get<Engine::Image>(t, "Bg");
    iconImg = ThemeUi::Get<Engine::Image>(t, "Icon");
    collectImg = ThemeUi::Get<Engine::Image>(t, "Process/Fill");
    useGo = Part(t, "Use");
    selectGo = Part(t, "Select");
    processGo = Part(t, "Process");
    textGo = Part(t, "Text");
    processNum = ThemeUi::Get<Engine::Text>(t, "Process/Num");
    processName = ThemeUi::Get<Engine::Text>(t, "Process/Name");
    m_Button = GetComponent<Engine::Button>();
    // The listener tests a Ref, so a click delivered after the entry is destroyed is ignored.
    Engine::Ref<TileThemeItem> self(this);
    if (m_Button)
        m_Button->onClick().Add([self] {
            if (self) self->Click();
        });
}

// Entries are reused for other records and states, so everything a state can change is reset
// before the new one is applied. An entry that was ComeingSoon, for example, has to get its icon
// and its clickable button back.
void TileThemeItem::UpdateData(const TileThemeManager::TileThemeData& tileThemeData) {
    Show(textGo, false);
    if (iconImg) iconImg->gameObject()->SetActive(true);
    Show(useGo, false);
    Show(selectGo, false);
    Show(processGo, false);
    id = tileThemeData.id;
    tileThemeType = tileThemeData.tileThemeType;
    // For id 0 the subtraction gives -1, which wraps to a huge index; the test for id >= 1 states
    // the rule openly. Id 4 uses index 3 and so needs at least four keys in both lists.
    const size_t index = static_cast<size_t>(id - 1);
    if (id >= 1 && index < bgSprites.size() && index < iconSprites.size()) {
        ThemeUi::SetSprite(bgImg, bgSprites[index]);
        ThemeUi::SetSprite(iconImg, iconSprites[index]);
    } else {
        Engine::Log::Warning(Engine::Str("TileThemeItem: tile set ", id, " has no entry pictures"));
    }
    if (m_Button) m_Button->SetInteractable(true);
    switch (tileThemeType) {
        // Both states offer the use button, and Click treats them alike.
        case TileThemeType::Use:
        case TileThemeType::Vip:
            Show(useGo, true);
            break;
        case TileThemeType::Seletct:
            Show(selectGo, true);
            break;
        case TileThemeType::Collect: {
            Show(processGo, true);
            const int max = TileThemeManager::TileMAX;
            if (processNum)
                processNum->SetText(std::to_string(tileThemeData.collectNum) + "/" + std::to_string(max));
            // The cast forces a floating-point division. Dividing the two integers would give 0
            // for every count below the maximum, and the bar would stay empty until the set is
            // full.
            if (collectImg) collectImg->SetFillAmount(static_cast<float>(tileThemeData.collectNum) / max);
            if (processName) processName->SetText(ThemeUi::Localized("30176"));
            break;
        }
        // The button is switched off as well as the icon, so the entry does not react to a tap at
        // all.
        case TileThemeType::ComeingSoon:
            Show(textGo, true);
            if (iconImg) iconImg->gameObject()->SetActive(false);
            if (m_Button) m_Button->SetInteractable(false);
            break;
        default:
            break;
    }
}

// Acts on the state stored by the last UpdateData. An entry that is already selected falls to the
// default case, so tapping it does nothing.
void TileThemeItem::Click() {
    switch (tileThemeType) {
        case TileThemeType::Collect:
            // Checked before closing anything: if the form does not ship, this dialog stays open
            // behind the toast instead of leaving the player with neither.
            if (!ThemeUi::FormShips(ToFormId(UIFormType::LuckySpinDialog))) {
                ThemeUi::OpenForm(ToFormId(UIFormType::LuckySpinDialog));  // says it is not open yet
                return;
            }
            UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::TileThemeDialog);
            ThemeUi::OpenForm(ToFormId(UIFormType::LuckySpinDialog), kLuckySpinSourceFromThemes);
            break;
        case TileThemeType::Use:
        case TileThemeType::Vip:
            // No local change follows. The manager updates its records and sends the event that
            // makes the dialog redraw its entries.
            TileThemeManager::Instance().SelectItem(id);
            break;
        default:
            break;
    }
}

// Three character types have a hint of their own and the rest share the default. Among the default
// backgrounds, type 1004 gives 30589, while type 1001 gives the shared 30588.
const char* TileThemeBgItem::LockHintKey(int unlockRoldId) {
    switch (unlockRoldId) {
        case 1004:
            return "30589";
        case 1005:
            return "30590";
        case 1006:
            return "30591";
        default:
            return "30588";
    }
}

void TileThemeBgItem::Awake() {
    Engine::Transform* t = transform();
    headImg = ThemeUi::Get<Engine::Image>(t, "Head/Img");
    iconImg = ThemeUi::Get<Engine::Image>(t, "Icon");
    useGo = Part(t, "Use");
    selectGo = Part(t, "Select");
    lockGo = Part(t, "Lock");
    giftGo = Part(t, "Gift");
    headGo = Part(t, "Head");
    lockMaskGo = Part(t, "LockMask");
    lockTxt = ThemeUi::Get<Engine::Text>(t, "Lock/Text");
    giftTxt = ThemeUi::Get<Engine::Text>(t, "Gift/Text");
    m_Button = GetComponent<Engine::Button>();
    Engine::Ref<TileThemeBgItem> self(this);
    if (m_Button)
        m_Button->onClick().Add([self] {
            if (self) self->Click();
        });
}

// Fills the entry in three steps: hide the state parts, decide on the character portrait, then
// apply the state. The order matters because the state step can hide the portrait again.
void TileThemeBgItem::UpdateData(const TileThemeManager::TileThemeBgData& tileThemebgData) {
    for (Engine::GameObject* go : {useGo, selectGo, lockMaskGo, headGo, giftGo, lockGo}) Show(go, false);
    // The entry keeps its own copy of the record, since Click later needs the gift ids and must
    // not depend on the manager's vector staying unchanged.
    tileThemeBgData = tileThemebgData;
    id = tileThemebgData.id;
    tileThemeType = tileThemebgData.tileThemeType;
    ThemeUi::SetSprite(iconImg, ThemeSprites::Background(id), ThemeSprites::BackgroundPath(id));
    const TileThemeServices& services = TileThemeServices::Get();
    // A value of 0 means that no character is tied to the background, as with the default gift
    // backgrounds; the head then stays hidden from the reset above.
    if (tileThemebgData.unlockRoldId != 0) {
        const int type = tileThemebgData.unlockRoldId;
        const DRCharacters* row = services.CharacterRow(type);
        std::shared_ptr<Engine::Sprite> portrait;
        if (row) {
            portrait = ThemeSprites::Picture("DirSystem/Character/" + row->CharacDirSysIcon());
            // Until the directory's own avatars ship, our drawn portrait of the character stands in.
            if (!portrait)
                portrait = Engine::UIAssetResolver::ResolveSprite("atlas/TileTheme:portrait_" +
                                                                  row->CharacDirSysIcon());
            // The sprite overload of SetSprite does not filter placeholders, so one is turned into
            // null here. That hides the image and, through the condition below, the frame around
            // it.
            if (portrait && portrait->isPlaceholder()) portrait = nullptr;
        } else
            Engine::Log::Warning(
                Engine::Str("TileThemeBgItem: character type ", type, " has no directory entry"));
        ThemeUi::SetSprite(headImg, portrait, "the portrait of character " + std::to_string(type));
        // Without a portrait the frame stays hidden too.
        Show(headGo, portrait && !services.IsCharacterUnlocked(type));
        // Set whatever the state is. The text sits under the Lock part, so it is seen only when
        // the Lock case below shows that part.
        if (lockTxt) lockTxt->SetText(ThemeUi::Localized(LockHintKey(type)));
    }
    if (m_Button) m_Button->SetInteractable(true);
    switch (tileThemeType) {
        // A background that can be used or is in use does not show the portrait, even if its
        // character is still locked.
        case TileThemeType::Use:
            Show(useGo, true);
            Show(headGo, false);
            break;
        case TileThemeType::Seletct:
            Show(selectGo, true);
            Show(headGo, false);
            break;
        // Lock leaves the head as decided above, so the portrait of a still locked character stays
        // visible next to the hint.
        case TileThemeType::Lock:
            Show(lockGo, true);
            Show(lockMaskGo, true);
            break;
        case TileThemeType::Gift:
            Show(giftGo, true);
            Show(lockMaskGo, true);
            break;
        default:
            break;
    }
}

void TileThemeBgItem::Click() {
    switch (tileThemeType) {
        case TileThemeType::Gift: {
            auto data = std::make_shared<BackgroundPackDialogData>();
            data->backgroundId = id;
            data->sourceType = kPackSourceFromThemes;
            data->leftShopId = tileThemeBgData.leftGiftId;
            data->rightShopId = tileThemeBgData.rightGiftId;
            // giftId counts from 1 and packIndex from 0: default background 6 has giftId 1 and
            // opens pack index 0 with shop ids 33 and 34.
            data->packIndex = tileThemeBgData.giftId - 1;
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::BackgroundPackDialog, data, true, false);
            break;
        }
        case TileThemeType::Lock:
            // A locked background is not selected from here; the tap leads to the story directory
            // instead.
            TileThemeServices::Get().OpenStoryDirectory(kStoryDirSourceFromThemes);
            break;
        case TileThemeType::Use:
            TileThemeManager::Instance().SelectItemBg(id);
            break;
        default:
            break;
    }
}

}  // namespace DrelkGame
