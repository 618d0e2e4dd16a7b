/*
 * Lays a shop row's rewards into a panel and fills its texts. LayRewards parses the reward string,
 * empties the rows, hands ids 2 and 3 to the caller's callback and passes the rest to PlaceItem,
 * which picks a row from running counters and makes a cell there. The helpers put up with missing
 * objects, so a panel without some part still gets the others.
 */
#include "shop/gifts/GiftPanelContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/util/TransformHelper.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/tables/DRShop.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"

namespace DrelkGame::GiftPanelContent {

namespace {
// The reward type that goes to the bottom content; an item of another type goes to the board.
constexpr int kAmountItem = 1;

Engine::Transform* RowOf(Engine::Transform* content, bool first) {
    return content ? content->Find(first ? "Vertical/horizon1" : "Vertical/horizon2") : nullptr;
}
}  // namespace

// A backslash followed by n becomes one line break, so the four characters a, \, n, b come out as
// three. A backslash before another character, or at the end of the text, is copied unchanged.
std::string LineBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void SetText(Engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponent<Engine::Text>() : nullptr) t->SetText(text);
}

// Without the localization component the key itself is returned, so the text shows the key and not
// an empty label.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

void ShowPrices(const DRShop& row, Engine::GameObject* current, Engine::GameObject* origin) {
    const LocalPriceData price =
        IAPManager::Instance().GetLocalPriceInfo(row.PurchaseId(), row.Price(), row.OriginPrice());
    SetText(current, price.price_string);
    SetText(origin, price.original_price_string);
}

void ClearRows(Engine::Transform* bottom, Engine::Transform* board) {
    for (Engine::Transform* content : {bottom, board})
        for (bool first : {false, true})
            if (Engine::Transform* row = RowOf(content, first))
                TransformHelper::DestroyAllChildrenImmediate(row);
}

void PlaceItem(const RewardItem& reward, Engine::GameObject* cellTemplate, Engine::Transform* bottom,
               Engine::Transform* board, int& placedBottom, int& placedBoard) {
    if (!cellTemplate) return;
    const bool amount = reward.RewardType() == kAmountItem;
    // The counters are compared before they go up: bottom counts 0 and 1 give the first row and 2
    // onwards the second; on the board 0 gives the first and 1 onwards the second.
    Engine::Transform* row = amount ? RowOf(bottom, placedBottom++ < 2) : RowOf(board, placedBoard++ < 1);
    if (!row) {
        Engine::Log::Warning("GiftPanelContent: the panel has no row for item " +
                             std::to_string(reward.rewardID));
        return;
    }
    Engine::GameObject* cell = Engine::Instantiate(cellTemplate, row, false);
    if (!cell) return;
    cell->transform()->SetLocalScale({1, 1, 1});
    if (auto* image = cell->GetComponent<Engine::Image>()) {
        auto sprite = Engine::UIAssetResolver::ResolveSprite(reward.RewardImg());
        // A missing or placeholder sprite leaves the image that the cell template brought along.
        if (sprite && !sprite->isPlaceholder())
            image->SetSprite(sprite);
        else
            Engine::Log::Warning("GiftPanelContent: no icon for item " + std::to_string(reward.rewardID));
    }
    if (Engine::Transform* text = cell->transform()->Find("Text"))
        SetText(text->gameObject(), reward.RewardString());
    // Activated last, with icon and text in place; this also shows cells copied from a template
    // that is itself inactive.
    cell->SetActive(true);
}

// A reward string that does not parse gives no rewards: the rows are still emptied and both counts
// are 0. Id 3 followed by three items of type 1 calls pack once, puts two cells in the first
// bottom row and one in the second, and returns 3 and 0. Calling an empty std::function throws, so
// pack must be set when a row can hold ids 2 or 3.
PlacedItems LayRewards(const DRShop& row, Engine::GameObject* cellTemplate, Engine::GameObject* bottom,
                       Engine::GameObject* board, const std::function<void(const RewardItem&)>& pack) {
    std::vector<RewardItem> rewards;
    if (auto parsed = IAPShopListDataManager::ParseRewardString(row.Reward())) rewards = *parsed;
    Engine::Transform* bottomRows = bottom ? bottom->transform() : nullptr;
    Engine::Transform* boardRows = board ? board->transform() : nullptr;
    ClearRows(bottomRows, boardRows);
    PlacedItems placed;
    for (const RewardItem& r : rewards) {
        if (r.rewardID == 2 || r.rewardID == 3)
            pack(r);
        else
            PlaceItem(r, cellTemplate, bottomRows, boardRows, placed.bottom, placed.board);
    }
    return placed;
}

}  // namespace DrelkGame::GiftPanelContent
