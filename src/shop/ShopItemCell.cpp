/*
 * Binds one shop row to the objects of a cell template and sends the buy button's click to
 * IAPManager. RefreshUI copies the row into data and can run again for another row: it hides the
 * packs, the lives view and the pooled reward cells, then shows what the new row needs.
 * OnPurchaseClick buys from that copy, so a click before the first RefreshUI does nothing. Parts
 * are found by path when they are used, and a missing one is skipped.
 */
#include "shop/ShopItemCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/RewardItem.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/LiveReward.h"
#include "ui/input/RewardItemCellBase.h"

namespace DrelkGame {

namespace {

std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

void SetText(Engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponent<Engine::Text>() : nullptr) t->SetText(text);
}

void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void ShopItemCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("CoinPackObj", CoinPackObj);
    v.Field("DiamondPackObj", DiamondPackObj);
    v.Field("rewardPrefab", rewardPrefab);
    v.Field("diamondOrCoinTxt", diamondOrCoinTxt);
    v.Field("titleTxt", titleTxt);
    v.Field("currentPriceTxt", currentPriceTxt);
    v.Field("bg", bg);
    v.Field("reward1", reward1);
    v.Field("reward2", reward2);
    v.Field("reward3", reward3);
    v.Field("rewardbgSprite", rewardbgSprite);
    v.Field("bgSprite", bgSprite);
    v.Field("rightIcon", rightIcon);
    v.Field("leftIcon", leftIcon);
    v.Field("leftTxt", leftTxt);
    v.Field("rightTxt", rightTxt);
    v.Field("liveReward", liveReward);
    v.Field("buyButton", buyButton);
}

// The button path is resolved here once, so changing buyButton afterwards does not move the
// handler. The other paths are read at each refresh and can be set after the component is added,
// as ShopState does.
void ShopItemCell::Awake() {
    Engine::GameObject* go = Find(buyButton);
    auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    Engine::Ref<ShopItemCell> self(this);
    button->onClick().Add([self] {
        if (self) self->OnPurchaseClick();
    });
}

Engine::GameObject* ShopItemCell::Find(const std::string& path) const {
    if (path.empty()) return gameObject();
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The ids are tested before the limit, so row 1 stays at 0 even with a LimitCount. The result
// indexes both bgSprite and rewardbgSprite, so each list needs four entries, 0 to 3, in the same
// order.
int ShopItemCell::BackgroundIndex(const DRShop& row) {
    if (row.Id() == 1) return 0;
    if (row.Id() == 2) return 1;
    if (row.Id() == LivesRowId) return 3;
    return row.LimitCount() != 0 ? 1 : 2;
}

std::string ShopItemCell::BadgeText(const std::string& key, const std::string& discount) {
    const std::string source = key.empty() ? discount : Localized(key);
    std::string text;
    for (size_t i = 0; i < source.size(); ++i) {
        // Looks for the two characters backslash and n, not for a real line break: a text of A,
        // backslash, n, B comes out as A and B on two lines. A backslash at the very end has no
        // next character and is kept.
        const bool lineBreak = source[i] == '\\' && i + 1 < source.size() && source[i + 1] == 'n';
        text += lineBreak ? '\n' : source[i];
        if (lineBreak) ++i;
    }
    return text;
}

void ShopItemCell::SetImageSprite(const std::string& path, const std::vector<std::string>& sprites,
                                  int k) const {
    // An index outside the list leaves the image as it was. The negative test comes first because
    // -1 cast to size_t would be a huge number.
    if (k < 0 || static_cast<size_t>(k) >= sprites.size()) return;
    Engine::GameObject* go = Find(path);
    if (auto* image = go ? go->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprites[static_cast<size_t>(k)]));
}

