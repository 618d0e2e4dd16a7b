/*
 * Fills the shop's offer, diamond and hot pack sections from IAPShopListDataManager and scrolls
 * between them by tab. Awake does the wiring that lasts as long as the object: buttons, labels and
 * the shop event. OnOpen then resets what belongs to one opening, refreshes the list and picks the
 * first tab. RefreshShopList also stores limitedPackCount, which SpecialOffersAbsent reads and
 * ShowTab depends on, so it has to run before them. Objects are looked up by path when needed, and
 * a missing one usually just skips its step.
 */
#include "shop/ShopDialog.h"

#include <algorithm>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shop/GemCell.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopItemCell.h"
#include "themes/vibe/VibeThemePackCell.h"
#include "ui/UIManager.h"
#include "ui/input/ScrollViewNevigation.h"

namespace DrelkGame {

namespace {

// Without a localization component the key itself is returned, so a label then shows "10281"
// instead of staying blank.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// Pairs of label path and text key, applied once in Awake. Each tab shares its key with the header
// of the section it jumps to, for example 30343 on Tab1 and on Title2, so change both together.
// These paths are fixed here and do not follow the reflected path fields.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"Top/Title", "10281"},
    {"Tabs/Tab0/Label", "30342"},
    {"Tabs/Tab1/Label", "30343"},
    {"Tabs/Tab2/Label", "30344"},
    {"Scroll/Viewport/Content/Title1/SpecialOffers/Header/Text", "30342"},
    {"Scroll/Viewport/Content/Title2/Header/Text", "30343"},
    {"Scroll/Viewport/Content/Title3/HotPacks/Header/Text", "30344"},
};

// Adding and removing both build their delegate here, so the dialog and the name agree between
// them. The removal passes an empty callable, which leaves those two as the only link to the
// listener that was added.
EventDelegate ShopInfoHandler(ShopDialog* dialog, std::function<void(const EventArgs&)> call) {
    return EventDelegate(dialog, "OnUpdateShopInfo", std::move(call));
}

}  // namespace

// Builds the five paths Gem0 to Gem4. Their order is the order in which RefreshShopList hands out
// the diamond packs.
ShopDialog::ShopDialog() {
    for (int i = 0; i < 5; ++i)
        gemPackList.push_back("Scroll/Viewport/Content/Title2/Gems/Gem" + std::to_string(i));
}

void ShopDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("titleOne", titleOne);
    v.Field("titleTwo", titleTwo);
    v.Field("tabArr", tabArr);
    v.Field("tabSelectArr", tabSelectArr);
    v.Field("scrollRect", scrollRect);
    v.Field("content", content);
    v.Field("specialOffersObj", specialOffersObj);
    v.Field("hotsPacksObj", hotsPacksObj);
    v.Field("ShopItem", ShopItem);
    v.Field("vibeThemePackItem", vibeThemePackItem);
    v.Field("gemPackList", gemPackList);
    v.Field("freeAdTxt", freeAdTxt);
    v.Field("grayAdTxt", grayAdTxt);
    v.Field("adButton", adButton);
    v.Field("grayAdButton", grayAdButton);
    v.Field("goldVipIcon", goldVipIcon);
    v.Field("diamondVipIcon", diamondVipIcon);
    v.Field("addSliverCoinAnim", addSliverCoinAnim);
    v.Field("title1", title1);
    v.Field("title2", title2);
    v.Field("title3", title3);
    v.Field("total", total);
    v.Field("adIcon", adIcon);
    v.Field("redHint", redHint);
    v.Field("redHint1", redHint1);
    v.Field("CrystalCurrentCell", CrystalCurrentCell);
    v.Field("RewardCrystalTips", RewardCrystalTips);
    v.Field("scrollNevi", scrollNevi);
    v.Field("closeButton", closeButton);
}

