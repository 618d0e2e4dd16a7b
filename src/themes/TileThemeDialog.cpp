/*
 * Shows two lists, tile sets and backgrounds, of which one is visible at a time, and fills them
 * from the records of TileThemeManager. Awake must run first: it finds the parts, localizes the
 * template entries before they are copied and hides them. OnOpen then subscribes to the two update
 * events and picks the tab from the open data. A tap on an entry changes the manager, whose event
 * leads back to the refresh methods, so the dialog does not edit records or entry states itself.
 */
#include "themes/TileThemeDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/constant/Constant.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeItems.h"
#include "themes/TileThemeManager.h"

namespace DrelkGame {

namespace {

constexpr float kScrollDelay = 0.2f;

// Entries and records are paired by index, not by id, so an entry can show a different record
// after the order changes. That is why an existing entry gets a full UpdateData each time. New
// entries are made when there are more records than entries: with 4 entries and 6 records, the
// first 4 are updated and 2 are created.
template <class Entry, class Record>
void Refresh(Entry* entryTemplate, std::vector<Entry*>& entries, const std::vector<Record>& records,
             const char* namePrefix) {
    if (!entryTemplate) return;
    // The usual case once the list has been filled: nothing is instantiated, so refreshing on each
    // event stays cheap.
    if (entries.size() >= records.size()) {
        for (size_t i = 0; i < records.size(); ++i) entries[i]->UpdateData(records[i]);
        return;
    }
    // The first fill of this dialog object (or a list that grew): entries for the missing records.
    Engine::Transform* parent = entryTemplate->transform()->parent();
    for (size_t i = 0; i < records.size(); ++i) {
        if (i < entries.size()) {
            entries[i]->UpdateData(records[i]);
            continue;
        }
        // The template is itself an Entry, so the copy has that component and the GetComponent
        // result below is used without a check. The new entry goes to the end of the vector, which
        // keeps its index equal to that of its record.
        Engine::GameObject* copy = Engine::Instantiate(entryTemplate->gameObject(), parent);
        copy->SetName(namePrefix + std::to_string(records[i].id));  // by id, for the driver and logs
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->SetActive(true);  // wakes the entry, which finds its parts, before it shows the record
        Entry* entry = copy->GetComponent<Entry>();
        entry->UpdateData(records[i]);
        entries.push_back(entry);
    }
}

}  // namespace

// Maps a background's pos, its place in the sorted list, to one of three fixed scroll positions.
// The larger limit has to be tested first: pos 7 gives 0.0, pos 4 gives 0.44 and pos 2 gives 1.0.
// Testing for 3 first would catch 5 and above as well.
float TileThemeDialog::ScrollPositionFor(int bgPos) {
    if (bgPos >= 5) return 0.0f;
    if (bgPos >= 3) return 0.44f;
    return 1.0f;
}

void TileThemeDialog::Awake() {
    BaseDialog::Awake();
    Engine::Transform* t = transform();
    tileThemeItem = ThemeUi::Get<TileThemeItem>(t, "Panel/Scroll/Viewport/Content/TileContent/Item");
    tileThemeBgItem = ThemeUi::Get<TileThemeBgItem>(t, "Panel/Scroll/Viewport/Content/BgContent/Item");
    tileSelectObj = ThemeUi::Find(t, "Panel/TabTile/Select");
    bgSelectObj = ThemeUi::Find(t, "Panel/TabBg/Select");
    tileContent = ThemeUi::Find(t, "Panel/Scroll/Viewport/Content/TileContent");
    bgContent = ThemeUi::Find(t, "Panel/Scroll/Viewport/Content/BgContent");
    scrollRect = ThemeUi::Get<Engine::ScrollRect>(t, "Panel/Scroll");
    // The Item paths belong to the two templates. Localizing them here, before Refresh makes any
    // copy, means the copies carry the right words and need no pass of their own.
    ThemeUi::LocalizeLabels(t, {{"Panel/Title", "10282"},
                                {"Panel/TabTile/Label", "35079"},
                                {"Panel/TabBg/Label", "35078"},
                                {"Panel/Scroll/Viewport/Content/TileContent/Item/Use/Label", "35157"},
                                {"Panel/Scroll/Viewport/Content/TileContent/Item/Select/Label", "35158"},
                                {"Panel/Scroll/Viewport/Content/TileContent/Item/Text", "10253"},
                                {"Panel/Scroll/Viewport/Content/BgContent/Item/Gift/Text", "35159"},
                                {"Panel/Scroll/Viewport/Content/BgContent/Item/Use/Label", "35157"},
                                {"Panel/Scroll/Viewport/Content/BgContent/Item/Select/Label", "35158"}});
    // The templates stay hidden and serve as the source for Refresh; left active, each list would
    // show one extra entry without a record.
    if (tileThemeItem) tileThemeItem->gameObject()->SetActive(false);
    if (tileThemeBgItem) tileThemeBgItem->gameObject()->SetActive(false);
    // The callbacks hold a Ref and test it, rather than holding a bare this, so a click that
    // arrives after the dialog is gone does nothing.
    Engine::Ref<TileThemeDialog> self(this);
    ThemeUi::OnClick(t, "Panel/TabTile", [self] {
        if (self) self->SelectTileTab();
    });
    ThemeUi::OnClick(t, "Panel/TabBg", [self] {
        if (self) self->SelectBgTab();
    });
    ThemeUi::OnClick(t, "Panel/BtnClose", [self] {
        if (self) self->OnCloseClick();
    });
}

void TileThemeDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    AddEventListener(Constant::Event::UpdateTileTheme,
                     EventDelegate(this, &TileThemeDialog::RefreshTileThemes), "");
    AddEventListener(Constant::Event::UpdateTileThemeBg,
                     EventDelegate(this, &TileThemeDialog::RefreshTileThemeBgs), "");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // parameters can arrive by value or in a shared pointer. A shared pointer that is null leaves
    // params null and ends in the warning below.
    const TileThemeDialogParams* params = std::any_cast<TileThemeDialogParams>(&userData);
    if (const auto* shared = std::any_cast<std::shared_ptr<TileThemeDialogParams>>(&userData);
        shared && *shared)
        params = shared->get();
    // Opening without data is normal and shows the tile tab quietly; the warning is for data that
    // is present but cannot be used.
    if (!params && userData.has_value())
        Engine::Log::Warning(
            "TileThemeDialog: the open data is not TileThemeDialogParams; the tile tab opens");
    if (params) {
        // Copied because ScrollToBgPos reads the parameters after a delay, when the open data may
        // no longer exist.
        openParams = *params;
        // One list is filled per open. The other is filled when its tab is selected or when its
        // update event arrives.
        if (params->tab == 1) {
            ShowTileTab(false);
            RefreshTileThemeBgs();
            if (params->bgPos != 0) ScrollToBgPos();
            return;
        }
    }
    ShowTileTab(true);
    RefreshTileThemes();
}

