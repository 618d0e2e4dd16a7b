/*
 * Builds a scrolling list from the experiment manager's table and lets a tester pin one group per
 * experiment through stored preferences. ExperimentView picks the entries to show and hands each
 * one's rows to a pooled ExperimentSection, which hands each row to a pooled
 * ExperimentSectionItem. Layout is computed by hand from the row counts, so a section must be
 * refreshed before its height is read. The toggles and the preferences meet in the key made from a
 * row's div, which the rows of one experiment are expected to share.
 */
#include "debug/ExperimentView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DrelkGame {
namespace {

template <class T>
T* Child(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// --- one group --------------------------------------------------------------------------------

void ExperimentSectionItem::Awake() {
    Title = Child<Engine::Text>(this, "Label");
    ToogleItem = Child<Engine::Toggle>(this, "Toggle");
}

void ExperimentSectionItem::Start() {
    // The flag keeps the handler from being added twice; without a toggle the item stays unbound.
    if (m_Bound || !ToogleItem) return;
    m_Bound = true;
    Engine::Ref<ExperimentSectionItem> self(this);
    ToogleItem->onValueChanged().Add([self](bool on) {
        if (self) self->OnToggleValueChanged(on);
    });
}

std::string ExperimentSectionItem::TitleOf(const ABExpRow& row) {
    if (!row.desc.empty()) return row.desc;
    return row.expGroup != 0 ? "实验组" + std::to_string(row.expGroup) : "对照组";
}

void ExperimentSectionItem::RefreshUI(const ABExpRow& Item) {
    // Kept before anything else because the toggle handler later reads the div and group from this
    // copy.
    row = Item;
    if (Title) Title->SetText(TitleOf(row));
    if (!ToogleItem) return;
    const std::string key = ABExperimentManager::ForceEnterKey(row.div);
    // Shows the stored choice without running the handler, which would write the preference again.
    // The HasKey test keeps a missing preference apart from a stored 0, the control group's
    // number.
    ToogleItem->SetIsOnWithoutNotify(Engine::Preferences::HasKey(key) &&
                                     Engine::Preferences::GetInt(key) == row.expGroup);
}

// Switching off removes the preference only while it still names this group. If group 2 was stored
// after group 1, group 1's toggle going off finds 2 and leaves it alone.
void ExperimentSectionItem::SetForcedGroup(Engine::Toggle* /*toggle*/, bool isOn) {
    const std::string key = ABExperimentManager::ForceEnterKey(row.div);
    if (isOn)
        Engine::Preferences::SetInt(key, row.expGroup);
    else if (Engine::Preferences::HasKey(key) && Engine::Preferences::GetInt(key) == row.expGroup)
        Engine::Preferences::DeleteKey(key);
}

// --- one experiment ---------------------------------------------------------------------------

void ExperimentSection::Awake() {
    Title = Child<Engine::Text>(this, "Title");
    // The group rows follow the title inside the section.
    CellContain = transform();
    SectionGroup = gameObject();
    CollectionCell = Child<ExperimentSectionItem>(this, "Item");
}

std::string ExperimentSection::TitleOf(const std::vector<ABExpRow>& rows) {
    if (rows.empty()) return {};
    const ABExpRow& first = rows.front();
    return first.realExp < 1 ? first.remark : first.remark + " div:" + first.div;
}

void ExperimentSection::RefreshUI(const std::vector<ABExpRow>& section) {
    // Height() counts these rows, so they are set before the section is resized below.
    rows = section;
    if (Title) Title->SetText(TitleOf(rows));
    CellList.Init(CollectionCell, CellContain, false);
    CellList.SetCount(static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        if (ExperimentSectionItem* item = CellList.GetItem(static_cast<int32_t>(i))) {
            // Positions use row centres: row 0 sits at -(70 + 38) = -108 and row 1 at -(70 + 114)
            // = -184.
            item->RefreshUI(rows[i]);
            // Rows stack below the title.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform()))
                rect->SetAnchoredPosition(
                    {0.0f, -(TitleHeight + RowHeight * (static_cast<float>(i) + 0.5f))});
        }
    // Two rows make 70 + 152 + 10 = 232 units.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, Height());
}

// --- the list ---------------------------------------------------------------------------------

void ExperimentView::Awake() {
    Engine::Transform* content = transform()->Find("Viewport/Content");
    CellContain = content;
    CollectionCell = Child<ExperimentSection>(this, "Viewport/Content/Section");
}

bool ExperimentView::Listed(const ABExperimentEntry& entry) {
    // Guards the Rows[0] read below.
    if (entry.Rows.empty()) return false;
    if (entry.Rows[0].offLineAndroid == -1) return true;
    // A single row fixed on this platform has no other platform's row to run on: not listed.
    return entry.Rows.size() > 1 && entry.Rows[1].offLineiOS == -1;
}

void ExperimentView::Start() {
    CellList.Init(CollectionCell, CellContain, false);
    // Filtered first, because the pool needs the final count before its items can be fetched.
    std::vector<const ABExperimentEntry*> kept;
    for (const auto& [div, entry] : ABExperimentManager::Instance().ABExpDic())
        if (Listed(entry)) kept.push_back(&entry);
    CellList.SetCount(static_cast<int32_t>(kept.size()));
    float y = 0.0f;
    for (size_t i = 0; i < kept.size(); ++i)
        if (ExperimentSection* section = CellList.GetItem(static_cast<int32_t>(i))) {
            // Must run before Height() is read. With sections of two and three rows, the first is
            // placed at 0 and the second at -(232 + 16) = -248.
            section->RefreshUI(kept[i]->Rows);
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(section->transform()))
                rect->SetAnchoredPosition({0.0f, -y});
            y += section->Height() + SectionSpacing;
        }
    // y now includes the spacing after the last section, so the content ends with a gap of 16.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(CellContain))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, y);
}

}  // namespace DrelkGame