// An empty path means "no object" and gives null without a search, so a field can be left blank;
// callers have to test the result.
Engine::GameObject* ShopDialog::Obj(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::RectTransform* ShopDialog::Rect(const std::string& path) const {
    Engine::GameObject* go = Obj(path);
    return go ? go->rectTransform() : nullptr;
}

// Adds to the button's listeners and does not replace them, so binding the same path twice would
// run the action twice per click. That is why it is called from Awake and not from OnOpen. A path
// without a button is logged and skipped.
void ShopDialog::Bind(const std::string& path, std::function<void()> action) {
    Engine::GameObject* go = Obj(path);
    auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
    if (!button) {
        Engine::Log::Warning(Engine::Str("ShopDialog: no button '", path, "'"));
        return;
    }
    button->onClick().Add(std::move(action));
}

void ShopDialog::Awake() {
    BaseDialog::Awake();
    // The button actions hold this reference and test it before the call, so a click that comes
    // after the dialog is gone does nothing.
    Engine::Ref<ShopDialog> self(this);
    auto guarded = [self](void (ShopDialog::*step)()) {
        return [self, step] {
            if (self) (self.get()->*step)();
        };
    };
    // The index is captured by value: the third entry of tabArr calls ShowTab(2), so tabArr and
    // tabSelectArr have to keep the same order.
    for (size_t i = 0; i < tabArr.size(); ++i)
        Bind(tabArr[i], [self, i] {
            if (self) self->ShowTab(static_cast<int>(i));
        });
    for (const auto& [path, key] : kLabels)
        if (Engine::GameObject* go = Obj(path))
            if (auto* label = go->GetComponent<Engine::Text>()) label->SetText(Localized(key));
    Bind(closeButton, guarded(&ShopDialog::OnClickCloseBtn));
    Bind(adButton, guarded(&ShopDialog::FreeAdDiamond));
    Bind(grayAdButton, guarded(&ShopDialog::OnClickGrayBtn));
    // Heard while the object lives, open or not: a purchase or the wardrobe's 808 refreshes it.
    EventManager::Instance().AddEventListener(
        Constant::Event::UpdateShopInfo,
        ShopInfoHandler(this, [this](const EventArgs& a) { OnUpdateShopInfo(a); }));
}

// The listener added in Awake captures the bare this pointer, so it must be removed before the
// object goes. The HasInstance test avoids asking for the event manager when it no longer exists.
void ShopDialog::OnDestroy() {
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::UpdateShopInfo,
                                                     ShopInfoHandler(this, [](const EventArgs&) {}));
    BaseDialog::OnDestroy();
}

void ShopDialog::OnOpen(const std::any& userData) {
    NeedAnimation = false;
    BaseDialog::OnOpen(userData);
    // Cleared first, so an action left by an earlier opening cannot run for this one. The pointer
    // form of any_cast gives null for empty data or another type, and the shop then opens without
    // a close action.
    m_CloseAction = nullptr;
    if (const auto* params = std::any_cast<ShopOpenParams>(&userData)) m_CloseAction = params->closeAction;
    for (const std::string* path : {&titleOne, &titleTwo})
        if (Engine::RectTransform* rect = Rect(*path))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (Engine::GameObject* nevi = Obj(scrollNevi))
        if (auto* navigation = nevi->GetComponent<ScrollViewNevigation>()) navigation->Init();
    // The reset waits for the end of the frame, so it comes after the scrolling that ShowTab does
    // further down: the list opens at its top, whichever tab is marked.
    StartCoroutine(ResetScrollAfterFrame());
    RefreshShopList();
    RefreshFreeAdState();
    // Starts on the diamond packs when there are no offers, since ShowTab(0) would only show a
    // toast then. It needs the pack count that RefreshShopList has just stored.
    ShowTab(SpecialOffersAbsent() ? 1 : 0);
    if (Engine::GameObject* crystal = Obj(CrystalCurrentCell)) crystal->SetActive(true);
    if (Engine::GameObject* tips = Obj(RewardCrystalTips)) tips->SetActive(false);
}

void ShopDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // The caller's own step, once: it pays when the diamonds now suffice, and does nothing (or
    // opens the shop again at its own tap) when they do not.
    if (auto action = std::move(m_CloseAction); action && !isShutdown) {
        // A moved-from std::function has no guaranteed content, so the member is emptied
        // explicitly. This happens before the call, so an action that opens the shop again can
        // store a new one without losing it. On shutdown the action is dropped without being run.
        m_CloseAction = nullptr;
        action();
    }
    if (!isShutdown) GlobalVipDataManager::Instance().CheckShowCrystalGift(true);
}

void ShopDialog::OnClickCloseBtn() {
    UIExtension::CloseUIForm(UIExtension::UI(), this);
}

