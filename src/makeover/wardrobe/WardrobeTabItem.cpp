/*
 * Keeps one part tab's visibility, colours and icon in step with WardrobeManager. A click writes
 * ShowTabId and notifies the list and the bottom panel, but doesn't repaint the tab itself: that
 * happens in OnWardrobeTab, when a WardrobeTab event arrives. The ChangeWardrobeRole event touches
 * only the icon picture, and only on tabs marked IsSexualRelevant.
 */
#include "makeover/wardrobe/WardrobeTabItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/tables/DRCharacters.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

namespace {

// The path "." stands for the tab's own object, and other paths are searched below it. A missing
// child and a child without an Image both give null, which the callers skip.
Engine::Image* ImageAt(Engine::Transform* root, const std::string& path) {
    Engine::Transform* t = path == "." ? root : root->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

void WardrobeTabItem::Reflect(Engine::FieldVisitor& v) {
    v.Field("ButtonType", ButtonType);
    v.Field("IsSexualRelevant", IsSexualRelevant);
    v.Field("MaleIcon", MaleIcon);
    v.Field("FemaleIcon", FemaleIcon);
    v.Field("bgImg", bgImg);
    v.Field("iconImg", iconImg);
}

void WardrobeTabItem::Awake() {
    Engine::Ref<WardrobeTabItem> self(this);
    if (auto* button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().Add([self] {
            if (self) self->OnClickWardrobeTab();
        });
    // Both listeners stay until OnDestroy and aren't dropped when the tab is hidden, because a
    // hidden tab has to hear the next WardrobeTab event to show itself again.
    EventManager& events = EventManager::Instance();
    events.AddEventListener(Constant::Event::WardrobeTab,
                            EventDelegate(this, &WardrobeTabItem::OnWardrobeTab));
    events.AddEventListener(Constant::Event::ChangeWardrobeRole,
                            EventDelegate(this, &WardrobeTabItem::OnChangeWardrobe));
}

void WardrobeTabItem::OnDestroy() {
    if (!EventManager::HasInstance()) return;
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::WardrobeTab,
                               EventDelegate(this, &WardrobeTabItem::OnWardrobeTab));
    events.RemoveEventListener(Constant::Event::ChangeWardrobeRole,
                               EventDelegate(this, &WardrobeTabItem::OnChangeWardrobe));
}

void WardrobeTabItem::OnClickWardrobeTab() {
    WardrobeManager& manager = WardrobeManager::Instance();
    manager.RemoveSkinRedData(ButtonType);
    // Must come before the two events, so that their listeners read the new part and not the
    // previous one.
    manager.ShowTabId = ButtonType;
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateWardrobeList, {});
    EventManager::Instance().NotifyEvent(Constant::Event::ShowWardrobeBottom, {});
}

void WardrobeTabItem::OnWardrobeTab(const EventArgs&) {
    WardrobeManager& manager = WardrobeManager::Instance();
    // The hundreds of ButtonType name the top tab it belongs to: 101 / 100 is 1, so it can show
    // only while OpenTapType is 1. Type 301 needs just its top tab, 3, to be open; the others also
    // need GetUnlockPart to agree.
    const bool shown =
        manager.OpenTapType == ButtonType / 100 && (ButtonType == 301 || manager.GetUnlockPart(ButtonType));
    gameObject()->SetActive(shown);
    // The current tab gets an opaque white tint on both images, which leaves their own colours as
    // they are. The others get a background with alpha 0, so it vanishes, and a tan icon.
    const bool current = manager.ShowTabId == ButtonType;
    if (Engine::Image* bg = ImageAt(transform(), bgImg))
        bg->SetColor(current ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 179 / 255.0f, 93 / 255.0f, 0});
    if (Engine::Image* icon = ImageAt(transform(), iconImg))
        icon->SetColor(current ? Engine::Color{1, 1, 1, 1}
                               : Engine::Color{214 / 255.0f, 188 / 255.0f, 130 / 255.0f, 1});
}

void WardrobeTabItem::OnChangeWardrobe(const EventArgs&) {
    if (!IsSexualRelevant) return;
    const DRCharacters* row = WardrobeManager::Instance().GetCurrentDRCharacter();
    // A missing row or an IsFemale value other than 1 falls back to MaleIcon.
    if (Engine::Image* icon = ImageAt(transform(), iconImg))
        icon->SetSprite(
            Engine::UIAssetResolver::ResolveSprite(row && row->IsFemale() == 1 ? FemaleIcon : MaleIcon));
}

}  // namespace DrelkGame
