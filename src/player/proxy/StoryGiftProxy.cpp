/*
 * Restores the story gift's offer on construction, then merges server updates, taps and purchases
 * into it, saving after each change.
 */
#include "player/proxy/StoryGiftProxy.h"

#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

StoryGiftProxy::StoryGiftProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<StoryGiftConfigModel>();
}

void StoryGiftProxy::UpdateConfig(const StoryGiftConfigModel& config) {
    // Both values are read before the assignment below replaces the saved gift.
    const bool clicked = Model().gift ? Model().gift->clicked : false;
    const double price = Model().gift ? Model().gift->real_price : 0;
    Model() = config;
    // A tapped gift at 4.99 stays tapped when the new one also costs 4.99; at 5.99 the new
    // configuration's own flag stands.
    if (Model().gift && Model().gift->real_price == price) Model().gift->clicked = clicked;
    Save();
}

bool StoryGiftProxy::EntryIsClicked() {
    return Model().gift && Model().gift->clicked;
}

void StoryGiftProxy::SetEntryIsClicked(bool clicked) {
    if (!Model().gift) return;
    Model().gift->clicked = clicked;
    Save();
}

bool StoryGiftProxy::HasStoryGift() {
    const auto& gift = Model().gift;
    return gift && !gift->purchase_id.empty() && gift->purchased_num < gift->max_purchase_num;
}

void StoryGiftProxy::AddPurchaseNum() {
    if (Model().gift) ++Model().gift->purchased_num;
    Model().countdown = 0;
    Save();
    // Raised after the save, so listeners read the new purchase count.
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
}

bool StoryGiftProxy::Save() {
    return SaveModel<StoryGiftConfigModel>();
}

}  // namespace DrelkGame