Engine::Coroutine ShopDialog::ResetScrollAfterFrame() {
    co_await Engine::EndOfFrame();
    // Vertical position 1 is the top of the list and 0 its end.
    if (Engine::GameObject* go = Obj(scrollRect))
        if (auto* scroll = go->GetComponent<Engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
}

// Waits 0.3 s, turns vertical scrolling back on and puts the content at its origin, then navigates
// to the given section. The section is held by reference because it may be destroyed during the
// wait; in that case the scroll is still restored and only the jump is left out.
Engine::Coroutine ShopDialog::DelayScroll(Engine::RectTransform* rect) {
    Engine::Ref<Engine::RectTransform> target(rect);
    co_await Engine::WaitForSeconds(0.3f);
    if (Engine::GameObject* go = Obj(scrollRect))
        if (auto* scroll = go->GetComponent<Engine::ScrollRect>()) scroll->SetVertical(true);
    if (Engine::RectTransform* all = Rect(total)) all->SetAnchoredPosition({0, 0});
    if (!target) co_return;
    if (Engine::GameObject* nevi = Obj(scrollNevi))
        if (auto* navigation = nevi->GetComponent<ScrollViewNevigation>())
            navigation->NevigateImmediate(target.get(), true, 0);
}

bool ShopDialog::SpecialOffersAbsent() const {
    // Absent exactly when the section is hidden: the vibe pack alone is an offer to jump to.
    const IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    // The pack count is the one stored by the last RefreshShopList, while the other two conditions
    // are read from the shop data now. The test has to stay the same as case a there, or the tab
    // and the section would disagree.
    return limitedPackCount == 0 && shop.HasBoughtLivesOfferToday() && !shop.IsVibeThemeOnly();
}

// A path without an object is left out, which moves the later cells up: without Gem2, Gem3 gets
// index 2. An object without a GemCell adds a null entry, so callers must check each pointer.
std::vector<GemCell*> ShopDialog::GemCells() const {
    std::vector<GemCell*> cells;
    for (const std::string& path : gemPackList)
        if (Engine::GameObject* go = Obj(path)) cells.push_back(go->GetComponent<GemCell>());
    return cells;
}

// Row i goes to cell i, and a copy of the template is made only when the rows outnumber the cells.
// With 3 cells and 4 rows, three are reused and one is created and kept for later refreshes.
// Surplus cells are not touched, so the caller hides the whole list first. When no cell can be
// made, filling stops and the rows already placed stay.
void ShopDialog::FillCells(const std::vector<const DRShop*>& rows, std::vector<ShopItemCell*>& cells,
                           const std::string& parent) {
    Engine::GameObject* holder = Obj(parent);
    Engine::GameObject* prefab = Obj(ShopItem);
    for (size_t i = 0; i < rows.size(); ++i) {
        ShopItemCell* cell = i < cells.size() ? cells[i] : nullptr;
        if (!cell) {
            if (!holder || !prefab) {
                Engine::Log::Warning("ShopDialog: no cell template or section for a shop row; skipped");
                return;
            }
            Engine::GameObject* copy = Engine::Instantiate(prefab, holder->transform(), false);
            cell = copy ? copy->GetComponent<ShopItemCell>() : nullptr;
            if (!cell) {
                Engine::Log::Warning(
                    Engine::Str("ShopDialog: the cell template '", ShopItem, "' has no ShopItemCell"));
                return;
            }
            cells.push_back(cell);
        }
        // Reused cells were hidden by the caller, and a copy takes over the template's state, so
        // scale and visibility are set for both.
        cell->transform()->SetLocalScale({1, 1, 1});
        cell->gameObject()->SetActive(true);
        cell->RefreshUI(rows[i]);
    }
}

// Hides the offers, shows exactly one of the cases a to f, then refills the diamond and hot packs.
// Existing cells are reused, so it can be run again at any time while the dialog exists.
void ShopDialog::RefreshShopList() {
    IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    const std::vector<const DRShop*> limited = shop.GetAvailableLimitedCoinRows();
    limitedPackCount = static_cast<int>(limited.size());

    Engine::GameObject* vibe = Obj(vibeThemePackItem);
    auto showVibe = [this, vibe, &shop] {
        if (!vibe) return;
        vibe->SetActive(true);
        // New cells are appended under the same section, behind the vibe pack, so it is moved to
        // the end again each time. For this reason FillCells comes before showVibe in case b.
        vibe->transform()->SetAsLastSibling();
        if (auto* cell = vibe->GetComponent<VibeThemePackCell>()) cell->RefreshUI(shop.GetVibeThemeShopRow());
    };
    if (vibe) vibe->SetActive(false);
    Engine::GameObject* offers = Obj(specialOffersObj);
    if (offers) offers->SetActive(true);
    for (ShopItemCell* cell : specialOfferCells) cell->gameObject()->SetActive(false);

    // The order of the cases matters, as the first match wins. Case a hides the whole section,
    // which is why it is switched back on above before each choice.
    if (limited.empty() && shop.HasBoughtLivesOfferToday() && !shop.IsVibeThemeOnly()) {
        if (offers) offers->SetActive(false);  // a
    } else if (shop.IsLimitedPackWithVibeTheme()) {
        FillCells(shop.GetFirstLimitedCoinRows(), specialOfferCells, specialOffersObj);  // b
        showVibe();
    } else if (shop.IsLimitedPackWithLivesOffer()) {
        FillCells(shop.GetDailyOfferRows(), specialOfferCells, specialOffersObj);  // c
    } else if (shop.IsVibeThemeOnly()) {
        showVibe();  // d
    } else if (shop.IsLivesOfferOnly()) {
        std::vector<const DRShop*> lives;
        // Without such a row the list stays empty and no cell is shown.
        if (const DRShop* row = shop.GetUnlimitedCoinRow()) lives.push_back(row);
        FillCells(lives, specialOfferCells, specialOffersObj);  // e
    } else {
        FillCells(limited, specialOfferCells, specialOffersObj);  // f
    }

    const std::vector<const DRShop*> gems = shop.GetGemPackRows();
    const std::vector<GemCell*> gemCells = GemCells();
    if (gems.size() > gemCells.size())
        Engine::Log::Warning(Engine::Str("ShopDialog: ", gems.size(), " diamond packs for ", gemCells.size(),
                                         " cells; the last are not shown"));
    for (size_t i = 0; i < gemCells.size(); ++i) {
        if (!gemCells[i]) continue;
        // With 4 packs and 5 cells the last cell is switched off; with 6 packs the sixth has no
        // cell and only the warning tells of it.
        gemCells[i]->gameObject()->SetActive(i < gems.size());
        if (i < gems.size()) gemCells[i]->RefreshUI(gems[i], static_cast<int>(i));
    }

    for (ShopItemCell* cell : hotPackCells) cell->gameObject()->SetActive(false);
    FillCells(shop.GetHotPackRows(), hotPackCells, hotsPacksObj);
    // Showing and hiding cells changes the length of the content, so the layout is settled now and
    // not left for a later pass.
    if (Engine::RectTransform* all = Rect(total)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(all);
}

void ShopDialog::OnUpdateShopInfo(const EventArgs&) {
    RefreshShopList();
}

// Marks the tab and scrolls to its section: 0 or less is the top of the list, 1 the diamond packs,
// any other value the hot packs. Without special offers, tab 0 only shows a toast; the marks and
// the scroll position stay as they are.
void ShopDialog::ShowTab(int index) {
    currentTab = index;
    const bool absent = SpecialOffersAbsent();
    if (index == 0 && absent) {
        UIManager::Toast(Localized("30341"));
        return;
    }
    for (size_t i = 0; i < tabSelectArr.size(); ++i)
        if (Engine::GameObject* select = Obj(tabSelectArr[i]))
            select->SetActive(static_cast<int>(i) == index);

    Engine::GameObject* go = Obj(scrollRect);
    auto* scroll = go ? go->GetComponent<Engine::ScrollRect>() : nullptr;
    Engine::RectTransform* all = Rect(total);
    if (!scroll || !all) return;
    // The rects are measured just below, so the layout has to be up to date first.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(all);
    // The section's top goes to the top of the view, or the list ends there: the section's offset
    // over the length the list can scroll (not over the whole list, which stops short).
    Engine::RectTransform* section = index <= 0 ? nullptr : Rect(index == 1 ? title2 : title3);
    // Distance from the content's top edge down to the section's. It relies on the section being a
    // direct child of the content, since localPosition is relative to the parent.
    const float before =
        section ? all->rect().yMax() - (section->localPosition().y + section->rect().yMax()) : 0.0f;
    Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : go->rectTransform();
    const float scrollable = all->rect().height - (view ? view->rect().height : 0.0f);
    // With content 3000 high and a view of 1000, 2000 can be scrolled: a section 500 down gives 1
    // - 0.25 = 0.75, and one 2600 down is clamped to 0, the end. Content that fits in the view
    // stays at 1, which also avoids dividing by zero.
    const float position = scrollable > 0 ? 1.0f - std::clamp(before / scrollable, 0.0f, 1.0f) : 1.0f;
    // Leftover momentum from a drag would otherwise carry the list away from the new position.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(position);
}

}  // namespace DrelkGame
