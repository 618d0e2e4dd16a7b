/*
 * Loads the player's record, carries old skin paths over into a character record, and applies
 * changes to currencies, lives and purchase locks. Currency changes share one path: add in 64
 * bits, clamp, save, then raise the event if asked, so listeners see a balance that has already
 * been handed to the save. Lives follow the same order but may go negative. Purchase locks also
 * keep the cached diamond prices of LockTaskDiamondProxy in step with the list of locked items.
 */
#include "player/proxy/UserProxy.h"

#include <algorithm>
#include <array>

#include "foundations/io/CommandMessageLog.h"
#include "player/proxy/LockTaskDiamondProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

UserProxy::UserProxy(const std::string& proxyName, std::any data) : BaseProxy(proxyName, std::move(data)) {
    // Starting values for a player without a stored record; changing them does not affect a record
    // that already exists.
    RestoreModel<UserModel>([](UserModel& m) {
        m.ChapterID = 0;
        m.CoinCount = 100;
        m.SliverCoinCount = 0;
        m.CrystalCount = 0;
        m.DiamondCount = 0;
        m.MoneyCount = 0;
        m.LiveCount = 5;
        m.status = UserModel::Status::Story;
        m.newUserGuideStatus = NewPlayerGuideStep::TastBtnClick;
    });
    // Has to follow the restore, because it reads the restored skin paths and character records.
    UpgradeLegacyData();
}

bool UserProxy::Save() {
    return SaveModel<UserModel>();
}

void UserProxy::UpgradeLegacyData() {
    UserModel& m = Model();
    // One existing character record ends the upgrade, so old paths cannot overwrite skins chosen
    // since.
    if (!m.CharactersDic.empty()) return;
    const std::array<const std::string*, 14> legacy{
        &m.hairSkinPath,  &m.blushSkinPath, &m.lipstickSkinPath, &m.eyebrowSkinPath, &m.eyeShadowSkinPath,
        &m.clothSkinPath, &m.pantsSkinPath, &m.shoesSkinPath,    &m.bagSkin,         &m.dressSkin,
        &m.earringSkin,   &m.necklaceSkin,  &m.braceletSkin,     &m.faceSkin};
    if (std::all_of(legacy.begin(), legacy.end(), [](const std::string* p) { return !p->empty(); })) return;
    auto first = std::make_shared<CharacterModel>();
    // Matches the key "1" below; the character methods find records by the id turned into text.
    first->characID = 1;
    first->hairSkinPath = m.hairSkinPath;
    first->blushSkinPath = m.blushSkinPath;
    first->lipstickSkinPath = m.lipstickSkinPath;
    first->eyebrowSkinPath = m.eyebrowSkinPath;
    first->eyeShadowSkinPath = m.eyeShadowSkinPath;
    first->clothSkinPath = m.clothSkinPath;
    first->pantsSkinPath = m.pantsSkinPath;
    first->shoesSkinPath = m.shoesSkinPath;
    first->bagSkin = m.bagSkin;
    first->dressSkin = m.dressSkin;
    first->earringSkin = m.earringSkin;
    first->necklaceSkin = m.necklaceSkin;
    first->braceletSkin = m.braceletSkin;
    first->faceSkin = m.faceSkin;
    first->hasShaveLegHair = m.hasShaveLegHair;
    // Written with the next change.
    m.CharactersDic["1"] = std::move(first);
}

void UserProxy::AddClamped(int32_t& field, int32_t count, bool notify, int eventId) {
    // In 64 bits: a large grant must not wrap a balance negative.
    int64_t value = static_cast<int64_t>(field) + count;
    // A balance of 30 with a count of -50 ends at 0, and 2147483600 plus 100 ends at 2147483647.
    field = static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
    Save();
    if (notify) EventManager::Instance().NotifyEvent(eventId, {});
}

void UserProxy::AddCoin(int32_t count, bool notify) {
    AddClamped(Model().CoinCount, count, notify, Constant::Event::UserDataCoinChangeNotify);
    // Logs the requested change, not the clamped one, and does so whatever notify says.
    CommandMessageLog::AppendMessage("金币变化：" + std::to_string(count));
}

void UserProxy::AddSliverCoin(int32_t count, bool notify) {
    AddClamped(Model().SliverCoinCount, count, notify, Constant::Event::UserDataSliverChangeNotify);
    CommandMessageLog::AppendMessage("金币变化：" + std::to_string(count));
}

void UserProxy::AddCrystal(int32_t count, bool notify) {
    AddClamped(Model().CrystalCount, count, notify, Constant::Event::UserDataCrystalChangeNotify);
    CommandMessageLog::AppendMessage("水晶变化：" + std::to_string(count));
}

void UserProxy::AddDiamond(int32_t count, bool notify) {
    AddClamped(Model().DiamondCount, count, notify, Constant::Event::UserDataDiamondChangeNotify);
}

void UserProxy::AddMoney(int32_t count, bool notify) {
    AddClamped(Model().MoneyCount, count, notify, Constant::Event::UserDataMoneyChangeNotify);
}

void UserProxy::AddLive(int32_t count) {
    // Lives may go below 0 (a debt), but like the currencies they must never wrap.
    int64_t value = static_cast<int64_t>(Model().LiveCount) + count;
    // The clamp is at the limits of 32 bits, not at zero: 1 life minus 3 gives -2.
    Model().LiveCount = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    Save();
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataLiveChangeNotify, {});
}

void UserProxy::SetReadyToMinusLive(bool readyTo) {
    Model().ReadyToMinusLive = readyTo;
    Save();
}

void UserProxy::AddIAPLockID(int32_t id) {
    std::vector<int32_t>& list = Model().IAPLockTaskItemIDList;
    // An id already listed returns early: no second entry, no new price lookup and no save.
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    if (auto prices = ProxyManager::LockTaskDiamondProxy()) prices->CacheUnlockDiamondCount(id);
    Save();
}

void UserProxy::RemoveIAPLockID(int32_t id) {
    std::vector<int32_t>& list = Model().IAPLockTaskItemIDList;
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return;
    list.erase(it);
    // Undoes the caching done in AddIAPLockID. The null test lets the lock be removed even when
    // the price proxy is not available.
    if (auto prices = ProxyManager::LockTaskDiamondProxy()) prices->ClearCacheUnlockDiamondCount(id);
    Save();
}

}  // namespace DrelkGame
