/*
 * Drives the home page's sale and theme entrances, its bottom icons, and a few checks on test mode
 * and the scene the player came from. RefreshSalesEntrances decides which offers show and starts a
 * one-second timer that keeps the theme's time left current and hides its entrance when the offer
 * ends. The bottom icons share one timer, which lights the tapped icon briefly and then runs its
 * action, if it has one.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/text/LocalizedPattern.h"
#include "home/page/HomeArrivalPopups.h"
#include "home/page/MainPageUI.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/reddot/RedDotManager.h"
#include "player/tables/DRShop.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shell/ui/UISound.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/gifts/DiscountStoreParams.h"
#include "story/directory/StoryDirOpenParams.h"
#include "themes/ThemeHomeEntries.h"
#include "themes/vibe/VibeThemeManager.h"
#include "themes/vibe/VibeThemePackDialog.h"
#include "tracking/TestModeFlag.h"

namespace DrelkGame {

void MainPageUI::RefreshSalesEntrances() {
    const std::vector<const DRShop*> rows = IAPShopListDataManager::Instance().GetAvailableLimitedCoinRows();
    // The sales entrance gives way while the vibe theme has an icon to show, which any id but -1
    // means. The empty check also guards the front() below.
    const bool sales = !rows.empty() && PuzzleMatchManager::CurrentLevel() > kSalesLevel &&
                       VibeThemeManager::Instance().ShowIconId() == -1;
    SetActiveAt(kSalesCell, sales);
    if (sales) {
        const DRShop* row = rows.front();
        const bool coins = row->PurchaseId().find("coin") != std::string::npos;
        if (Engine::Transform* cell = transform()->Find(kSalesCell))
            if (auto* image = cell->gameObject()->GetComponent<Engine::Image>())
                if (auto sprite = Engine::SpriteAtlas::GetSprite(
                        kGiftAtlas, coins ? "ui_entry_icon_sales_coin" : "ui_entry_icon_sales"))
                    image->SetSprite(std::move(sprite));
        const std::string off = LocalizedPattern::Discount(row->DiscountStringEntrance());
        // A row without a discount hides the badge rather than showing it blank.
        SetActiveAt(kSalesOff, !off.empty());
        if (Engine::Text* text = TextAt(kSalesOffText)) text->SetText(off);
    }
    // This function runs again when a theme pack fails to open, so the check keeps a second
    // looping timer from starting beside the first.
    if (!vibeTimer.IsRunning())
        vibeTimer = Engine::Timer::Start(1.0f, [this] { UpdateVibeLeftTime(); },
                                         {.looped = true, .realTime = true, .owner = this});
    Engine::Transform* cell = transform()->Find(kVibeCell);
    if (!cell) return;
    const bool shown = ThemeHomeEntries::VibeEntryShown();
    cell->gameObject()->SetActive(shown);
    if (!shown) return;
    VibeThemeManager& vibe = VibeThemeManager::Instance();
    // The picture follows the theme's position: position 2 asks for "ent_vibe_2". If the atlas
    // lacks it, the old picture stays.
    if (auto* image = cell->gameObject()->GetComponent<Engine::Image>())
        if (auto sprite =
                Engine::SpriteAtlas::GetSprite(kHomeAtlas, "ent_vibe_" + std::to_string(vibe.GetPos())))
            image->SetSprite(std::move(sprite));
    const DRShop* row = IAPShopListDataManager::Instance().GetShopRowById(vibe.GetId());
    // An id with no shop row gives an empty text, which hides the badge just as a row without a
    // discount does.
    const std::string off = row ? LocalizedPattern::Discount(row->DiscountStringEntrance()) : std::string();
    SetActiveAt(kVibeOff, !off.empty());
    if (Engine::Text* text = TextAt(std::string(kVibeOff) + "/Text")) text->SetText(off);
    // Written now, so the entrance does not show an old time until the next tick.
    UpdateVibeLeftTime();
}

// The purchase guide opens the discount store at once, over whatever shows.
void MainPageUI::ClickPurchaseGuideEntrance() {
    DiscountStoreParams params;
    params.source = DiscountStoreParams::GuideEntrance;
    params.countGuideShow = false;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::DiscountStoreDialog, std::any(params), false,
                            false);
}

void MainPageUI::UpdateVibeLeftTime() {
    Engine::Transform* cell = transform()->Find(kVibeCell);
    // The timer goes on ticking while the entrance is hidden. A tick can only hide it; showing it
    // again is left to RefreshSalesEntrances.
    if (!cell || !cell->gameObject()->activeSelf()) return;
    // The offer's block may end on this tick: the entrance goes with it.
    if (!ThemeHomeEntries::VibeEntryShown()) {
        cell->gameObject()->SetActive(false);
        return;
    }
    if (Engine::Text* text = TextAt(kVibeLeftTime)) text->SetText(ThemeHomeEntries::VibeLeftTime());
}

void MainPageUI::ShowVibeThemeDialog() {
    // A pack that did not open may mean the entrance is out of date, so both offers are worked out
    // again.
    if (!ThemeHomeEntries::OpenVibePack()) RefreshSalesEntrances();
}

void MainPageUI::SetBottomIconPressed(const char* path, bool pressed) {
    Engine::Transform* t = transform()->Find(path);
    auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    Engine::Color c = image->color();
    // Only the alpha changes, so the picture is either fully visible or fully clear and keeps its
    // tint.
    c.a = pressed ? 1.0f : 0.0f;
    image->SetColor(c);
}

// Lights the icon at once, clears it after 0.1 seconds and runs the action 0.1 seconds later,
// about 0.2 seconds after the tap. Both waits use real time.
void MainPageUI::PlayBottomIconPress(const char* path, std::function<void()> action) {
    SetBottomIconPressed(path, true);
    // A second tap restarts the press; the first one's action is dropped with it.
    bottomIconTimer.Cancel();
    bottomIconTimer = Engine::Timer::Start(0.1f,
                                           [this, action = std::move(action)]() mutable {
                                               // Every icon is cleared, not just the tapped one: a
                                               // press cut short by a tap on another icon leaves
                                               // its own light on.
                                               for (const char* icon : kBottomIcons)
                                                   SetBottomIconPressed(icon, false);
                                               // The second wait takes over the same handle, so a
                                               // new tap can still cancel the action during it. The
                                               // action is moved along, which is why the outer
                                               // lambda is mutable.
                                               bottomIconTimer =
                                                   Engine::Timer::Start(0.1f,
                                                                        [action = std::move(action)] {
                                                                            if (action) action();
                                                                        },
                                                                        {.realTime = true, .owner = this});
                                           },
                                           {.realTime = true, .owner = this});
}

void MainPageUI::OnClickStoryIconBtn() {
    Engine::Preferences::SetInt(RedDotManager::kStoriesRedPoint, 1);
    StoryDirOpenParams params;
    params.sourceType = 1;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::StoryCharacterDirSystemUI, std::any(params), true,
                            false);
    // The dialog has already been asked for, so the press is only for show and carries no action.
    PlayBottomIconPress(kStoryIcon, nullptr);
}

void MainPageUI::OnClickDressIconBtn() {
    PlayBottomIconPress(kDressIcon, [this] { ClickClothReselectBtn(); });
}

void MainPageUI::OnClickWardrobeIcomBtn() {
    PlayBottomIconPress(kWardrobeIcon, [] {
        // Checked when the press has ended, not at the tap. A closed wardrobe shows its unlock
        // tips and goes no further.
        if (!WardrobeNewPlayerManager::IsWardrobeActive()) {
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::WardrobeUnlockTipsDialog, {}, true, false);
            return;
        }
        UISound::Play(2003);
        // The guide is started before the wardrobe is asked to open, and only while it is
        // unfinished.
        if (auto one = ProxyManager::WardrobeOneProxy(); one && !one->IsGuideFinish()) one->GuideStart();
        const int id = Engine::Preferences::GetInt("ShowCharcterId", 2003);
        // The manager is given the character before the dialog is asked for. The id is the saved
        // one, or 2003 when none has been saved.
        WardrobeManager::Instance().ShowCharcterId = id;
        WardrobeManager::Instance().OpenDialogAfterLoadAsset(id);
    });
}

void MainPageUI::TryShowTestButton() {
    // Sets the button either way, so it is also hidden when test mode is off.
    SetActiveAt("TestButton", TestModeQuery::IsTestMode());
}

bool MainPageUI::FromDozevGameScene() const {
    // The answer rests on lastSceneId, so that must already hold the scene the player came from;
    // the same goes for FromDressUpScene.
    return HomeArrivalServices::Game(lastSceneId)->FromTileGame();
}

bool MainPageUI::FromDressUpScene() const {
    return HomeArrivalServices::Game(lastSceneId)->FromHomeScene();
}

}  // namespace DrelkGame