void ShopItemCell::RefreshUI(const DRShop* row) {
    if (!row) return;
    // The cell keeps its own copy, so a later click buys the row that is shown without relying on
    // the caller's pointer.
    data = std::make_shared<const DRShop>(*row);
    // The discount string alone decides whether a badge is visible; the name key only supplies its
    // text. A row with a key but an empty discount therefore shows no badge.
    SetActive(Find(leftIcon), !row->LeftDiscountString().empty());
    SetActive(Find(rightIcon), !row->RightDiscountString().empty());
    SetText(Find(leftTxt), BadgeText(row->Name2(), row->LeftDiscountString()));
    SetText(Find(rightTxt), BadgeText(row->Name3(), row->RightDiscountString()));

    const int k = BackgroundIndex(*row);
    SetImageSprite(bg, bgSprite, k);
    for (const std::string* frame : {&reward1, &reward2, &reward3}) SetImageSprite(*frame, rewardbgSprite, k);

    // A reward string that does not parse counts as an empty list: title and price still appear,
    // only the rewards are absent.
    const std::vector<RewardItem> rewards =
        IAPShopListDataManager::ParseRewardString(row->Reward()).value_or(std::vector<RewardItem>{});
    SetText(Find(titleTxt), Localized(row->Name()));
    SetText(Find(currentPriceTxt), IAPManager::Instance()
                                       .GetLocalPriceInfo(row->PurchaseId(), row->Price(), row->OriginPrice())
                                       .price_string);

    Engine::GameObject* diamondPack = Find(DiamondPackObj);
    Engine::GameObject* coinPack = Find(CoinPackObj);
    Engine::GameObject* lives = Find(liveReward);
    // Everything optional is switched off first, since the cell may have shown another row;
    // otherwise that row's pack or reward cells would stay visible beside the new ones.
    SetActive(diamondPack, false);
    SetActive(coinPack, false);
    for (RewardItemCellBase* cell : rewardCellPool) cell->gameObject()->SetActive(false);
    SetActive(lives, false);

    // The lives view takes the whole reward list, so the pack and the small cells are left out.
    // The amount is emptied because an earlier row may have written its number there.
    if (row->Id() == LivesRowId) {
        SetActive(lives, true);
        if (auto* view = lives ? lives->GetComponent<LiveReward>() : nullptr) view->RefreshUI(rewards);
        SetText(Find(diamondOrCoinTxt), "");
        return;
    }
    // Counts the cells used, not the rewards. For 500 diamonds, 1000 coins and one item, the
    // diamond pack shows 500, the coins take cell 0 and the item cell 1.
    int n = 0;
    bool packShown = false;
    for (const RewardItem& reward : rewards) {
        // The pack display has one amount: a second currency shows as a reward cell with its own
        // amount, never as a second picture under the first one's number.
        const bool currency =
            reward.rewardID == Constant::Item::Diamond || reward.rewardID == Constant::Item::Coin;
        if (currency && !packShown) {
            packShown = true;
            SetActive(reward.rewardID == Constant::Item::Diamond ? diamondPack : coinPack, true);
            SetText(Find(diamondOrCoinTxt), std::to_string(reward.rewardNum));
            continue;
        }
        RewardItemCellBase* cell = GetRewardCell(n++);
        if (!cell) continue;
        // A pooled cell may still hang in the other frame from the last refresh, so it is moved
        // each time. If the frame is missing it stays under its present parent.
        if (Engine::GameObject* frame = Find(reward.RewardType() == 2 ? reward3 : reward2))
            cell->transform()->SetParent(frame->transform(), false);
        cell->transform()->SetLocalScale({1, 1, 1});
        // The pointer leads into the local reward list, which ends with this call; whatever the
        // cell needs later has to be copied.
        cell->Refresh(&reward, false);
    }
}

// Positions are to be asked for in order from 0: a position beyond the pool appends just one cell,
// so asking for 5 with two in the pool would put the new cell at index 2.
RewardItemCellBase* ShopItemCell::GetRewardCell(int p) {
    RewardItemCellBase* cell = nullptr;
    if (p >= 0 && static_cast<size_t>(p) < rewardCellPool.size()) {
        cell = rewardCellPool[static_cast<size_t>(p)];
    } else {
        Engine::GameObject* prefab = Find(rewardPrefab);
        Engine::GameObject* copy = prefab ? Engine::Instantiate(prefab, transform(), false) : nullptr;
        cell = copy ? copy->GetComponent<RewardItemCellBase>() : nullptr;
        if (!cell) {
            Engine::Log::Warning(Engine::Str("ShopItemCell: no reward cell template '", rewardPrefab, "'"));
            return nullptr;
        }
        rewardCellPool.push_back(cell);
    }
    // Needed on both paths: the template is inactive, and RefreshUI has hidden the pooled cells.
    cell->gameObject()->SetActive(true);
    return cell;
}

void ShopItemCell::OnPurchaseClick() {
    if (!data) return;
    // A purchase can finish after the cell is gone; the reference lets the callback notice that.
    Engine::Ref<ShopItemCell> self(this);
    IAPManager::Instance().BuyProductID(
        data->PurchaseId(),
        [self](const std::string& productId) {
            if (self) self->OnPurchaseRewarded(productId);
        },
        PurchaseSource, nullptr, nullptr, true, [](const std::string&) {});
}

void ShopItemCell::OnPurchaseRewarded(const std::string&) {
    // The grant has already recorded the row and raised 808 in the same save as the payment: a
    // record here would count the purchase twice, and a kill before it would lose the count.
}

}  // namespace DrelkGame
