// A saved player model (the JSON a proxy keeps in the setting store) as a proxy reads it at a
// start, then saved again: the first byte picks the model, the rest is the stored text. A model
// that reads must write and read back.
#include <nlohmann/json.hpp>

#include "framework/setting/SettingStore.h"
#include "fuzz/FuzzSupport.h"
#include "player/model/GatherItemActivityModel.h"
#include "player/model/IAPProductModel.h"
#include "player/model/InterAdSaveData.h"
#include "player/model/ItemModel.h"
#include "player/model/LockTaskDiamondProxyModel.h"
#include "player/model/MatchGameModel.h"
#include "player/model/SpecialGiftData.h"
#include "player/model/StoryGiftConfigModel.h"
#include "player/model/TaskAddCoinProxyModel.h"
#include "player/model/UserModel.h"
#include "player/model/WardrobeData.h"
#include "player/model/WardrobeOneData.h"

using namespace DrelkGame;

namespace {
template <class T>
void Restore(const nlohmann::json& j) {
    T model;
    try {
        model = j.get<T>();
    } catch (const std::exception&) {
        return;  // kept aside as unreadable; a new model takes its place
    }
    nlohmann::json saved = model;
    const std::string text = saved.dump();
    auto back = nlohmann::json::parse(text, nullptr, false);
    if (back.is_discarded()) __builtin_trap();
    try {
        (void)back.get<T>();
    } catch (const std::exception&) {
        __builtin_trap();  // what was saved does not read at the next start
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    if (size == 0) return 0;
    // Held to the setting store's object bounds first, as a proxy reads its saved text.
    auto j = Framework::SettingStore::kObjectBounds.Parse(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (j.is_discarded()) return 0;
    switch (data[0] % 12) {
        case 0:
            Restore<UserModel>(j);
            break;
        case 1:
            Restore<ItemModel>(j);
            break;
        case 2:
            Restore<MatchGameModel>(j);
            break;
        case 3:
            Restore<WardrobeData>(j);
            break;
        case 4:
            Restore<WardrobeOneData>(j);
            break;
        case 5:
            Restore<IAPProductModel>(j);
            break;
        case 6:
            Restore<GatherItemActivityModel>(j);
            break;
        case 7:
            Restore<InterAdSaveData>(j);
            break;
        case 8:
            Restore<LockTaskDiamondProxyModel>(j);
            break;
        case 9:
            Restore<SpecialGiftData>(j);
            break;
        case 10:
            Restore<StoryGiftConfigModel>(j);
            break;
        default:
            Restore<TaskAddCoinProxyModel>(j);
            break;
    }
    return 0;
}
