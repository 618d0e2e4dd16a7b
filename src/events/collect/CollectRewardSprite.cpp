/*
 * Turns a step number into its reward picture and amount text and puts both into the widgets it is
 * given. The manager supplies the icon path and says whether it is a box, and that flag then
 * selects the atlas, the side length and the wording. It keeps no state, so the bar and the rows
 * can share it.
 */
#include "events/collect/CollectRewardSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "events/collect/TileCollectManager.h"

namespace DrelkGame {

namespace {

constexpr const char* kBoxFolder = "FantasyPass/";

}  // namespace

std::shared_ptr<Engine::Sprite> CollectRewardSprite::GetSprite(int level, bool& isBox) {
    // isBox is filled in by this call, so it must come before the flag is used to build the key.
    const std::string path = TileCollectManager::Instance().RewardIcon(level, isBox);
    if (path.empty()) return nullptr;
    // The box pictures live in the season pass's atlas.
    const std::string key = isBox && path.rfind(kBoxFolder, 0) == 0
                                ? "atlas/FantasyPass:" + path.substr(std::string(kBoxFolder).size())
                                : path;
    std::shared_ptr<Engine::Sprite> sprite = Engine::UIAssetResolver::ResolveSprite(key);
    if (!sprite)
        Engine::Log::Warning(Engine::Str("CollectRewardSprite: the picture ", path, " does not load"));
    return sprite;
}

std::string CollectRewardSprite::AmountText(int level, bool isBox) {
    if (isBox) return "x1";
    const std::vector<RewardItem> rewards = TileCollectManager::Instance().GetRewardList(level);
    return rewards.empty() ? std::string() : rewards.front().RewardString();
}

void CollectRewardSprite::Show(int level, Engine::Image* image, Engine::Text* amount, float boxSide,
                               float itemSide) {
    bool isBox = false;
    std::shared_ptr<Engine::Sprite> sprite = GetSprite(level, isBox);
    // Image and text are each optional. The picture is set even when none was loaded, so a reused
    // widget does not keep the previous step's picture.
    if (image) {
        image->SetSprite(sprite);
        const float side = isBox ? boxSide : itemSide;
        if (auto* rect = image->gameObject()->rectTransform()) rect->SetSizeDelta({side, side});
    }
    // A step without rewards leaves the amount text untouched, for a box as well.
    if (amount && !TileCollectManager::Instance().GetRewardList(level).empty())
        amount->SetText(AmountText(level, isBox));
}

}  // namespace DrelkGame