// Each tab has a selection mark and a content object. The two pairs are given opposite states in
// one call, so both tabs cannot end up shown together.
void TileThemeDialog::ShowTileTab(bool show) {
    for (Engine::GameObject* go : {tileSelectObj, tileContent})
        if (go) go->SetActive(show);
    for (Engine::GameObject* go : {bgSelectObj, bgContent})
        if (go) go->SetActive(!show);
}

// Derived from the content object's own active flag instead of a separate field, so there is no
// second copy of the state to keep in step. Without a content object the answer is false.
bool TileThemeDialog::ShowsTileTab() const {
    return tileContent && tileContent->activeSelf();
}

// Refreshes on each switch because the list may not have been filled yet, as happens when the
// dialog was opened on the other tab.
void TileThemeDialog::SelectTileTab() {
    ShowTileTab(true);
    RefreshTileThemes();
}

void TileThemeDialog::SelectBgTab() {
    ShowTileTab(false);
    RefreshTileThemeBgs();
}

void TileThemeDialog::OnCloseClick() {
    Close(true);
}

// Runs both as an event handler and as a direct call, and ignores the arguments in either case;
// the records are read afresh from the manager.
void TileThemeDialog::RefreshTileThemes(const EventArgs&) {
    Refresh(tileThemeItem, themeItems, TileThemeManager::Instance().TileThemeDatas, "Theme");
}

void TileThemeDialog::RefreshTileThemeBgs(const EventArgs&) {
    Refresh(tileThemeBgItem, bgItems, TileThemeManager::Instance().TileThemeBgDatas, "Bg");
}

// The position is worked out when the delay ends, from openParams at that moment, so OnOpen must
// store the parameters before calling this. The Ref covers a dialog that is destroyed during the
// wait, and the check on scrollRect covers a template without one.
void TileThemeDialog::ScrollToBgPos() {
    Engine::Ref<TileThemeDialog> self(this);
    Invoke(
        [self] {
            if (self && self->scrollRect)
                self->scrollRect->SetVerticalNormalizedPosition(ScrollPositionFor(self->openParams.bgPos));
        },
        kScrollDelay);
}

}  // namespace DrelkGame
